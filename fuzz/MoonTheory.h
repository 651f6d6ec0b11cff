// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A second evaluation of the Moon's theory for the fuzz targets, written
// apart from the program's: the Sun's and the Moon's mean elements, the
// illuminated fraction and the time of a phase of the mean-lunation method,
// every angle reduced with std::fmod (not the program's reduction) and
// converted with a conversion of its own. A fault anywhere in the program's
// angle arithmetic moves its results far from these.
//
// The theory converts degrees to radians with pi to ten decimals: the same
// constant here, or an unreduced elongation of 10^8 degrees would differ by
// 1e-4 radian.
#pragma once

#include <cmath>

namespace MoonTheory {

inline constexpr double TheoryPi = 3.1415926535;

// An angle in degrees in 0..360 by the floating remainder.
inline double Reduced(double degrees)
{
    const double r = std::fmod(degrees, 360.0);
    return r < 0 ? r + 360.0 : r;
}
inline double Sin(double degrees)
{
    return std::sin(degrees / 360.0 * 2.0 * TheoryPi);
}
inline double Cos(double degrees)
{
    return std::cos(degrees / 360.0 * 2.0 * TheoryPi);
}

// How far apart two angles are around the circle, in degrees (0..180).
inline double AngleApart(double a, double b)
{
    return std::fabs(std::remainder(a - b, 360.0));
}

// Whether an angle reduced by the program lies in 0..360 and points where the
// second evaluation points, within tolerance degrees.
inline bool SameReducedAngle(double program, double second, double tolerance)
{
    return program >= 0 && program <= 360 && AngleApart(program, second) <= tolerance;
}

// The mean elements at T, in Julian centuries from JD 2415020.0, and the
// illuminated fraction they give.
struct Elements {
    double sunAnomaly; // M, corrected by the Moon's long-period term, not reduced
    double moonAnomaly; // M', reduced
    double elongation; // D, not reduced
    double fraction; // k, 0..1
};
inline Elements ElementsAt(double t)
{
    const double t2 = t * t, t3 = t * t * t;
    Elements e {};
    const double sun = Reduced(((358.47583 + 35999.04975 * t) - 0.00015 * t2) - 0.0000033 * t3);
    double moon = ((296.104608 + 477198.8491 * t) + 0.009192 * t2) + 0.0000144 * t3;
    double elongation = ((350.737486 + 445267.1142 * t) - 0.001436 * t2) + 0.0000019 * t3;
    const double node = ((259.183275 - 1934.142 * t) + 0.002078 * t2) + 0.0000022 * t3;
    const double longPeriod = Sin(51.2 + 20.2 * t);
    e.sunAnomaly = sun - 0.001778 * longPeriod;
    moon += 0.000817 * longPeriod;
    elongation += 0.002011 * longPeriod;
    const double great = Sin((346.56 + 132.87 * t) - 0.0091731 * t2);
    moon += 0.003964 * great;
    elongation += 0.003964 * great;
    const double nodeTerm = Sin(node);
    moon += 0.002541 * nodeTerm;
    elongation += 0.001964 * nodeTerm;
    e.moonAnomaly = Reduced(moon);
    e.elongation = elongation;

    const double d = elongation, m = e.sunAnomaly, mm = e.moonAnomaly;
    const double phaseAngle = 180 - d - 6.289 * Sin(mm) + 2.1 * Sin(m) - 1.274 * Sin(2 * d - mm)
        - 0.658 * Sin(2 * d) - 0.214 * Sin(2 * mm) - 0.112 * Sin(d);
    e.fraction = (Cos(Reduced(phaseAngle)) + 1) / 2;
    return e;
}

// The time of the phase of lunation value k (whole: new moon; and a half:
// full moon), as a Julian Day, with the reduced Sun's and Moon's anomalies
// it is computed from.
struct Phase {
    double julianDay;
    double sunAnomaly, moonAnomaly;
};
inline Phase PhaseOf(double k)
{
    const double t = k / 1236.85, t2 = t * t, t3 = t * t * t;
    const double m = Reduced(((359.2242 + 29.10535608 * k) - 0.0000333 * t2) - 0.00000347 * t3);
    const double mm = Reduced(((306.0253 + 385.81691806 * k) + 0.0107306 * t2) + 0.00001236 * t3);
    const double f = Reduced(((21.2964 + 390.67050646 * k) - 0.0016528 * t2) - 0.00000239 * t3);
    const double mean = (((2415020.75933 + 29.53058868 * k) + 0.0001178 * t2) - 0.000000155 * t3)
        + 0.00033 * Sin((166.56 + 132.87 * t) - 0.009173 * t2);
    const double correction = (0.1734 - 0.000393 * t) * Sin(m) + 0.0021 * Sin(2 * m) - 0.4068 * Sin(mm)
        + 0.0161 * Sin(2 * mm) - 0.0004 * Sin(3 * mm) + 0.0104 * Sin(2 * f) - 0.0051 * Sin(m + mm)
        - 0.0074 * Sin(m - mm) + 0.0004 * Sin(2 * f + m) - 0.0004 * Sin(2 * f - m) - 0.0006 * Sin(2 * f + mm)
        + 0.0010 * Sin(2 * f - mm) + 0.0005 * Sin(2 * mm + m);
    return { mean + correction, m, mm };
}

// The lunation value of the given kind (offset 0 for new moons, 0.5 for full
// moons) whose phase comes first on or after the Julian Day, found from the
// mean lunation and stepped until the phase before lies before the day.
inline double FirstLunationFrom(double julianDay, double offset)
{
    double k = std::floor((julianDay - 2415020.75933) / 29.53058868) + offset;
    // The polynomials' squares and cubes move a phase by up to some weeks far
    // from 1900: step to the right lunation.
    while (PhaseOf(k).julianDay < julianDay)
        k += 1;
    while (PhaseOf(k - 1).julianDay >= julianDay)
        k -= 1;
    return k;
}

} // namespace MoonTheory
