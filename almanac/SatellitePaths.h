// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The paths of Jupiter's four great satellites over some days: the almanac
// chart of each satellite's apparent X against time, with the planet as a
// band two radii wide down the middle and time running down from 0 h UT of the
// first day, and the phenomena of those days.
//
// This is the chart's geometry only, in radii and hours, for a painter to
// draw: the sampled offsets, the runs of each line that are drawn (clear of
// the planet, or in front of it), the paths of the shadows on the disc, the
// transits, shadows, occultations and eclipses with their times, and the
// lines at each 0 h.
#pragma once

#include "SatellitePhenomena.h"
#include "SatelliteSamples.h"
#include "SkyHours.h"

#include <optional>
#include <string>
#include <vector>

namespace Almanac {

// Which way the chart faces. Directly, as the satellite chart of the Jupiter
// window: celestial west (positive X) to the right and east to the left, as
// the naked eye sees the sky with north up. A telescope that turns the image
// round shows west on the left: the chart mirrored left to right.
enum class ChartView { Direct, Telescope };

// Samples every half hour: Io, the fastest, turns 4.2 degrees in its orbit
// in that time, and the straight line between two samples lies within 0.004
// radius of its true path (0.04 pixel at 10 pixels a radius).
inline constexpr double PathStepHours = 0.5;
// The longest chart, in days.
inline constexpr int MaxPathDays = 62;
inline constexpr double HoursPerDay = 24.0;

// What a run of a line shows: a satellite clear of the planet's disc (which
// may pass above or below it), a satellite over the disc in front of the
// planet (a transit), or a satellite's shadow on the disc. A satellite behind
// the planet is hidden and its line is interrupted; so is one eclipsed in
// Jupiter's shadow.
enum class PathSide { Clear, Transit, Shadow };

struct PathPoint {
    double x; // apparent X, Jupiter radii, positive toward celestial west
    double hours; // hours since 0 h UT of the first day
    friend bool operator==(const PathPoint&, const PathPoint&) = default;
};

struct PathSegment {
    int satellite; // 0 for I (Io) .. 3 for IV (Callisto)
    PathSide side;
    // At least two points, in time order. A run that ends at the disc's
    // outline ends there exactly, between two samples.
    std::vector<PathPoint> points;
};

// A date and a time of day to the minute, in the calendar (Universal Time).
struct CivilMinute {
    int year, month, day, hour, minute;
    friend bool operator==(const CivilMinute&, const CivilMinute&) = default;
};

// A phenomenon with its instant to the nearest minute.
struct ListedPhenomenon : Phenomenon {
    CivilMinute at;
};

// Mutual phenomena are listed from this depth on: shallower ones dim a
// satellite by less than a twentieth.
inline constexpr double ListedMutualDepth = 0.05;

// The line at each 0 h from the first day to the end of the last.
struct DayLine {
    double hours; // since the chart's start: 24 x the day's index in UT
    int year, month, day; // the date that begins there
};

// A tick at a whole hour between two day lines: where it stands, and the
// hour the clock reads there (1 to 23; in local time a day whose clocks go
// forward skips one, and a day whose clocks go back reads one twice).
struct HourTick {
    double hours; // since the chart's start
    int hour;
    friend bool operator==(const HourTick&, const HourTick&) = default;
};

struct SatellitePaths {
    double startJulianDay = 0; // 0 h UT of the first day
    int days = 0;
    // How the chart is shown: the geometry below is the same in both views,
    // which a painter turns round.
    ChartView view = ChartView::Direct;
    // Every PathStepHours from 0 to the chart's end inclusive (the last
    // one at or just past it).
    SatelliteSamples samples;
    // Runs of the lines that are drawn, by satellite, each in time order.
    std::vector<PathSegment> segments;
    // The shadows on the disc, as the Earth sees them, by satellite.
    std::vector<PathSegment> shadows;
    // The transits, shadows, occultations and eclipses, and within the L1.2
    // theory's years the mutual phenomena (their first contacts, maxima and
    // last contacts), in time order.
    std::vector<ListedPhenomenon> phenomena;
    // The last line is the chart's end.
    std::vector<DayLine> dayLines;
    // In time order, those of each day after its line.
    std::vector<HourTick> hourTicks;
    // The night and Jupiter's hours above the horizon at the observer's
    // place, hours since the start; none without a place (the chart then
    // marks neither).
    std::optional<SkyHours> sky;
    // The hours of the chart's dates and times, as its pages name them
    // (UTF-8): "TU", or "heure locale (Europe/Paris)" from the press that
    // shows local time.
    std::string hoursName = "TU";
};

// The chart for `days` days (1 to MaxPathDays) from `startJulianDay`, 0 h UT
// of the first day.
//
// Everything is computed into the chart; only then are the dates of the day
// lines and of the phenomena read with CalendarFromJulianDay, whose fields in
// Data hold the last of them afterwards. A chart refused leaves Data as it
// was. Raises DomainError(AngleReduction) when an instant lies beyond the
// satellites' angle reduction, OverflowError(DayNumber) when a day number
// leaves 32 bits; std::invalid_argument for a day count out of range.
SatellitePaths ComputeSatellitePaths(double startJulianDay, int days);

// The same chart over `hours` hours from its start, for days that are not
// all 24 hours long (in a local time whose clocks go forward or back): more
// than 24 x (days - 1) and less than 24 x (days + 1). The days' lines and
// ticks stand 24 hours apart, and the last line at the end, until the press
// that knows the days' clocks places them; the phenomena end there.
SatellitePaths ComputeSatellitePaths(double startJulianDay, int days, double hours);

// The opening of that chart, for a view that shows its first hours while the
// rest is computed: the same chart (its days, its day lines and ticks to the
// end, the same refusals), but its samples, runs and phenomena only as far as
// `openingHours` from its start, each the same to the last bit as in the
// whole chart. The samples and runs go on a day further (a mutual phenomenon
// that begins before `openingHours` is over by then); the phenomena stop
// there.
SatellitePaths ComputeSatellitePathsOpening(
    double startJulianDay, int days, double hours, double openingHours);

} // namespace Almanac
