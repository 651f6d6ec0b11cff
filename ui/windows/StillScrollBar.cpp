// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StillScrollBar.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace Ui {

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

void StillScrollBar::sliderChange(SliderChange change)
{
    // The toolkit's answer is to paint the whole bar again: only when the
    // handle, an arrow's state or the bar itself would look otherwise.
    if (paintedOnce_ && shown() == painted_)
        return;
    QScrollBar::sliderChange(change);
}

void StillScrollBar::paintEvent(QPaintEvent* event)
{
    painted_ = shown();
    paintedOnce_ = true;
    QScrollBar::paintEvent(event);
}

} // namespace Ui
