// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a phenomenon of Jupiter's satellites can be seen from a place:
// Jupiter high enough above the horizon, the sky dark enough.
#pragma once

#include "ObserverSky.h"

#include <vector>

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

// The skies of a span of instants: the Sun's and Jupiter's apparent places
// evaluated every few days and read in between on cubics, the sidereal time
// at each instant; within 0.001 deg of SkyAt, for a hundredth of the work.
class SkySpan {
public:
    // firstUT, lastUT: the span's first and last instants, Julian Days (UT).
    SkySpan(double firstUT, double lastUT);
    // At an instant of the span (or within a day of it).
    PhenomenonSky SkyAt(double julianDayUT, const ObserverPlace& place) const;

private:
    double deltaT_ = 0;
    double origin_ = 0;
    std::vector<Vector3> sun_, jupiter_;
    std::vector<double> equinox_;
};

// The visibility those two altitudes give.
Visibility VisibilityOf(double jupiterAltitude, double sunAltitude);

} // namespace Almanac
