// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The colour of a logical pixel of a kept drawing, for the tests.
#pragma once

#include "ImageSurface.h"

#include <QColor>
#include <QPoint>

#include <cmath>

// The device pixel at the logical pixel's top left corner; transparent where
// nothing has been drawn.
inline QColor KeptPixel(const Ui::ImageSurface& surface, int x, int y)
{
    const QImage& image = surface.image();
    const QPoint device(static_cast<int>(std::floor(x * image.devicePixelRatio())),
        static_cast<int>(std::floor(y * image.devicePixelRatio())));
    if (!image.valid(device))
        return Qt::transparent;
    return image.pixelColor(device);
}
