// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Angle functions shared by every astronomical computation.
//
// Angles are carried in degrees everywhere; the platform's trigonometric
// functions work in radians, so each sine or cosine is taken of DegToRad of
// the angle. There is no radians-to-degrees function: a caller that needs
// degrees from an arctangent or from ArcSin converts the result itself.
#pragma once

#include <cmath>

namespace Proc {

// Pi rounded to ten decimals, about 9e-11 below the true value: the constant
// of every degree-to-radian conversion of the computations.
inline constexpr double PiToTenDecimals = 3.1415926535;
inline constexpr double DegreesPerTurn = 360.0;

// The same direction as angle (degrees), in 0..360 with both bounds included:
// an angle already in 0..360 comes back unchanged (so 360 stays 360).
// Otherwise the whole part is reduced through a floating division by 360 and
// the fraction added back, so the result carries a rounding error of some
// 1e-14 degree (370.5 gives a few 1e-14 below 10.5) and a negative angle
// within about 3e-14 of zero gives exactly 360.
// Raises DomainError(AngleReduction) when the floor of angle does not fit a
// signed 32-bit integer (|angle| from about 2^31 degrees on, or NaN).
double NormalizeDegrees(double angle);

// angle (degrees) in radians: divided by 360, doubled, times PiToTenDecimals,
// in that order. DegToRad(180) is PiToTenDecimals exactly.
double DegToRad(double angle);

// Arcsine of the sine value x, in radians, strictly between -pi/2 and pi/2:
// the arctangent of x / sqrt(1 - x^2), with the full-precision arctangent.
// Raises DomainError(ArcSinArgument) unless |x| < 1.
double ArcSin(double x);

// Sine and cosine of an angle in degrees, through DegToRad.
inline double SinDegrees(double angle)
{
    return std::sin(DegToRad(angle));
}
inline double CosDegrees(double angle)
{
    return std::cos(DegToRad(angle));
}

} // namespace Proc
