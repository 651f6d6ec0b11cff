// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePathsPainter.h"

#include "DrawGalileanSatellites.h"
#include "Look.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

QColor ToColour(Proc::Rgb c)
{
    return { c.r, c.g, c.b };
}

// The lines at 0 h: dimmer than the texts, so that the paths stand out.
const QColor DayLineColour(96, 96, 96);
// A shadow: its satellite's colour darkened this much (percent), on the band.
constexpr int ShadowDarkness = 300;

// Printed pages: margins and the width of a line, in inches.
constexpr double PageDayLabelWidth = 0.4;
constexpr double PageHeaderHeight = 0.3;
constexpr double PageMargin = 0.1;
constexpr double PageLineWidth = 1.0 / 96;
constexpr int PageFontPoints = 9;

} // namespace

QSizeF PathsChartLayout::size() const
{
    return { dayLabelWidth + 2 * HalfWidthRadii * pixelsPerRadius + margin,
        headerHeight + daysHeld * Almanac::HoursPerDay * pixelsPerHour + margin };
}

QPointF PathsChartLayout::toPainter(Almanac::PathPoint point) const
{
    const double centre = dayLabelWidth + HalfWidthRadii * pixelsPerRadius;
    return { centre + point.x * pixelsPerRadius,
        headerHeight + (point.hours - firstDay * Almanac::HoursPerDay) * pixelsPerHour };
}

double PathsChartLayout::hoursAt(double y) const
{
    const double hours = firstDay * Almanac::HoursPerDay + (y - headerHeight) / pixelsPerHour;
    return std::clamp(hours, firstDay * Almanac::HoursPerDay, lastDay * Almanac::HoursPerDay);
}

PathsChartLayout Ui::ScreenLayout(const Almanac::SatellitePaths& paths)
{
    PathsChartLayout layout;
    layout.font = Ui::Look::ControlFont();
    layout.firstDay = 0;
    layout.lastDay = paths.days;
    layout.daysHeld = paths.days;
    return layout;
}

std::vector<PathsChartLayout> Ui::PageLayouts(
    const Almanac::SatellitePaths& paths, const QRectF& page, double dotsPerInch)
{
    PathsChartLayout layout;
    layout.font = Ui::Look::ControlFont();
    layout.font.setPointSize(PageFontPoints);
    layout.dayLabelWidth = PageDayLabelWidth * dotsPerInch;
    layout.headerHeight = PageHeaderHeight * dotsPerInch;
    layout.margin = PageMargin * dotsPerInch;
    layout.lineWidth = PageLineWidth * dotsPerInch;
    // Every page has the scales of a full month, the last one too.
    layout.daysHeld = std::min(paths.days, DaysPerPage);
    layout.pixelsPerRadius
        = (page.width() - layout.dayLabelWidth - layout.margin) / (2 * PathsChartLayout::HalfWidthRadii);
    layout.pixelsPerHour
        = (page.height() - layout.headerHeight - layout.margin) / (layout.daysHeld * Almanac::HoursPerDay);

    std::vector<PathsChartLayout> pages;
    for (int first = 0; first < paths.days; first += DaysPerPage) {
        layout.firstDay = first;
        layout.lastDay = std::min(first + DaysPerPage, paths.days);
        pages.push_back(layout);
    }
    return pages;
}

namespace {

// The part of a run within the days shown, with one point beyond each end
// so that the line reaches the edge; mirrored left to right when `sign` is -1.
QPolygonF VisiblePart(const Almanac::PathSegment& run, const PathsChartLayout& layout, double sign)
{
    const double from = layout.firstDay * Almanac::HoursPerDay, to = layout.lastDay * Almanac::HoursPerDay;
    QPolygonF line;
    const std::size_t n = run.points.size();
    for (std::size_t k = 0; k < n; ++k) {
        const bool after = k + 1 < n && run.points[k + 1].hours >= from;
        const bool before = k > 0 && run.points[k - 1].hours <= to;
        const double h = run.points[k].hours;
        if ((h >= from && h <= to) || (h < from && after) || (h > to && before))
            line << layout.toPainter({ sign * run.points[k].x, h });
    }
    return line;
}

} // namespace

void Ui::PaintSatellitePaths(
    QPainter& painter, const Almanac::SatellitePaths& paths, const PathsChartLayout& layout)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QSizeF size = layout.size();
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::black);
    painter.setFont(layout.font);

    const double top = layout.headerHeight;
    const double bottom = layout.toPainter({ 0, layout.lastDay * Almanac::HoursPerDay }).y();
    const double left = layout.dayLabelWidth;
    const double right = size.width() - layout.margin;

    // The sides of the sky: celestial west is positive X.
    const bool direct = paths.view == Almanac::ChartView::Direct;
    painter.setPen(Ui::Look::LabelText);
    const QRectF header(left, 0, right - left, top);
    painter.drawText(
        header, Qt::AlignLeft | Qt::AlignVCenter, direct ? QStringLiteral("E") : QStringLiteral("O"));
    painter.drawText(
        header, Qt::AlignRight | Qt::AlignVCenter, direct ? QStringLiteral("O") : QStringLiteral("E"));

    // A line and the day of the month at each 0 h.
    const double labelHalfHeight = painter.fontMetrics().height() / 2.0;
    for (const Almanac::DayLine& line : paths.dayLines) {
        if (line.hours < layout.firstDay * Almanac::HoursPerDay
            || line.hours > layout.lastDay * Almanac::HoursPerDay)
            continue;
        const double y = layout.toPainter({ 0, line.hours }).y();
        painter.setPen(QPen(DayLineColour, layout.lineWidth));
        painter.drawLine(QPointF(left, y), QPointF(right, y));
        painter.setPen(Ui::Look::LabelText);
        painter.drawText(QRectF(0, y - labelHalfHeight, left - layout.lineWidth * 3, 2 * labelHalfHeight),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(line.day));
    }

    // Jupiter, a band two radii wide.
    const double west = layout.toPainter({ 1, 0 }).x(), east = layout.toPainter({ -1, 0 }).x();
    painter.fillRect(QRectF(QPointF(std::min(west, east), top), QPointF(std::max(west, east), bottom)),
        ToColour(Proc::JupiterColour));

    // The shadows on the band, darker and wider than the lines; then the
    // satellites' lines, those in front of the planet over the band.
    painter.setClipRect(QRectF(QPointF(0, top), QPointF(size.width(), bottom)), Qt::IntersectClip);
    const double sign = direct ? 1.0 : -1.0;
    auto draw = [&](const Almanac::PathSegment& run, QColor colour, double width) {
        const QPolygonF line = VisiblePart(run, layout, sign);
        if (line.size() < 2)
            return;
        QPen pen(colour, width);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawPolyline(line);
    };
    for (const Almanac::PathSegment& run : paths.shadows)
        draw(run, ToColour(Proc::SatelliteColours[run.satellite]).darker(ShadowDarkness),
            2 * layout.lineWidth);
    for (const Almanac::PathSegment& run : paths.segments)
        draw(run, ToColour(Proc::SatelliteColours[run.satellite]), layout.lineWidth);
    painter.restore();
}
