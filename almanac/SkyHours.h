// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hours of a span when the sky of a place allows Jupiter's phenomena to
// be seen: when the Sun stands below the end of civil twilight, and when
// Jupiter stands above the lowest altitude it is watched at
// (PhenomenonVisibility.h). For a chart to mark them.
#pragma once

#include "ObserverSky.h"
#include "PhenomenonVisibility.h"

#include <vector>

namespace Almanac {

// A part of a span, hours from its start, `from` < `to`.
struct HourSpan {
    double from, to;
    friend bool operator==(const HourSpan&, const HourSpan&) = default;
};

struct SkyHours {
    std::vector<HourSpan> dark; // the Sun at or below SunHighestAltitude
    std::vector<HourSpan> jupiterUp; // Jupiter at or above JupiterLowestAltitude
};

// Every SkyHoursStepMinutes the skies of `place` are read (SkySpan), and an
// edge placed between two readings where the altitude, taken as straight
// between them, meets its threshold. Measured against the full computation
// (SkyAt, edges by bisection) over 29,036 edges of 62-day spans at six
// places from 0 to 64 degrees, 2000-2010: all but 8 within half a minute
// (half a pixel at the chart's three pixels an hour); those 8, at 64 degrees
// where the Sun or Jupiter grazes its threshold for hours, up to 21 minutes.
// The steps are first read SkyHoursCoarseSteps at a time, and those
// between two readings only where the altitude could have crossed its
// threshold in between (see SkyHours.cpp): the edges are the same to the
// last bit as from every step read.
inline constexpr double SkyHoursStepMinutes = 10;
inline constexpr int SkyHoursCoarseSteps = 6;

// The hours from `startUT` (Julian Day, UT) to `hours` later, in order.
SkyHours SkyHoursOf(double startUT, double hours, const ObserverPlace& place);
// The same read from `sky`, a span from startUT to `hours` later (or
// beyond), that a caller reads other skies of the span from as well.
SkyHours SkyHoursOf(const SkySpan& sky, double startUT, double hours, const ObserverPlace& place);

} // namespace Almanac
