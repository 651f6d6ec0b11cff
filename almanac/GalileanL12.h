// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Jovicentric positions of Jupiter's four great satellites from the L1.2
// theory of V. Lainey, L. Duriez and A. Vienne (2006), fitted to the
// observations of 1891-2003: for each satellite its mean orbital elements as
// series of periodic terms in time, with Chebyshev polynomials for the longest
// periods, turned into a position in the mean equator and equinox of J2000.
// The series are truncated (tables/GalileanL12Series.cpp says what was kept
// and what that costs: a few km).
#pragma once

#include "Vector3.h"

#include <array>
#include <vector>

namespace Almanac {

// The years the theory holds: its Chebyshev corrections are fitted from
// 28 March 1130 (Julian calendar) to 27 September 2762 (Julian Days in TT).
double L12FirstJulianDay();
double L12LastJulianDay();
bool WithinL12(double julianDayTT);
// The whole years within them, 1131 to 2761: the satellites' paths use the
// theory for days within these years (in TT), the short theory beyond.
inline constexpr int L12PreciseFirstYear = 1131;
inline constexpr int L12PreciseLastYear = 2761;
// 1131 January 1, 0 h (Julian calendar) and 2762 January 1, 0 h
// (Gregorian), Julian Days.
inline constexpr double L12PreciseFirstJulianDay = 2134155.5;
inline constexpr double L12PreciseEndJulianDay = 2729859.5;

// The orbital elements of one satellite: the semi-major axis a (au), the
// mean longitude (radians), k + i h = e exp(i varpi) and
// q + i p = sin(i / 2) exp(i Omega).
struct L12Elements {
    double a, longitude, k, h, q, p;
};

// A satellite's position (au) and velocity (au a day) about Jupiter's centre,
// equator and equinox of J2000.
struct SatelliteState {
    Vector3 position, velocity;
};

// satellite: 0 (Io) .. 3 (Callisto); julianDayTT within the theory's years.
// The theory with the small corrections fitted to JPL's ephemerides of the
// satellites over 1880-2120 (tables/GalileanL12Fit.cpp says how and what
// they leave).
L12Elements L12ElementsAt(int satellite, double julianDayTT);
// The theory alone, as its authors published it (truncated).
L12Elements L12TheoryElementsAt(int satellite, double julianDayTT);
SatelliteState L12StateOf(int satellite, const L12Elements& elements);
inline SatelliteState L12StateAt(int satellite, double julianDayTT)
{
    return L12StateOf(satellite, L12ElementsAt(satellite, julianDayTT));
}

// The elements of the four satellites over a span of days, from the series
// evaluated at even steps (their sines and cosines carried from step to step
// by rotation) and interpolated between: within 0.3 km of the series
// evaluated at the instant itself.
class L12Span {
public:
    // The elements from firstTT to lastTT (Julian Days in TT), within the
    // theory's years.
    L12Span(double firstTT, double lastTT);
    L12Elements ElementsAt(int satellite, double julianDayTT) const;
    SatelliteState StateAt(int satellite, double julianDayTT) const
    {
        return L12StateOf(satellite, ElementsAt(satellite, julianDayTT));
    }

private:
    double first_ = 0;
    int count_ = 0;
    // The periodic parts at each step: a, the longitude less its mean
    // motion, k, h, q, p, for the four satellites.
    std::vector<std::array<double, 24>> nodes_;
};

} // namespace Almanac
