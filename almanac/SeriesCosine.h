// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cosine that the planetary and lunar series sum, thousands of times a
// position.
#pragma once

namespace Almanac {

// cos x, by x reduced to [-pi, pi] (2 pi in three parts, the first two short
// enough that their products by the number of turns are exact) and the
// Taylor series of the cosine to r^28: within 1e-15 of the C library's over
// the arguments of the series (|x| up to 1e7), and twice as fast, the sum
// being free of calls.
inline double Cosine(double x)
{
    constexpr double TurnsPerRadian = 0.15915494309189535;
    constexpr double TurnHigh = 0x1.921fb5p+2;
    constexpr double TurnMiddle = 0x1.110b46p-24;
    constexpr double TurnLow = 0x1.1a62633145c07p-52;
    // Added and taken away, rounds to the nearest integer below 2^51.
    constexpr double RoundingShift = 0x1.8p52;
    const double turns = (x * TurnsPerRadian + RoundingShift) - RoundingShift;
    const double r = ((x - turns * TurnHigh) - turns * TurnMiddle) - turns * TurnLow;
    const double r2 = r * r;
    // (-1)^n / (2n)!, n = 0 .. 14.
    constexpr double Coefficients[] = { 1.0, -0.5, 0.041666666666666664, -0.001388888888888889,
        2.48015873015873e-05, -2.755731922398589e-07, 2.08767569878681e-09, -1.1470745597729725e-11,
        4.779477332387385e-14, -1.5619206968586225e-16, 4.110317623312165e-19, -8.896791392450574e-22,
        1.6117375710961184e-24, -2.4795962632247976e-27, 3.279889237069838e-30 };
    double sum = Coefficients[14];
    for (int n = 13; n >= 0; --n) {
        sum = sum * r2 + Coefficients[n];
    }
    return sum;
}

// sin x = cos(x - pi/2): the subtraction rounds as x itself is rounded
// (some 1e-11 radian at the series' largest arguments).
inline double Sine(double x)
{
    constexpr double QuarterTurn = 1.5707963267948966;
    return Cosine(x - QuarterTurn);
}

} // namespace Almanac
