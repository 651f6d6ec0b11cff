// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A drawing surface that hands a drawing procedure's picture on at another
// scale: each operation, with its pixel coordinates mapped into a target
// area, goes to a canvas that paints shapes in continuous coordinates (an
// antialiased painter, a page of a vector file). The picture is the
// procedure's own, operation for operation; only its size changes.
#pragma once

#include "DrawingSurface.h"

namespace Proc {

// What a scaled drawing is painted on, in the target's coordinates.
class ScaledCanvas {
public:
    virtual ~ScaledCanvas() = default;
    // Fills the rectangle from (left, top) to (right, bottom).
    virtual void FillRectangle(double left, double top, double right, double bottom, Rgb colour) = 0;
    // An ellipse of semi-axes rx and ry about (cx, cy), outlined with a line
    // `lineWidth` wide centred on it; its inside filled with `fill` when
    // `filled`.
    virtual void DrawEllipse(
        double cx, double cy, double rx, double ry, double lineWidth, Rgb outline, bool filled, Rgb fill)
        = 0;
};

// Where the source's pixel (sourceLeft, sourceTop) lands, and how many target
// units one source pixel spans.
struct Scaling {
    double sourceLeft = 0.0, sourceTop = 0.0;
    double targetLeft = 0.0, targetTop = 0.0;
    double scale = 1.0;

    double X(double x) const { return targetLeft + (x - sourceLeft) * scale; }
    double Y(double y) const { return targetTop + (y - sourceTop) * scale; }
};

// A source coordinate names a pixel, as on a window: a box covers its corner
// pixels whole, a circle is centred on the middle of its centre pixel, and a
// line is one pixel wide.
class ScaledSurface : public DrawingSurface {
public:
    ScaledSurface(ScaledCanvas& canvas, const Scaling& scaling);

    void FilledBox(int x1, int y1, int x2, int y2, Rgb colour) override;
    void Circle(float cx, float cy, double radius, Rgb outline) override;
    void Ellipse(float cx, float cy, double radius, Rgb outline, float aspect) override;
    void SetLineStyle(LineStyle style) override;
    void SetFillStyle(FillStyle style) override;
    void SetFillColour(Rgb colour) override;

private:
    void drawEllipse(float cx, float cy, double rx, double ry, Rgb outline);

    ScaledCanvas& canvas_;
    Scaling scaling_;
    // The settings of a fresh window.
    FillStyle fillStyle_ = FillStyle::Transparent;
    Rgb fillColour_ { 0, 0, 0 };
};

} // namespace Proc
