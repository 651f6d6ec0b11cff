// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MoonPhase.h"

#include "Angles.h"
#include "Data.h"
#include "Errors.h"
#include "LunationElements.h"

#include <cmath>

namespace Proc {

namespace {

// Coefficients of the phase angle (degrees) in the sines of M', M, 2D - M',
// 2D, 2M' and D.
constexpr double PhaseAngleAtConjunction = 180.0;
constexpr double PhaseInMoonAnomaly = 6.289;
constexpr double PhaseInSunAnomaly = 2.1;
constexpr double PhaseInEvection = 1.274;
constexpr double PhaseInVariation = 0.658;
constexpr double PhaseInDoubleMoonAnomaly = 0.214;
constexpr double PhaseInElongation = 0.112;

// Illuminated fraction of the disc from the mean elements (degrees).
double IlluminatedFractionOf(double elongation, double sunAnomaly, double moonAnomaly)
{
    const double s1 = SinDegrees(moonAnomaly);
    const double s2 = SinDegrees(sunAnomaly);
    const double s3 = SinDegrees(2 * elongation - moonAnomaly);
    const double s4 = SinDegrees(2 * elongation);
    const double s5 = SinDegrees(2 * moonAnomaly);
    const double s6 = SinDegrees(elongation);
    const double phaseAngle = PhaseAngleAtConjunction - elongation - PhaseInMoonAnomaly * s1
        + PhaseInSunAnomaly * s2 - PhaseInEvection * s3 - PhaseInVariation * s4
        - PhaseInDoubleMoonAnomaly * s5 - PhaseInElongation * s6;
    return (CosDegrees(NormalizeDegrees(phaseAngle)) + 1) / 2;
}

// Lunation numbers counted from the new moon of January 1900.
constexpr double LunationEpochYear = 1900.0;
constexpr double DaysPerYearOfEstimate = 365.0; // every year, leap or not
constexpr double LunationsPerYear = 12.3685;
constexpr double HalfLunation = 0.5;

// In the order they are summed.
constexpr Lunation::Term PhaseTerms[] = {
    { 0.1734, -0.000393, 1, 0, 0 },
    { 0.0021, 0.0, 2, 0, 0 },
    { -0.4068, 0.0, 0, 1, 0 },
    { 0.0161, 0.0, 0, 2, 0 },
    { -0.0004, 0.0, 0, 3, 0 },
    { 0.0104, 0.0, 0, 0, 2 },
    { -0.0051, 0.0, 1, 1, 0 },
    { -0.0074, 0.0, 1, -1, 0 },
    { 0.0004, 0.0, 1, 0, 2 },
    { -0.0004, 0.0, -1, 0, 2 },
    { -0.0006, 0.0, 0, 1, 2 },
    { 0.0010, 0.0, 0, -1, 2 },
    { 0.0005, 0.0, 1, 2, 0 },
};

// The estimate of the lunation number drifts away from the date far from
// 1900 (a 365-day year and the mean month of 1900): for the dates that 16-bit
// day, month and year fields make, it stays within 32 lunations of the phase
// sought (within 8 for the days of the years -32768..32767).
constexpr int MaxLunationSteps = 64;

// The first phase of lunation value k + n (n a whole number, of either sign)
// that does not lie before the date, given the time of k's: the search steps
// forward while the phase lies before the date, otherwise back while the
// phase a lunation earlier does not. Near 1900 it takes at most one step,
// either way: the estimate can round past a phase still to come on the date
// itself (mostly a full moon later that day), which the step back finds.
double NextPhaseFrom(double phase, double k, double dateJulianDay)
{
    int steps = 0;
    const auto step = [&steps] {
        if (++steps > MaxLunationSteps)
            throw DomainError(Quantity::LunationSearch);
    };
    if (phase < dateJulianDay) {
        do {
            step();
            k = k + 1;
            phase = PhaseTime(k);
        } while (phase < dateJulianDay);
        return phase;
    }
    for (double earlier = PhaseTime(k - 1); !(earlier < dateJulianDay); earlier = PhaseTime(k - 1)) {
        step();
        k = k - 1;
        phase = earlier;
    }
    return phase;
}

} // namespace

double PhaseTime(double k)
{
    const double t = k / Lunation::LunationsPerJulianCentury;
    const TimePowers powers(t);

    const double sun = NormalizeDegrees(Sum(Lunation::SunAnomaly, k, powers));
    Data.SunMeanAnomaly = sun;
    const double moon = NormalizeDegrees(Sum(Lunation::MoonAnomaly, k, powers));
    Data.MoonMeanAnomaly = moon;
    const double latitude = NormalizeDegrees(Sum(Lunation::MoonLatitudeArgument, k, powers));

    const double meanTime = Sum(Lunation::MeanTime, k, powers)
        + Lunation::MeanTimeTermAmplitude * SinDegrees(Sum(Lunation::MeanTimeTermArgument, t, powers));

    // The arguments are formed from the reduced angles without reducing again.
    double correction = 0.0;
    for (const Lunation::Term& term : PhaseTerms) {
        const double argument = (term.sun * sun + term.moon * moon) + term.latitude * latitude;
        correction = correction + (term.coefficient + term.coefficientPerCentury * t) * SinDegrees(argument);
    }
    return meanTime + correction;
}

void ComputeMoonPhase(std::int16_t year, double dateJulianDay, double yearStartJulianDay)
{
    // The fraction needs the Sun and Moon values before the search below
    // overwrites them.
    Data.IlluminatedFraction
        = IlluminatedFractionOf(Data.MoonMeanElongation, Data.SunMeanAnomaly, Data.MoonMeanAnomaly);

    // Estimated lunation number of the date, rounded to the nearest new moon.
    const double fractionalYear = year + (dateJulianDay - yearStartJulianDay) / DaysPerYearOfEstimate;
    const double estimate = (fractionalYear - LunationEpochYear) * LunationsPerYear;
    const double whole = std::floor(estimate);
    const double newMoonLunation = estimate - whole > HalfLunation ? whole + 1 : whole;
    const double fullMoonLunation = newMoonLunation + HalfLunation;

    Data.NewMoonJulianDay = PhaseTime(newMoonLunation);
    Data.FullMoonJulianDay = PhaseTime(fullMoonLunation);
    Data.NewMoonJulianDay = NextPhaseFrom(*Data.NewMoonJulianDay, newMoonLunation, dateJulianDay);
    Data.FullMoonJulianDay = NextPhaseFrom(Data.FullMoonJulianDay, fullMoonLunation, dateJulianDay);
    Data.NewMoonFirst
        = (*Data.NewMoonJulianDay - dateJulianDay) < (Data.FullMoonJulianDay - dateJulianDay) ? 1 : 0;
}

} // namespace Proc
