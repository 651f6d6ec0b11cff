// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePathsView.h"

#include "Data.h"
#include "JulianDay.h"
#include "JupiterPress.h"
#include "SatellitesAtInstant.h"

#include <QHelpEvent>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace Ui {

namespace {

constexpr double MinutesPerHour = 60.0;
// The first entries of the key are the four satellites, I to IV.
constexpr int SatelliteCount = 4;
constexpr double MinutesPerDay = 1440.0;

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
    // The time at the top of the pixel row, to the minute.
    const double minutes = std::round(layout_.hoursAt(y) * MinutesPerHour);
    const double jd = paths_->startJulianDay + minutes / MinutesPerDay;

    Proc::CalendarFromJulianDay(jd);
    const auto& d = Proc::Data;
    QString text = QStringLiteral("%1/%2/%3 %4:%5 (TU)")
                       .arg(static_cast<int>(*d.CalDay))
                       .arg(static_cast<int>(*d.CalMonth))
                       .arg(static_cast<int>(*d.CalYear))
                       .arg(static_cast<int>(std::floor(*d.CalHour)), 2, 10, QLatin1Char('0'))
                       .arg(d.CalMinute, 2, 10, QLatin1Char('0'));

    Almanac::ComputeSatellitesAt(jd);
    const double x[SatelliteCount] = { *d.SatelliteX1, *d.SatelliteX2, *d.SatelliteX3, *d.SatelliteX4 };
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
