// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The corrections to the L1.2 theory fitted to JPL's ephemerides of the
// Galilean satellites, as GalileanL12Fit.cpp holds them.
#pragma once

#include "GalileanL12Tables.h"

namespace Almanac::GalileanL12Tables {

// The polynomial part of the corrections holds its values at these instants
// before and after them (Julian Days in TT): the years the fit's sample
// covers.
extern const double FitFirstJulianDay, FitLastJulianDay;

struct L12Fit {
    // Added to the mean longitude, radians: c0 + c1 T + c2 T^2 + c3 T^3, T in
    // Julian centuries from J2000 (held within the fit's years).
    double longitude[4];
    // Terms added to the theory's series, in their form (a cosines, the
    // longitude sines, z and zeta cosines and sines).
    L12Series a, longitudeTerms, z, zeta;
};

extern const L12Fit Fits[4];

} // namespace Almanac::GalileanL12Tables
