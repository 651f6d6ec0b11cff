// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hours of a span when the sky of a place allows Jupiter's phenomena to
// be seen: when the Sun stands below the end of civil twilight, and when
// Jupiter stands above the lowest altitude it is watched at
// (PhenomenonVisibility.h). For a chart to mark them.
#pragma once

#include "ObserverSky.h"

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

// Every SkyHoursStep the skies of `place` are read (SkySpan), and an edge
// placed between two readings where the altitude, taken as straight
// between them, meets its threshold: within half a minute of the true edge
// (an altitude changes by at most 0.25 degree a minute), half a pixel at the
// chart's three pixels an hour.
inline constexpr double SkyHoursStepMinutes = 10;

// The hours from `startUT` (Julian Day, UT) to `hours` later, in order.
SkyHours SkyHoursOf(double startUT, double hours, const ObserverPlace& place);

} // namespace Almanac
