// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordedDrawing.h"

namespace Ui {

namespace {

// Red goes in bits 16 to 23, green in 8 to 15, blue in 0 to 7: (1, 2, 3) becomes 65536 + 512 + 3 =
// 66051. The top byte stays zero, so equal colours are equal integers.
std::uint32_t Packed(Proc::Rgb c)
{
    return std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
}

Proc::Rgb Unpacked(std::uint32_t c)
{
    // Each cast keeps the low eight bits, which drops the channels above.
    return { std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c) };
}

} // namespace

void RecordingCanvas::FillRectangle(double left, double top, double right, double bottom, Proc::Rgb colour)
{
    // What a rectangle lacks gets fixed values, so identical rectangles compare equal.
    drawing_.push_back(
        { RecordedShape::Kind::Rectangle, { left, top, right, bottom, 0.0 }, Packed(colour), false, 0 });
}

void RecordingCanvas::DrawEllipse(double cx, double cy, double rx, double ry, double lineWidth,
    Proc::Rgb outline, bool filled, Proc::Rgb fill)
{
    drawing_.push_back({ RecordedShape::Kind::Ellipse, { cx, cy, rx, ry, lineWidth }, Packed(outline), filled,
        Packed(fill) });
}

void Replay(const RecordedShape& shape, Proc::ScaledCanvas& canvas)
{
    // The indices follow the order in which RecordingCanvas stored them.
    const auto& g = shape.geometry;
    if (shape.kind == RecordedShape::Kind::Rectangle)
        canvas.FillRectangle(g[0], g[1], g[2], g[3], Unpacked(shape.outline));
    else
        canvas.DrawEllipse(
            g[0], g[1], g[2], g[3], g[4], Unpacked(shape.outline), shape.filled, Unpacked(shape.fill));
}

} // namespace Ui
