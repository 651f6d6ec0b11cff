// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The place of a drawing that its window paints itself (the Moon's phase,
// the satellite chart), as assistive technologies see it: an image with a
// name and, for a description, the words of what is drawn, or « pas encore
// de tracé » before the first drawing. It paints nothing and lets the mouse
// through to the window.
#pragma once

#include <QWidget>

namespace Ui {

class DrawingPlace : public QWidget {
    Q_OBJECT

public:
    // The place `before` of the window `window`, as long as nothing is drawn.
    DrawingPlace(QWidget* window, const QString& name, const QRect& before);

    // A drawing in `drawn` (the window's pixels) that `description` describes.
    void describe(const QString& description, const QRect& drawn);

    // Back to the place and the words of before the first drawing.
    void clear();

private:
    QRect before_;
};

} // namespace Ui
