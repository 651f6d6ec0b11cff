// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PainterCanvas.h"

#include <QPainter>
#include <QPainterPath>

namespace Ui {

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
    painter_.fillRect(QRectF(QPointF(left, top), QPointF(right, bottom)), ToColour(colour));
    painter_.restore();
}

void PainterCanvas::DrawEllipse(double cx, double cy, double rx, double ry, double lineWidth,
    Proc::Rgb outline, bool filled, Proc::Rgb fill)
{
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(Qt::NoPen);
    const QPointF centre(cx, cy);
    const double half = lineWidth / 2;
    if (filled && fill == outline) {
        // Filled in its outline's colour: the inside and the ring make the
        // ellipse out to the ring's outer edge, one tracing instead of three
        // (the same pixels, checked on every Moon of the calendar's pages).
        painter_.setBrush(ToColour(fill));
        painter_.drawEllipse(centre, rx + half, ry + half);
        painter_.restore();
        return;
    }
    if (filled) {
        painter_.setBrush(ToColour(fill));
        painter_.drawEllipse(centre, rx, ry);
    }
    // The outline as the ring it covers, a line's width about the ellipse:
    // filling a ring is the same picture as stroking, at a fraction of the
    // cost of stroking a wide line.
    QPainterPath ring;
    ring.addEllipse(centre, rx + half, ry + half);
    if (rx > half && ry > half)
        ring.addEllipse(centre, rx - half, ry - half);
    painter_.fillPath(ring, ToColour(outline));
    painter_.restore();
}

} // namespace Ui
