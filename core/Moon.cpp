// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Moon.h"

#include "Angles.h"
#include "Data.h"
#include "Polynomial.h"

namespace Proc {

namespace {
// Mean elements, degrees, in T (Julian centuries from JD 2415020.0).
constexpr Polynomial MoonMeanAnomalyPolynomial { 296.104608, 477198.8491, 0.009192, 0.0000144 };
constexpr Polynomial MoonMeanElongationPolynomial { 350.737486, 445267.1142, -0.001436, 0.0000019 };
// Longitude of the Moon's ascending node.
constexpr Polynomial MoonNodeLongitudePolynomial { 259.183275, -1934.142, 0.002078, 0.0000022 };

// Long-period term: argument (degrees) and its amplitudes (degrees) in the
// Sun's mean anomaly, the Moon's mean anomaly and the elongation.
constexpr Polynomial LongPeriodArgument { 51.2, 20.2, 0.0, 0.0 };
constexpr double LongPeriodInSunAnomaly = -0.001778;
constexpr double LongPeriodInMoonAnomaly = 0.000817;
constexpr double LongPeriodInElongation = 0.002011;

// Great term of Venus: argument (degrees) and its amplitude (degrees).
constexpr Polynomial GreatTermArgument { 346.56, 132.87, -0.0091731, 0.0 };
constexpr double GreatTermAmplitude = 0.003964;

// Term in the longitude of the node (degrees).
constexpr double NodeTermInMoonAnomaly = 0.002541;
constexpr double NodeTermInElongation = 0.001964;
} // namespace

void ComputeMoon()
{
    const double t = Data.JulianCenturies;
    const TimePowers powers(t);
    double moonAnomaly = Sum(MoonMeanAnomalyPolynomial, t, powers);
    double elongation = Sum(MoonMeanElongationPolynomial, t, powers);
    const double node = Sum(MoonNodeLongitudePolynomial, t, powers);

    const double longPeriod = SinDegrees(Sum(LongPeriodArgument, t, powers));
    Data.SunMeanAnomaly = Data.SunMeanAnomaly + LongPeriodInSunAnomaly * longPeriod;
    moonAnomaly = moonAnomaly + LongPeriodInMoonAnomaly * longPeriod;
    elongation = elongation + LongPeriodInElongation * longPeriod;

    const double greatTerm = SinDegrees(Sum(GreatTermArgument, t, powers));
    moonAnomaly = moonAnomaly + GreatTermAmplitude * greatTerm;
    elongation = elongation + GreatTermAmplitude * greatTerm;

    // The node longitude enters its sine unreduced.
    const double nodeTerm = SinDegrees(node);
    moonAnomaly = moonAnomaly + NodeTermInMoonAnomaly * nodeTerm;
    elongation = elongation + NodeTermInElongation * nodeTerm;

    Data.MoonMeanAnomaly = NormalizeDegrees(moonAnomaly);
    Data.MoonMeanElongation = elongation;
}

} // namespace Proc
