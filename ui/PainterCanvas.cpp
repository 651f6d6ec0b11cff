// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PainterCanvas.h"

#include <QPainter>

namespace {

QColor ToColour(Proc::Rgb c)
{
    return { c.r, c.g, c.b };
}

} // namespace

PainterCanvas::PainterCanvas(QPainter& painter)
    : painter_(painter)
{
}

void PainterCanvas::FillRectangle(double left, double top, double right, double bottom, Proc::Rgb colour)
{
    painter_.save();
    // The rectangle is given by two corners, not a corner and a size: left 10 and right 30 make it
    // 20 wide.
    painter_.fillRect(QRectF(QPointF(left, top), QPointF(right, bottom)), ToColour(colour));
    painter_.restore();
}

void PainterCanvas::DrawEllipse(double cx, double cy, double rx, double ry, double lineWidth,
    Proc::Rgb outline, bool filled, Proc::Rgb fill)
{
    painter_.save();
    // Set between save and restore, so the caller's hint, pen and brush come back unchanged.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(QPen(ToColour(outline), lineWidth));
    // An unfilled ellipse needs NoBrush, or it would be filled with the brush the painter already
    // held.
    painter_.setBrush(filled ? QBrush(ToColour(fill)) : QBrush(Qt::NoBrush));
    painter_.drawEllipse(QPointF(cx, cy), rx, ry);
    painter_.restore();
}
