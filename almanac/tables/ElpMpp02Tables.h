// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The truncated ELP/MPP02 series of the Moon, written by
// make_elp_mpp02_tables.js beside them.
//
// The longitude is W1(T), a polynomial, plus the sum over the powers
// alpha = 0, 1, ... of T^alpha times a series of terms A sin(phi(T)); the
// latitude the same sum without the polynomial; the distance a series of
// power 0 alone. T in Julian centuries from J2000.0 in
// dynamical time.
#pragma once

#include <cstddef>

namespace Almanac::ElpMpp02Tables {

struct ElpTerm {
    double amplitude; // arcseconds (longitude) or km (distance)
    double phase[5]; // radians: p0 + p1 T + p2 T^2 + p3 T^3 + p4 T^4
};

// The terms of one power of T.
struct ElpSeries {
    const ElpTerm* terms;
    std::size_t count;
};

// The series of one coordinate, by increasing power of T.
struct ElpCoordinate {
    const ElpSeries* powers;
    std::size_t count;
};

// W1, the Moon's mean longitude referred to the mean ecliptic of date and
// the fixed departure point of J2000.0, radians, coefficients of T^0 to T^4.
extern const double MeanLongitude[5];
extern const ElpCoordinate Longitude;
extern const ElpCoordinate Latitude;
extern const ElpSeries Distance;

} // namespace Almanac::ElpMpp02Tables
