// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SiderealTime.h"

#include "Nutation.h"

#include <cmath>

namespace Almanac {

namespace {

constexpr double TwoPi = 6.283185307179586476925287;
constexpr double RadiansPerArcsecond = 4.848136811095359935899141e-6;
constexpr double JulianDayOfJ2000 = 2451545.0; // 2000 January 1, 12 h
constexpr double DaysPerJulianCentury = 36525.0;

double Reduced(double angle)
{
    const double a = std::fmod(angle, TwoPi);
    return a < 0.0 ? a + TwoPi : a;
}

// The Earth rotation angle (IAU 2000), radians: the day's fraction taken
// apart from the count of days keeps the turns out of the product.
double EarthRotationAngle(double julianDayUT)
{
    const double days = julianDayUT - JulianDayOfJ2000;
    const double fraction = std::fmod(julianDayUT, 1.0);
    return Reduced(TwoPi * (fraction + 0.7790572732640 + 0.00273781191135448 * days));
}

} // namespace

double GreenwichMeanSiderealTime(double julianDayUT, double julianDayTT)
{
    const double t = (julianDayTT - JulianDayOfJ2000) / DaysPerJulianCentury;
    const double precession
        = (0.014506
              + (4612.156534 + (1.3915817 + (-0.00000044 + (-0.000029956 + -0.0000000368 * t) * t) * t) * t)
                  * t)
        * RadiansPerArcsecond;
    return Reduced(EarthRotationAngle(julianDayUT) + precession);
}

double GreenwichApparentSiderealTime(double julianDayUT, double julianDayTT)
{
    const Nutation nutation = NutationAt(julianDayTT);
    const double obliquity = MeanObliquityOfDate(julianDayTT);
    // The Moon's ascending node, for the complementary terms (IERS 2003).
    const double t = (julianDayTT - JulianDayOfJ2000) / DaysPerJulianCentury;
    const double node = (450160.398036 - 6962890.5431 * t) * RadiansPerArcsecond;
    const double equation = nutation.longitude * std::cos(obliquity)
        + (0.00264096 * std::sin(node) + 0.00006352 * std::sin(2.0 * node)) * RadiansPerArcsecond;
    return Reduced(GreenwichMeanSiderealTime(julianDayUT, julianDayTT) + equation);
}

} // namespace Almanac
