// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The paths of Jupiter's four great satellites over some days: the almanac
// chart of each satellite's apparent X against time, with the planet as a
// band two radii wide down the middle and time running down from 0 h UT of the
// first day.
//
// This is the chart's geometry only, in radii and hours, for a painter to
// draw: the sampled points, the runs of each line that are drawn (clear of the
// planet, or in front of it), the instants where a line meets the planet's
// disc and the lines at each 0 h.
#pragma once

#include <array>
#include <cstdint>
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

// Where a run of a satellite's line lies: clear of the planet's disc
// (|X| >= 1), or over it in front of the planet (a transit). A satellite
// behind the planet is hidden and its line is interrupted.
enum class PathSide { Clear, Transit };

struct PathPoint {
    double x; // apparent X as drawn, Jupiter radii (mirrored in the telescope view)
    double hours; // hours since 0 h UT of the first day
    friend bool operator==(const PathPoint&, const PathPoint&) = default;
};

struct PathSegment {
    int satellite; // 0 for I (Io) .. 3 for IV (Callisto)
    PathSide side;
    // At least two points, in time order. A run that ends at the disc's edge
    // ends there exactly (|x| = 1), between two samples.
    std::vector<PathPoint> points;
};

// A satellite's line meeting the edge of the planet's disc, |X| = 1, found
// by linear interpolation between the two samples on either side.
struct DiscCrossing {
    int satellite;
    double hours;
    bool entering; // true when the satellite passes from outside to over the disc
    bool behind; // over the disc behind the planet (hidden), not in front
};

// The line at each 0 h from the first day to the end of the last.
struct DayLine {
    double hours; // 24 x the day's index
    int day; // day of the month of that date
};

struct SatellitePaths {
    double startJulianDay = 0; // 0 h UT of the first day
    int days = 0;
    ChartView view = ChartView::Direct;
    // The sampled instants: startJulianDay + hours / 24, every PathStepHours
    // from 0 to 24 x days inclusive.
    std::vector<double> julianDays;
    std::vector<double> hours;
    // For each satellite and each sample, X as drawn and the orbit angle u.
    std::array<std::vector<double>, 4> x;
    std::array<std::vector<double>, 4> angle;
    // Runs of the lines that are drawn, by satellite, each in time order.
    std::vector<PathSegment> segments;
    std::vector<DiscCrossing> crossings;
    std::vector<DayLine> dayLines;
};

// Whether the satellite at this sample is over the disc and behind the
// planet, by the satellite chart's rule: |X| < 1 and 90 <= u <= 270.
bool HiddenBehindJupiter(double x, double angle);

// The chart for `days` days (1 to MaxPathDays) from `startJulianDay`, 0 h UT
// of the first day, seen in `view`.
//
// Each sample is ComputeSatellitesAt its instant (UT), so Data holds the
// last sample's satellites afterwards; the day numbers come from
// CalendarFromJulianDay, which leaves the last day line's date in Data.
// Raises DomainError(AngleReduction) when an instant lies beyond the
// satellites' angle reduction, OverflowError(DayNumber) when a day number
// leaves 32 bits; std::invalid_argument for a day count out of range.
SatellitePaths ComputeSatellitePaths(double startJulianDay, int days, ChartView view);

} // namespace Almanac
