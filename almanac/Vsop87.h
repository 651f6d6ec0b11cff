// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Heliocentric positions of the Earth and Jupiter from the planetary theory
// VSOP87 of Bretagnon & Francou (1988), its series truncated (the terms kept
// and what the truncation costs are written at the top of each table in
// tables/).
//
// Every function takes the instant in dynamical time (TT, or TDB: they differ
// by less than 2 ms), as a Julian Day. The positions are geometric: the
// planet where it is at that instant, centre of the Sun to centre of the
// planet, without light time, aberration or the Sun's motion about the solar
// system's barycentre.
//
// Accuracy, measured against the JPL ephemeris DE431: tests/data/README.md.
#pragma once

#include "Vector3.h"

namespace Almanac {

// Spherical coordinates: longitude in [0, 2 pi) and latitude in radians,
// distance from the Sun in au.
struct EclipticSpherical {
    double longitude;
    double latitude;
    double radius;
};

// Referred to the mean ecliptic and the mean equinox of date as the IAU 2006
// precession defines them (the frame of the ephemerides since 2009): VSOP87B
// on the ICRS axes (below), turned by that precession. VSOP87D's own
// ecliptic of date follows an older precession rate, 0.3" a century faster,
// and an equinox 0.08" off the ICRS's: 0.4" off by 2100.
EclipticSpherical EarthEclipticOfDate(double julianDayTT);
EclipticSpherical JupiterEclipticOfDate(double julianDayTT);

// VSOP87B (the dynamical ecliptic and equinox of J2000.0) in rectangular
// coordinates, turned to the equator of J2000.0 by VSOP87's own rotation to
// the FK5 frame, in au: on the ICRS axes within some 0.02".
Vector3 EarthEquatorialJ2000(double julianDayTT);
Vector3 JupiterEquatorialJ2000(double julianDayTT);

// That rotation, published with VSOP87: rectangular coordinates on the
// dynamical ecliptic and equinox of J2000.0 turned to the equator and equinox
// of the FK5 frame at J2000.0 (an obliquity of 23 deg 26' 21.4091", and the
// FK5 equinox 0.099" along the equator from the dynamical one: 0.0908" in
// ecliptic longitude).
Vector3 EquatorialJ2000FromEclipticJ2000(const Vector3& ecliptic);

} // namespace Almanac
