// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The abstract drawing surface that the drawings draw on: the phase of the
// Moon and the satellites' chart, and the Moons of the lunar calendar through
// the scaled surface (ScaledSurface.h).
//
// Coordinates are pixels of the window's drawing area: origin at the top left
// corner, x to the right, y downward. Lines are one pixel wide and opaque.
// What is drawn persists until it is drawn over.
#pragma once

#include <cstdint>

namespace Proc {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

enum class LineStyle { Solid };
enum class FillStyle { Solid, Transparent };

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Fills the rectangle between two corner points, border included.
    virtual void FilledBox(int x1, int y1, int x2, int y2, Rgb colour) = 0;
    // A circle of the given radius, outlined in the given colour; its inside is
    // filled with the fill colour when the fill style is solid and left
    // untouched when it is transparent.
    virtual void Circle(float cx, float cy, double radius, Rgb outline) = 0;
    // As Circle, with aspect = vertical semi-axis / horizontal semi-axis. For
    // aspect > 1 the radius is the vertical semi-axis and the horizontal one is
    // radius / aspect; for aspect < 1 the radius is the horizontal semi-axis
    // and the vertical one is radius x aspect. aspect must be positive.
    virtual void Ellipse(float cx, float cy, double radius, Rgb outline, float aspect) = 0;
    virtual void SetLineStyle(LineStyle style) = 0;
    virtual void SetFillStyle(FillStyle style) = 0;
    virtual void SetFillColour(Rgb colour) = 0;
};

} // namespace Proc
