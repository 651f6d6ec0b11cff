// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A scaled drawing kept as the list of its shapes, to be painted later on
// another canvas. Drawings that begin with the same shapes are the same
// picture up to where they part: the calendar paints what a month's Moons
// share once, and each Moon from there.
#pragma once

#include "ScaledSurface.h"

#include <array>
#include <compare>
#include <cstdint>
#include <vector>

namespace Ui {

// One shape, as the canvas was handed it.
struct RecordedShape {
    enum class Kind { Rectangle, Ellipse };
    Kind kind = Kind::Rectangle;
    // A rectangle's left, top, right, bottom; an ellipse's cx, cy, rx, ry and
    // line width.
    std::array<double, 5> geometry {};
    std::uint32_t outline = 0; // a rectangle's colour
    bool filled = false;
    std::uint32_t fill = 0;
    friend auto operator<=>(const RecordedShape&, const RecordedShape&) = default;
};

using RecordedDrawing = std::vector<RecordedShape>;

class RecordingCanvas : public Proc::ScaledCanvas {
public:
    void FillRectangle(double left, double top, double right, double bottom, Proc::Rgb colour) override;
    void DrawEllipse(double cx, double cy, double rx, double ry, double lineWidth, Proc::Rgb outline,
        bool filled, Proc::Rgb fill) override;

    const RecordedDrawing& drawing() const { return drawing_; }

private:
    RecordedDrawing drawing_;
};

// Hands `shape` to `canvas` as it was recorded.
void Replay(const RecordedShape& shape, Proc::ScaledCanvas& canvas);

} // namespace Ui
