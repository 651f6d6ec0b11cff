// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePathsView.h"

#include "GalileanOffsets.h"
#include "JupiterPress.h"
#include "SatelliteSamples.h"

#include <QHelpEvent>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace Ui {

namespace {

constexpr int MinutesPerHour = 60;
// The first entries of the key are the four satellites, I to IV.
constexpr int SatelliteCount = 4;
constexpr int MinutesPerDay = 1440;

// X to two decimals with the locale's separator; a value that rounds to zero
// is written without a sign.
QString TwoDecimals(double x)
{
    QString text = QString::number(x, 'f', 2);
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace

SatellitePathsView::SatellitePathsView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SatellitePathsView::setPaths(Almanac::SatellitePaths paths)
{
    layout_ = Ui::ScreenLayout(paths);
    paths_ = std::move(paths);
    setFixedSize(layout_.size().toSize());
    update();
}

void SatellitePathsView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!paths_) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    painter.setClipRegion(event->region());
    Ui::PaintSatellitePaths(painter, *paths_, layout_);
}

QString SatellitePathsView::toolTipAt(int y) const
{
    if (!paths_)
        return {};
    // The time at the top of the pixel row, to the minute, and its date
    // from the day line above it; the satellites there from the theory
    // itself. Nothing is read from the shared record, nor written into it.
    const int minutes = static_cast<int>(std::lround(layout_.hoursAt(y) * MinutesPerHour));
    const Almanac::DayLine& day = paths_->dayLines.at(static_cast<std::size_t>(minutes / MinutesPerDay));
    QString text = QStringLiteral("%1/%2/%3 %4:%5 (TU)")
                       .arg(day.day)
                       .arg(day.month)
                       .arg(day.year)
                       .arg(minutes % MinutesPerDay / MinutesPerHour, 2, 10, QLatin1Char('0'))
                       .arg(minutes % MinutesPerHour, 2, 10, QLatin1Char('0'));
    const double jd = paths_->startJulianDay + minutes / double(MinutesPerDay);
    const std::array<double, SatelliteCount> x
        = Proc::ComputeGalileanOffsets(Almanac::TheoryTime(jd)).fromEarth.x;
    for (int i = 0; i < SatelliteCount; ++i)
        text += QStringLiteral("\n%1 : %2")
                    .arg(QString::fromUtf8(Ui::JupiterLegend[i].text), TwoDecimals(x[i]));
    return text;
}

bool SatellitePathsView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = toolTipAt(help->pos().y());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

} // namespace Ui
