// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A second evaluation of the theory of Jupiter's four great satellites for
// the fuzz targets, written apart from the program's: every angle reduced
// with std::fmod, converted with a conversion of its own, and the phase angle
// from the library's arcsine. A fault anywhere in the program's angle
// arithmetic moves its satellites far from these.
#pragma once

#include "MoonTheory.h"

#include <array>
#include <cmath>
#include <optional>

namespace JupiterTheory {

using MoonTheory::Cos;
using MoonTheory::Reduced;
using MoonTheory::Sin;

struct Satellites {
    std::array<double, 4> angle; // u of I to IV after the periodic terms, reduced
    std::array<double, 4> radius; // r, Jupiter radii
    std::array<double, 4> x; // X = r sin u, Jupiter radii
    double g, h; // the arguments of the terms of III and IV, reduced
};

// The day count less the light time from Jupiter, for a day count from JD
// 2415020.0; with the quantities of the planets that the satellites need.
struct Planets {
    double tau; // days
    double phaseAngle; // psi, degrees
    double jupiterCentre; // B, degrees
};
inline Planets PlanetsAt(double d)
{
    const double v = Reduced(134.63 + 0.00111587 * d);
    const double m = Reduced(358.476 + 0.9856003 * d);
    const double n = Reduced(225.328 + 0.0830853 * d + 0.33 * Sin(v));
    const double j = Reduced(221.647 + 0.9025179 * d - 0.33 * Sin(v));
    const double a = 1.916 * Sin(m) + 0.02 * Sin(2 * m);
    const double b = 5.552 * Sin(n) + 0.167 * Sin(2 * n);
    const double k = j + a - b;
    const double sunDistance = 1.00014 - 0.01672 * Cos(m) - 0.00014 * Cos(2 * m);
    const double jupiterDistance = 5.20867 - 0.25192 * Cos(n) - 0.0061 * Cos(2 * n);
    const double delta = std::sqrt(jupiterDistance * jupiterDistance + sunDistance * sunDistance
        - 2 * jupiterDistance * sunDistance * Cos(k));
    const double psi = std::asin(sunDistance / delta * Sin(k)) / 6.283185307 * 360;
    return { d - delta / 173, psi, b };
}

inline Satellites SatellitesAt(double julianDay)
{
    const Planets p = PlanetsAt(julianDay - 2415020.0);
    constexpr double AtEpoch[] = { 84.5506, 41.5015, 109.977, 176.3586 };
    constexpr double PerDay[] = { 203.405863, 101.2916323, 50.2345169, 21.4879802 };
    constexpr double MeanRadius[] = { 5.9061, 9.3972, 14.9894, 26.3649 };
    constexpr double RadiusTerm[] = { 0.0244, 0.0889, 0.0227, 0.1944 };
    constexpr double AngleTerm[] = { 0.472, 1.073, 0.174, 0.845 };
    Satellites s {};
    std::array<double, 4> u {};
    for (int i = 0; i < 4; ++i)
        u[i] = Reduced(AtEpoch[i] + PerDay[i] * p.tau + p.phaseAngle - p.jupiterCentre);
    s.g = Reduced(187.3 + 50.310674 * p.tau);
    s.h = Reduced(311.1 + 21.569229 * p.tau);
    const std::array<double, 4> argument { 2 * (u[0] - u[1]), 2 * (u[1] - u[2]), s.g, s.h };
    for (int i = 0; i < 4; ++i) {
        s.radius[i] = MeanRadius[i] - RadiusTerm[i] * Cos(argument[i]);
        s.angle[i] = Reduced(u[i] + AngleTerm[i] * Sin(argument[i]));
        s.x[i] = s.radius[i] * Sin(s.angle[i]);
    }
    return s;
}

// The Julian Day near typedJulianDay (within reach days) at which the theory
// gives the arguments g and h of satellites III and IV, to tolerance degrees;
// nothing when no such day is there. A press that hands the theory another
// time scale (the typed instant plus ΔT) is thus found out to the second:
// g turns in 7.16 days, and h tells the turns of g apart.
inline std::optional<double> JulianDayOfArguments(
    double typedJulianDay, double reach, double g, double h, double tolerance)
{
    const double d0 = typedJulianDay - 2415020.0;
    const double tau0 = PlanetsAt(d0).tau;
    constexpr double GPerDay = 50.310674;
    const double shift = std::remainder(g - Reduced(187.3 + GPerDay * tau0), 360.0) / GPerDay;
    const double turn = 360.0 / GPerDay;
    const int turns = static_cast<int>(reach / turn) + 1;
    for (int n = -turns; n <= turns; ++n) {
        const double tau = tau0 + shift + n * turn;
        // The day count whose light-time-corrected count is tau.
        double d = d0 + shift + n * turn;
        for (int i = 0; i < 4; ++i)
            d += tau - PlanetsAt(d).tau;
        const Satellites s = SatellitesAt(d + 2415020.0);
        if (MoonTheory::AngleApart(s.g, g) <= tolerance && MoonTheory::AngleApart(s.h, h) <= tolerance)
            return d + 2415020.0;
    }
    return std::nullopt;
}

} // namespace JupiterTheory
