// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sky of an observer on the Earth: where the Sun and Jupiter stand above
// the horizon of a place, as the eye sees them (topocentric, refracted).
#pragma once

#include "Vector3.h"

namespace Almanac {

// A place on the Earth's surface: geodetic latitude, north positive, from
// -90 to 90, and longitude, east positive, from -180 to 180, both in
// degrees; on the WGS 84 ellipsoid at sea level.
struct ObserverPlace {
    double latitude;
    double longitude;
};

// The atmospheric refraction of a body at true (airless) altitude
// `altitude`, degrees: Saemundsson's formula (Sky & Telescope, 1986) for a
// pressure of 1010 hPa and 10 deg C, the conditions it is written for. A
// body that the refraction would not lift above the horizon (true altitude
// below about -0.58 deg) is not seen, and its light not bent: nothing then.
// Degrees, to be added to the true altitude.
double RefractionOfTrueAltitude(double altitude);

// The direction of the zenith of `place` and the observer's position from
// the Earth's centre, on the axes of the true equator and equinox of date,
// at Greenwich apparent sidereal time `siderealTime` (radians). The position
// is in au.
struct ObserverFrame {
    Vector3 zenith;
    Vector3 position;
};
ObserverFrame ObserverFrameAt(const ObserverPlace& place, double siderealTime);

// The true altitude (degrees, no refraction) of a body at `geocentric` (au,
// true equator and equinox of date) seen from `frame`: its direction from
// the observer (the parallax included) against the horizon.
double TrueAltitude(const Vector3& geocentric, const ObserverFrame& frame);

// A position on the axes of the ICRS turned to the true equator and equinox
// of date: the IAU 2006 precession, then the IAU 2000B nutation.
Vector3 TrueEquatorOfDateFromIcrs(const Vector3& icrs, double julianDayTT);

// The apparent geocentric positions of the Sun and of Jupiter, au, on the
// true equator and equinox of date: light time (the body where the light
// the Earth receives at the instant left it) and the annual aberration
// (the Earth's velocity) applied to VSOP87's geometric positions.
Vector3 ApparentSun(double julianDayTT);
Vector3 ApparentJupiter(double julianDayTT);

// Both at once, the same to the last bit, the Earth and the nutation
// evaluated once for the two.
struct SunAndJupiter {
    Vector3 sun, jupiter;
};
SunAndJupiter ApparentSunAndJupiter(double julianDayTT);

// The apparent altitude of the Sun's and of Jupiter's centre, degrees, at a
// Universal Time instant (Julian Day) seen from `place`: the true
// topocentric altitude plus the refraction.
double SunAltitude(double julianDayUT, const ObserverPlace& place);
double JupiterAltitude(double julianDayUT, const ObserverPlace& place);

} // namespace Almanac
