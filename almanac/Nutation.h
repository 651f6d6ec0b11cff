// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The nutation of the Earth's axis and the mean obliquity of the ecliptic, in
// dynamical time (TT, Julian Day).
#pragma once

namespace Almanac {

// Nutation in longitude (delta psi) and in obliquity (delta epsilon), in
// radians, referred to the ecliptic and equinox of date.
struct Nutation {
    double longitude;
    double obliquity;
};

// The IAU 2000B model (McCarthy & Luzum 2003): the 77 largest luni-solar
// terms of IAU 2000A and a fixed offset in place of the planetary terms.
// Against the full IAU 2000A: within 0.003" over 1900-2100, 0.15" in the
// year 0, 0.30" in -500, 0.56" in -1000.
Nutation NutationAt(double julianDayTT);

// The mean obliquity of the ecliptic of date, IAU 2006 (Capitaine et al.
// 2003), in radians. The true obliquity is this plus the nutation in
// obliquity.
double MeanObliquityOfDate(double julianDayTT);

} // namespace Almanac
