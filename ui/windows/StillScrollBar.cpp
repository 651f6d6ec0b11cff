// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StillScrollBar.h"

#include <QRegion>
#include <QStyle>
#include <QStyleOptionSlider>

namespace Ui {

namespace {

// How far past its place the style may paint a handle's edge, pixels.
constexpr int HandleEdge = 2;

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

void StillScrollBar::paintEvent(QPaintEvent* event)
{
    painted_ = shown();
    paintedOnce_ = true;
    QScrollBar::paintEvent(event);
}

} // namespace Ui
