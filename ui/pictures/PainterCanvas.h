// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas of a scaled drawing on a QPainter: shapes in the painter's
// coordinates, opaque and sharp-edged as on a window, each drawn over what is
// there. Antialiasing comes from drawing finer than shown and averaging (see
// LunarMonthPage): antialiased shapes drawn one over another leave a fringe
// where two edges coincide, as the rim does on the disc's edge.
#pragma once

#include "ScaledSurface.h"

class QPainter;

namespace Ui {

class PainterCanvas : public Proc::ScaledCanvas {
public:
    // Paints through `painter`, which must outlive the canvas; restores the
    // painter's pen and brush after each shape.
    explicit PainterCanvas(QPainter& painter);

    void FillRectangle(double left, double top, double right, double bottom, Proc::Rgb colour) override;
    void DrawEllipse(double cx, double cy, double rx, double ry, double lineWidth, Proc::Rgb outline,
        bool filled, Proc::Rgb fill) override;

private:
    QPainter& painter_;
};

} // namespace Ui
