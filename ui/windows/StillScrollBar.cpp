// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StillScrollBar.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

namespace Ui {

namespace {

// How far past its place the style may paint a handle's edge, pixels.
constexpr int HandleEdge = 2;
// How many looks are kept: the two spans a user pages between, and a
// handle's old and new place (a tall bar at twice the scale is some 0.2 MB).
constexpr std::size_t KeptLooks = 4;

} // namespace

StillScrollBar::StillScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
}

StillScrollBar::Shown StillScrollBar::shown() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle
        = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    return { option.rect, handle, static_cast<int>(option.state), option.sliderValue == option.minimum,
        option.sliderValue == option.maximum };
}

void StillScrollBar::hold(bool held)
{
    if (held == held_)
        return;
    held_ = held;
    if (!held_)
        paintChanged();
}

void StillScrollBar::sliderChange(SliderChange change)
{
    // The toolkit's answer is to paint the whole bar again: only when the
    // handle, an arrow's state or the bar itself would look otherwise.
    if (!paintedOnce_) {
        QScrollBar::sliderChange(change);
        return;
    }
    if (!held_)
        paintChanged();
}

void StillScrollBar::paintChanged()
{
    const Shown now = shown();
    if (now == painted_)
        return;
    if (now.rect == painted_.rect && now.state == painted_.state && now.atStart == painted_.atStart
        && now.atEnd == painted_.atEnd) {
        // The handle alone has moved or changed length: the groove is the
        // same elsewhere, painted again only where the handle was and is
        // (with the pixels its edge may reach past its place).
        const QMargins edge(HandleEdge, HandleEdge, HandleEdge, HandleEdge);
        update(QRegion(painted_.handle.marginsAdded(edge)).united(now.handle.marginsAdded(edge)));
        return;
    }
    update();
}

QPixmap StillScrollBar::picture(const Shown& now, qreal ratio)
{
    if (underMouse() || QGuiApplication::mouseButtons() != Qt::NoButton || now.rect.isEmpty())
        return {};
    const qint64 paletteKey = palette().cacheKey();
    const void* const styleKey = style();
    const Qt::LayoutDirection direction = layoutDirection();
    for (auto look = looks_.begin(); look != looks_.end(); ++look) {
        if (look->shown == now && look->palette == paletteKey && look->style == styleKey
            && look->direction == direction && look->ratio == ratio) {
            std::rotate(looks_.begin(), look, look + 1);
            return looks_.front().picture;
        }
    }
    // The style paints the bar whole, as the toolkit's own paint does with
    // nothing hovered or pressed, with the pen, background and font a
    // painter on the bar starts with: every pixel of it opaque.
    QPixmap picture(now.rect.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setPen(QPen(palette().brush(foregroundRole()), 1));
        painter.setBackground(palette().brush(backgroundRole()));
        painter.setFont(font());
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.rect = QRect(QPoint(0, 0), now.rect.size());
        option.subControls = QStyle::SC_All;
        option.activeSubControls = QStyle::SC_None;
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    }
    if (looks_.size() == KeptLooks)
        looks_.pop_back();
    looks_.insert(looks_.begin(), Look { now, paletteKey, styleKey, direction, ratio, picture });
    return picture;
}

void StillScrollBar::paintEvent(QPaintEvent* event)
{
    painted_ = shown();
    paintedOnce_ = true;
    {
        // The picture is copied only where the device's pixels are the
        // bar's pixels times its own whole ratio, moved by whole pixels (not
        // in a fractional scale, nor into a scaled or turned printout, nor
        // into an image of another ratio: the style draws the arrows at the
        // bar's ratio and scales them to the device's).
        QPainter painter(this);
        const QTransform device = painter.deviceTransform();
        const qreal ratio = device.m11();
        const bool whole = device.type() <= QTransform::TxScale && device.m22() == ratio && ratio >= 1
            && ratio == std::round(ratio) && ratio == devicePixelRatioF()
            && device.dx() == std::round(device.dx()) && device.dy() == std::round(device.dy());
        const QPixmap kept = whole ? picture(painted_, ratio) : QPixmap();
        if (!kept.isNull()) {
            painter.setClipRegion(event->region());
            painter.drawPixmap(painted_.rect.topLeft(), kept);
            return;
        }
    }
    QScrollBar::paintEvent(event);
}

} // namespace Ui
