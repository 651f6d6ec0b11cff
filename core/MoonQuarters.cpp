// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MoonQuarters.h"

#include "Angles.h"
#include "LunationElements.h"

namespace Proc {

namespace {

constexpr double FirstQuarterOfLunation = 0.25;
constexpr double LastQuarterOfLunation = 0.75;

// The correction of a quarter's mean time, days, in the order summed. At the
// quarters the Moon's elongation is 90 degrees from the Sun, so the terms
// differ from those of the syzygies: the inequality of the Moon's anomaly is
// half again as large, and the variation no longer vanishes.
constexpr Lunation::Term QuarterTerms[] = {
    { 0.1721, -0.0004, 1, 0, 0 },
    { 0.0021, 0.0, 2, 0, 0 },
    { -0.6280, 0.0, 0, 1, 0 },
    { 0.0089, 0.0, 0, 2, 0 },
    { -0.0004, 0.0, 0, 3, 0 },
    { 0.0079, 0.0, 0, 0, 2 },
    { -0.0119, 0.0, 1, 1, 0 },
    { -0.0047, 0.0, 1, -1, 0 },
    { 0.0003, 0.0, 1, 0, 2 },
    { -0.0004, 0.0, -1, 0, 2 },
    { -0.0006, 0.0, 0, 1, 2 },
    { 0.0021, 0.0, 0, -1, 2 },
    { 0.0003, 0.0, 1, 2, 0 },
    { 0.0004, 0.0, 1, -2, 0 },
    { -0.0003, 0.0, 2, 1, 0 },
};

// The quarter's own term W = 0.0028 - 0.0004 cos M + 0.0003 cos M', days:
// the first quarter comes W after the corrected mean time, the last W
// before it.
constexpr double QuarterTermConstant = 0.0028;
constexpr double QuarterTermInSunAnomaly = -0.0004;
constexpr double QuarterTermInMoonAnomaly = 0.0003;

} // namespace

double QuarterTime(double lunation, Quarter quarter)
{
    const double k = lunation + (quarter == Quarter::First ? FirstQuarterOfLunation : LastQuarterOfLunation);
    const double t = k / Lunation::LunationsPerJulianCentury;
    const TimePowers powers(t);

    const double sun = NormalizeDegrees(Sum(Lunation::SunAnomaly, k, powers));
    const double moon = NormalizeDegrees(Sum(Lunation::MoonAnomaly, k, powers));
    const double latitude = NormalizeDegrees(Sum(Lunation::MoonLatitudeArgument, k, powers));

    const double meanTime = Sum(Lunation::MeanTime, k, powers)
        + Lunation::MeanTimeTermAmplitude * SinDegrees(Sum(Lunation::MeanTimeTermArgument, t, powers));

    // The arguments are formed from the reduced angles without reducing again.
    double correction = 0.0;
    for (const Lunation::Term& term : QuarterTerms) {
        const double argument = (term.sun * sun + term.moon * moon) + term.latitude * latitude;
        correction = correction + (term.coefficient + term.coefficientPerCentury * t) * SinDegrees(argument);
    }
    const double w = (QuarterTermConstant + QuarterTermInSunAnomaly * CosDegrees(sun))
        + QuarterTermInMoonAnomaly * CosDegrees(moon);
    return quarter == Quarter::First ? (meanTime + correction) + w : (meanTime + correction) - w;
}

} // namespace Proc
