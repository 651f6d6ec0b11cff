// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a phenomenon of Jupiter's satellites can be seen from a place:
// Jupiter high enough above the horizon, the sky dark enough.
#pragma once

#include "ObserverSky.h"

namespace Almanac {

// Jupiter must stand at least this high (apparent altitude, degrees): below
// it the planet is lost in the haze and the turbulence of the horizon.
inline constexpr double JupiterLowestAltitude = 5.0;
// The Sun must stand at most this high (degrees): the end of civil twilight,
// when Jupiter and its satellites show in a telescope.
inline constexpr double SunHighestAltitude = -6.0;

enum class Visibility {
    Visible,
    JupiterSet, // Jupiter below JupiterLowestAltitude (whatever the Sun)
    Daylight, // Jupiter up, the Sun above SunHighestAltitude
};

struct PhenomenonSky {
    double jupiterAltitude; // apparent, degrees
    double sunAltitude; // apparent, degrees
    Visibility visibility;
};

// The sky of `place` at a Universal Time instant (Julian Day).
PhenomenonSky SkyAt(double julianDayUT, const ObserverPlace& place);

// The visibility those two altitudes give.
Visibility VisibilityOf(double jupiterAltitude, double sunAltitude);

} // namespace Almanac
