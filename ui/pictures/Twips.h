// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Window and control geometry is given in twips, 1/1440 inch.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace Ui::Twips {

// Fifteen twips make one logical pixel (96 dots per inch).
inline constexpr int PerPixel = 15;

// The standard frame the outer sizes of the tool windows allow for: 60 twips
// at the left, right and bottom, 345 at the top with the title bar.
inline constexpr int FrameWidth = 2 * 60;
inline constexpr int FrameHeight = 345 + 60;

inline int ToPixels(int twips)
{
    return static_cast<int>(std::lround(twips / static_cast<double>(PerPixel)));
}

inline QRect ToPixels(int left, int top, int width, int height)
{
    return { ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height) };
}

// The client area that an outer size in twips leaves inside the standard frame.
inline QSize ClientSizeForOuter(int outerWidth, int outerHeight)
{
    return { ToPixels(outerWidth - FrameWidth), ToPixels(outerHeight - FrameHeight) };
}

} // namespace Ui::Twips
