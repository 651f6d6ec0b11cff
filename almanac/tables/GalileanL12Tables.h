// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The series of the L1.2 theory of the Galilean satellites, as
// GalileanL12Series.cpp holds them.
#pragma once

#include <cstddef>

namespace Almanac::GalileanL12Tables {

// The epoch of the series: 1950 January 1, 0 h TT.
inline constexpr double EpochJulianDay = 2433282.5000000000;
// The years of the Chebyshev corrections, counted from the epoch in Julian
// years of 365.25 days: the theory holds between them.
inline constexpr double FirstYear = -819.72763859485599;
inline constexpr double LastYear = 812.72180699036005;
// From the satellites' frame, near Jupiter's equator, to the mean equator
// and equinox of J2000: the angles psi and I, radians.
inline constexpr double FramePsi = 6.2495018306571497;
inline constexpr double FrameInclination = 0.44509473649766501;

// amplitude x cos(phase + frequency t) or x sin(...), t in days from the
// epoch, frequency in radians a day.
struct L12Term {
    double amplitude, phase, frequency;
};
struct L12Series {
    const L12Term* terms;
    std::size_t count;
};
struct L12Satellite {
    double mu; // G (Jupiter + satellite), au^3 / day^2
    double longitudeAtEpoch, meanMotion; // radians, radians a day
    // a (au, cosines), the mean longitude (radians, sines), z = k + i h and
    // zeta = q + i p (cosines for the real part, sines for the imaginary).
    L12Series a, longitude, z, zeta;
    // The Chebyshev corrections of degree 0 to 8 to L, Re z, Im z, Re zeta,
    // Im zeta.
    double chebyshev[9][5];
};

extern const L12Satellite Satellites[4];

} // namespace Almanac::GalileanL12Tables
