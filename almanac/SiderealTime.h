// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Greenwich sidereal time: the hour angle of the equinox at Greenwich, which
// turns a right ascension into a place in the observer's sky.
#pragma once

namespace Almanac {

// Greenwich mean sidereal time, IAU 2006 (Capitaine et al. 2003): the Earth
// rotation angle of the UT1 instant plus the accumulated precession in right
// ascension, a polynomial in dynamical time.
//
// Given:  julianDayUT  Julian Day, UT1 (the program takes UT for UT1: they
//                      differ by less than 0.9 s, 0.004 deg of rotation)
//         julianDayTT  the same instant in dynamical time
// Returned:            radians, in [0, 2 pi)
double GreenwichMeanSiderealTime(double julianDayUT, double julianDayTT);

// Greenwich apparent sidereal time: the mean time plus the equation of the
// equinoxes (the nutation in longitude projected on the true equator, and
// its two largest complementary terms), the hour angle of the true equinox.
// Same arguments; radians, in [0, 2 pi).
double GreenwichApparentSiderealTime(double julianDayUT, double julianDayTT);

} // namespace Almanac
