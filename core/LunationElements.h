// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The mean elements of a phase of the Moon in the lunation number k, counted
// from the new moon of January 1900: shared by the new and full moons and by
// the quarters, which differ only in their periodic corrections.
#pragma once

#include "Polynomial.h"

namespace Proc::Lunation {

// T = k / LunationsPerJulianCentury, in Julian centuries.
inline constexpr double LunationsPerJulianCentury = 1236.85;

// Mean anomalies of the Sun and of the Moon and the Moon's argument of
// latitude at the phase, degrees, linear in k and of second and third order
// in T.
inline constexpr Polynomial SunAnomaly { 359.2242, 29.10535608, -0.0000333, -0.00000347 };
inline constexpr Polynomial MoonAnomaly { 306.0253, 385.81691806, 0.0107306, 0.00001236 };
inline constexpr Polynomial MoonLatitudeArgument { 21.2964, 390.67050646, -0.0016528, -0.00000239 };

// Mean time of the phase, Julian Day in dynamical time, and its term of
// period ~2.7 centuries (argument in degrees, linear in T; amplitude in days).
inline constexpr Polynomial MeanTime { 2415020.75933, 29.53058868, 0.0001178, -0.000000155 };
inline constexpr Polynomial MeanTimeTermArgument { 166.56, 132.87, -0.009173, 0.0 };
inline constexpr double MeanTimeTermAmplitude = 0.00033;

// One periodic term of a correction to the mean time: (coefficient +
// coefficientPerCentury T) days, times the sine of sun M + moon M' +
// latitude F.
struct Term {
    double coefficient;
    double coefficientPerCentury;
    int sun;
    int moon;
    int latitude;
};

} // namespace Proc::Lunation
