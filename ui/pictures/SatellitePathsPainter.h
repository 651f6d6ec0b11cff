// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one painting of the satellites' paths, for the window, the image files
// and the printer: black ground, a line and the day of the month at each 0 h,
// Jupiter as a red band two radii wide, each satellite's line in its colour
// (interrupted behind the planet, over the band in front of it), and "E" and
// "O" at the top corners on the sides of celestial east and west.
#pragma once

#include "SatellitePaths.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

class QPainter;

// Where a chart goes, in the painter's units: its scales, its margins and the
// days it shows.
struct PathsChartLayout {
    double pixelsPerRadius = 5; // across
    double pixelsPerHour = 3; // down
    double dayLabelWidth = 22; // left margin holding the day numbers
    double headerHeight = 16; // top margin holding "E" and "O"
    double margin = 6; // right and bottom
    double lineWidth = 1;
    QFont font;
    // The days shown, as indexes from the first day of the chart: from 0 h of
    // firstDay to 0 h of lastDay.
    int firstDay = 0;
    int lastDay = 1;
    // The drawing area's height holds this many days (the last page of a
    // print may show fewer).
    int daysHeld = 1;

    // Each side of the centre line: Callisto goes out to 26.6 radii.
    static constexpr double HalfWidthRadii = 27;

    QSizeF size() const;
    // A point of the chart, in the painter's units.
    QPointF toPainter(Almanac::PathPoint point) const;
    // The hours since the chart's start at a height, limited to the days shown.
    double hoursAt(double y) const;
};

namespace Ui {

// The window's chart, and the same in the SVG and PNG files: 5 pixels a
// radius as the Jupiter window's chart, 3 pixels an hour, the whole chart.
PathsChartLayout ScreenLayout(const Almanac::SatellitePaths& paths);

// Days on one printed page.
inline constexpr int DaysPerPage = 31;

// The pages of a print or a PDF file: one per month of 31 days, each filling
// `page` (in device units at `dotsPerInch`) with the same scales.
std::vector<PathsChartLayout> PageLayouts(
    const Almanac::SatellitePaths& paths, const QRectF& page, double dotsPerInch);

// Paints the days of `layout` with its top left corner at the painter's origin.
void PaintSatellitePaths(
    QPainter& painter, const Almanac::SatellitePaths& paths, const PathsChartLayout& layout);

} // namespace Ui
