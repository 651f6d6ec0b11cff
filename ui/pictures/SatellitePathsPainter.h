// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one painting of the satellites' paths, for the window, the image files
// and the printer: a line and the date at each 0 h with ticks at the hours,
// Jupiter as a band two radii wide, each satellite's line in its colour
// (interrupted behind the planet and in its shadow, over the band in front of
// it), the shadows on the band, and above the chart "E" and "O" on the sides
// of celestial east and west with the scale of X. A picture that stands alone
// (a file, a page) is headed with its title, its view and its key.
#pragma once

#include "SatellitePaths.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

class QPainter;

namespace Ui {

// Where a chart goes, in the painter's units: its scales, its margins and the
// days it shows.
struct PathsChartLayout {
    double pixelsPerRadius = 5; // across
    double pixelsPerHour = 3; // down
    double dayLabelWidth = 46; // left margin holding the dates and the hours
    double headerHeight = 28; // above the chart: the title, the key, the scale
    double margin = 6; // right and bottom
    double lineWidth = 1;
    QFont font;
    double lineHeight = 16; // of a line of text in `font`, on the painter's device
    // A picture that stands alone carries its title and its key, and a page
    // of several its number (page of pages, from 1; 0 for none).
    bool titled = false;
    int page = 0, pages = 0;
    // Dark lines on a white ground, for paper, rather than the screen's
    // light lines on black.
    bool paper = false;
    // The days shown, as indexes from the first day of the chart: from 0 h of
    // firstDay to 0 h of lastDay, and those lines' hours since the chart's
    // start (in local time a day may be 23 or 25 hours long).
    int firstDay = 0;
    int lastDay = 1;
    double firstHours = 0;
    double lastHours = Almanac::HoursPerDay;
    // The drawing area's height holds this many days (the last page of a
    // print may show fewer), and the hours by which its longest run of days
    // is longer or shorter than 24 hours a day.
    int daysHeld = 1;
    double extraHoursHeld = 0;

    // Each side of the centre line: Callisto goes out to 26.6 radii.
    static constexpr double HalfWidthRadii = 27;

    QSizeF size() const;
    // A point of the chart (X as drawn), in the painter's units.
    QPointF toPainter(Almanac::PathPoint point) const;
    // The hours since the chart's start at a height, limited to the days shown.
    double hoursAt(double y) const;
};

// The days that the window shows at once, or the whole chart when shorter.
inline constexpr int DaysInView = 10;

// The window's chart, filling `viewport` (logical pixels): as wide as it is,
// and DaysInView days in its height, no less than 5 pixels a radius and 1.5
// pixels an hour, the whole chart below.
PathsChartLayout ViewLayout(const Almanac::SatellitePaths& paths, const QSizeF& viewport);

// The chart as an image or a drawing that stands alone: titled, 8 pixels a
// radius, 3 pixels an hour, the whole chart.
PathsChartLayout ScreenLayout(const Almanac::SatellitePaths& paths);

// Days on one printed page.
inline constexpr int DaysPerPage = 31;

// The pages of a print or a PDF file: one per month of 31 days, each filling
// `page` (in device units at `dotsPerInch`) with the same scales, titled and
// numbered, on a white ground.
std::vector<PathsChartLayout> PageLayouts(
    const Almanac::SatellitePaths& paths, const QRectF& page, double dotsPerInch);

// « Satellites de Jupiter — du 25 déc. 2026 au 24 févr. 2027 »
QString PathsTitle(const Almanac::SatellitePaths& paths);
// « vue directe » or « vue télescope (inversée) »
QString PathsViewName(Almanac::ChartView view);
// « précision réduite avant 1131 et après 2761 »: what a chart beyond the
// L1.2 theory's years says, on the window and on its pages.
QString ReducedPrecisionWords();

// The ground of the night's hours on a chart at an observer's place (the
// window's key shows it).
QColor NightColour(bool paper = false);

// Paints the days of `layout` with its top left corner at the painter's origin.
void PaintSatellitePaths(
    QPainter& painter, const Almanac::SatellitePaths& paths, const PathsChartLayout& layout);

// Paints the rows above the chart alone (for the window: E and O with the
// scale of X), on the chart's ground, as PaintSatellitePaths paints them.
void PaintSatellitePathsHeader(
    QPainter& painter, const Almanac::SatellitePaths& paths, const PathsChartLayout& layout);

} // namespace Ui
