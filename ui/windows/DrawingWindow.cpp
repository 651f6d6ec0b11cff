// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawingWindow.h"

#include "Twips.h"

#include <QPaintEvent>
#include <QPainter>

namespace Ui {

DrawingWindow::DrawingWindow(const Kind& kind, std::span<const ControlSpec> layout, QWidget* parent)
    : ToolWindow(kind, layout, parent)
    , canvas_(*this)
{
    setAttribute(Qt::WA_StaticContents);
}

void DrawingWindow::SetOuterSizeTwips(std::int16_t width, std::int16_t height)
{
    // The kept drawing covers at least the client area the drawing asks for.
    canvas_.reserve(Ui::Twips::ClientSizeForOuter(width, height));
    resizeToOuterTwips(width, height);
    resizedByDrawing_ = true;
}

void DrawingWindow::showDrawn(const QRect& drawn)
{
    update(drawn);
    if (resizedByDrawing_)
        emit drawingResized(drawn);
}

void DrawingWindow::clearDrawing()
{
    canvas_.clear();
    update();
}

bool DrawingWindow::event(QEvent* event)
{
    // Qt heeds static contents only for a widget inside a window: set it
    // again each time the window is put into one.
    if (event->type() == QEvent::ParentChange && parentWidget()) {
        setAttribute(Qt::WA_StaticContents, false);
        setAttribute(Qt::WA_StaticContents);
    }
    return ToolWindow::event(event);
}

void DrawingWindow::paintEvent(QPaintEvent* event)
{
    const QImage& image = canvas_.image();
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QPoint(0, 0), image);
}

} // namespace Ui
