// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageSurface.h"

#include "Twips.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <utility>

namespace Ui {

namespace {

QColor ToColour(Proc::Rgb c)
{
    return { c.r, c.g, c.b };
}

Qt::PenStyle ToPenStyle(Proc::LineStyle style)
{
    switch (style) {
    case Proc::LineStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

// Lines are one logical pixel wide.
constexpr qreal LineWidth = 1.0;

// A coordinate names a pixel; a shape is drawn about the centre of that pixel,
// so that a circle of radius 40 about pixel 300 covers pixels 260 to 340.
constexpr qreal PixelCentre = 0.5;

// The largest client area a drawing can give its window (the outer size is
// handed over in 16-bit twips), or the window itself when it has been made
// larger still. The screen does not bound it: a window may grow beyond the
// screen and be scrolled into view.
QSize LargestExtent(const QWidget& window)
{
    constexpr std::int16_t Most = std::numeric_limits<std::int16_t>::max();
    return Ui::Twips::ClientSizeForOuter(Most, Most).expandedTo(window.size());
}

} // namespace

ImageSurface::ImageSurface(const QWidget& window, qreal devicePixelRatio)
    : window_(window)
    , devicePixelRatio_(devicePixelRatio)
{
}

void ImageSurface::cover(const QRect& area)
{
    const QSize largest = LargestExtent(window_);
    const QSize needed
        = QSize(area.right() + 1, area.bottom() + 1).expandedTo(QSize(0, 0)).boundedTo(largest);
    const QSize current = image_.isNull() ? QSize(0, 0) : image_.deviceIndependentSize().toSize();
    if (current.width() >= needed.width() && current.height() >= needed.height())
        return;
    if (devicePixelRatio_ <= 0)
        devicePixelRatio_ = window_.devicePixelRatioF();
    const QSize extent = current.expandedTo(needed);
    QImage grown(extent * devicePixelRatio_, QImage::Format_ARGB32_Premultiplied);
    grown.setDevicePixelRatio(devicePixelRatio_);
    grown.fill(Qt::transparent);
    if (!image_.isNull()) {
        QPainter painter(&grown);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), image_);
    }
    image_ = std::move(grown);
}

void ImageSurface::FilledBox(int x1, int y1, int x2, int y2, Proc::Rgb colour)
{
    const QRect box(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    cover(box);
    if (image_.isNull())
        return;
    QPainter painter(&image_);
    painter.fillRect(box, ToColour(colour));
    drawn_ |= box;
}

void ImageSurface::Circle(float cx, float cy, double radius, Proc::Rgb outline)
{
    drawEllipse(cx, cy, radius, radius, outline);
}

void ImageSurface::Ellipse(float cx, float cy, double radius, Proc::Rgb outline, float aspect)
{
    // aspect = vertical / horizontal semi-axis; the radius is the longer one.
    if (aspect > 1.0f)
        drawEllipse(cx, cy, radius / aspect, radius, outline);
    else
        drawEllipse(cx, cy, radius, radius * aspect, outline);
}

void ImageSurface::drawEllipse(float cx, float cy, double rx, double ry, Proc::Rgb outline)
{
    const QPointF centre(cx + PixelCentre, cy + PixelCentre);
    const QRect bounds = QRectF(
        centre.x() - rx - LineWidth, centre.y() - ry - LineWidth, 2 * (rx + LineWidth), 2 * (ry + LineWidth))
                             .toAlignedRect();
    cover(bounds);
    if (image_.isNull())
        return;
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(ToColour(outline), LineWidth, ToPenStyle(lineStyle_)));
    painter.setBrush(
        fillStyle_ == Proc::FillStyle::Solid ? QBrush(ToColour(fillColour_)) : QBrush(Qt::NoBrush));
    painter.drawEllipse(centre, rx, ry);
    drawn_ |= bounds;
}

void ImageSurface::SetLineStyle(Proc::LineStyle style)
{
    lineStyle_ = style;
}

void ImageSurface::SetFillStyle(Proc::FillStyle style)
{
    fillStyle_ = style;
}

void ImageSurface::SetFillColour(Proc::Rgb colour)
{
    fillColour_ = colour;
}

void ImageSurface::reserve(const QSize& clientArea)
{
    cover(QRect(QPoint(0, 0), clientArea));
}

QRect ImageSurface::takeDrawn()
{
    return std::exchange(drawn_, QRect());
}

void ImageSurface::clear()
{
    image_ = QImage();
    drawn_ = QRect();
}

} // namespace Ui
