// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The truncated VSOP87 series, written by make_vsop87_tables.js beside them.
//
// A coordinate (longitude, latitude or radius) is the sum over the powers
// alpha = 0, 1, ... of tau^alpha times a series of terms A cos(B + C tau),
// tau in Julian millennia from J2000.0 in dynamical time.
#pragma once

#include <cstddef>

namespace Almanac::Vsop87Tables {

struct Vsop87Term {
    double amplitude;
    double phase;
    double frequency;
};

// The terms of one power of tau.
struct Vsop87Series {
    const Vsop87Term* terms;
    std::size_t count;
};

// The series of one coordinate, by increasing power of tau.
struct Vsop87Coordinate {
    const Vsop87Series* powers;
    std::size_t count;
};

// Longitude, latitude, radius.
struct Vsop87Body {
    Vsop87Coordinate coordinates[3];
};

// VSOP87B: heliocentric spherical, dynamical ecliptic and equinox of J2000.0.
extern const Vsop87Body EarthB;
extern const Vsop87Body JupiterB;

} // namespace Almanac::Vsop87Tables
