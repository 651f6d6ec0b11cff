// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePathsAxis.h"

#include "SatellitePathsPainter.h"
#include "SatellitePathsView.h"

#include <QPainter>

#include <cmath>

namespace Ui {

SatellitePathsAxis::SatellitePathsAxis(const SatellitePathsView& chart, QWidget* viewport)
    : QWidget(viewport)
    , chart_(chart)
{
    setObjectName(QStringLiteral("axeTrajectoires"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The pointer's tooltips and the wheel belong to the chart below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void SatellitePathsAxis::follow()
{
    if (!chart_.paths()) {
        hide();
        return;
    }
    // The rows above the first day's line, which the line reaches no higher
    // than half its width.
    const PathsChartLayout& layout = chart_.layout();
    const int height = static_cast<int>(std::floor(layout.headerHeight - layout.lineWidth / 2));
    setGeometry(chart_.x(), 0, chart_.width(), height);
    setVisible(chart_.y() < 0);
    // Over the chart, which the scroll area took after the strip was made.
    raise();
}

void SatellitePathsAxis::paintEvent(QPaintEvent*)
{
    if (!chart_.paths())
        return;
    QPainter painter(this);
    PaintSatellitePathsHeader(painter, *chart_.paths(), chart_.layout());
}

} // namespace Ui
