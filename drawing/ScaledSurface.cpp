// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScaledSurface.h"

#include <algorithm>

namespace Proc {

namespace {

// The middle of a pixel, from its top left corner.
constexpr double PixelCentre = 0.5;
// The width of a line, source pixels.
constexpr double LineWidth = 1.0;

} // namespace

ScaledSurface::ScaledSurface(ScaledCanvas& canvas, const Scaling& scaling)
    : canvas_(canvas)
    , scaling_(scaling)
{
}

void ScaledSurface::FilledBox(int x1, int y1, int x2, int y2, Rgb colour)
{
    // Both corner pixels whole: the far edge is one pixel past the far corner.
    canvas_.FillRectangle(scaling_.X(std::min(x1, x2)), scaling_.Y(std::min(y1, y2)),
        scaling_.X(std::max(x1, x2) + 1.0), scaling_.Y(std::max(y1, y2) + 1.0), colour);
}

void ScaledSurface::Circle(float cx, float cy, double radius, Rgb outline)
{
    drawEllipse(cx, cy, radius, radius, outline);
}

void ScaledSurface::Ellipse(float cx, float cy, double radius, Rgb outline, float aspect)
{
    // aspect = vertical / horizontal semi-axis; the radius is the longer one.
    if (aspect > 1.0f)
        drawEllipse(cx, cy, radius / aspect, radius, outline);
    else
        drawEllipse(cx, cy, radius, radius * aspect, outline);
}

void ScaledSurface::drawEllipse(float cx, float cy, double rx, double ry, Rgb outline)
{
    const double scale = scaling_.scale;
    canvas_.DrawEllipse(scaling_.X(cx + PixelCentre), scaling_.Y(cy + PixelCentre), rx * scale, ry * scale,
        LineWidth * scale, outline, fillStyle_ == FillStyle::Solid, fillColour_);
}

void ScaledSurface::SetLineStyle(LineStyle)
{
    // Solid is the only line style.
}

void ScaledSurface::SetFillStyle(FillStyle style)
{
    fillStyle_ = style;
}

void ScaledSurface::SetFillColour(Rgb colour)
{
    fillColour_ = colour;
}

} // namespace Proc
