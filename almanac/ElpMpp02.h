// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Moon's geocentric longitude, latitude and distance from the lunar solution
// ELP/MPP02 of Chapront & Francou (2003) in its version fitted to JPL's
// DE405, its series truncated (the terms kept and what the truncation costs
// are written at the top of tables/ElpMpp02Moon.cpp).
//
// The instant is dynamical time (TT), as a Julian Day. The position is
// geometric: the Moon where it is at that instant, centre of the Earth to
// centre of the Moon, without light time or aberration.
#pragma once

namespace Almanac {

struct MoonGeocentric {
    // Referred to the mean ecliptic and the mean equinox of date, radians,
    // in [0, 2 pi): the solution's longitude from the fixed departure point
    // of J2000.0 on the moving ecliptic, plus the general precession in
    // longitude of the IAU 2006 model, the precession the Sun's position of
    // date (Vsop87.h) is turned by.
    double longitude;
    double distance; // km, to about a kilometre
    // Above the mean ecliptic of date, radians.
    double latitude;
};

MoonGeocentric MoonEclipticOfDate(double julianDayTT);

// The same longitude and distance, to the last bit, without the latitude's
// series (latitude 0): for the phases, which compare longitudes only.
MoonGeocentric MoonLongitudeDistanceOfDate(double julianDayTT);

} // namespace Almanac
