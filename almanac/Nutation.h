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
// terms of IAU 2000A and a fixed offset in place of the planetary terms,
// within 1 mas of the full model from 1900 to 2100.
Nutation NutationAt(double julianDayTT);

// The mean obliquity of the ecliptic of date, IAU 2006 (Capitaine et al.
// 2003), in radians. The true obliquity is this plus the nutation in
// obliquity.
double MeanObliquityOfDate(double julianDayTT);

} // namespace Almanac
