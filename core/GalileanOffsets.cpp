// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GalileanOffsets.h"

#include "Angles.h"
#include "GalileanSatellites.h"
#include "JulianDay.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace Proc {

namespace {

// An angle growing linearly with the day count d from JD 2415020.0.
struct DailyMotion {
    double atEpoch; // degrees
    double perDay; // degrees a day
    double At(double days) const { return atEpoch + perDay * days; }
};

// Argument of the long-period term in the motions of the Earth and Jupiter,
// and its amplitude (degrees).
constexpr DailyMotion LongPeriodArgument { 134.63, 0.00111587 };
constexpr double LongPeriodAmplitude = 0.33;
// Mean anomalies of the Earth and of Jupiter, and the difference of their
// mean longitudes.
constexpr DailyMotion EarthMeanAnomaly { 358.476, 0.9856003 };
constexpr DailyMotion JupiterMeanAnomaly { 225.328, 0.0830853 };
constexpr DailyMotion LongitudeDifference { 221.647, 0.9025179 };

// Equations of the centre (degrees) in the sines of the mean anomaly and of
// its double.
constexpr double EarthCentre1 = 1.916;
constexpr double EarthCentre2 = 0.02;
constexpr double JupiterCentre1 = 5.552;
constexpr double JupiterCentre2 = 0.167;

// Radius vectors (astronomical units): mean value, then the amplitudes of the
// cosines of the mean anomaly and of its double.
constexpr double EarthMeanDistance = 1.00014;
constexpr double EarthDistance1 = 0.01672;
constexpr double EarthDistance2 = 0.00014;
constexpr double JupiterMeanDistance = 5.20867;
constexpr double JupiterDistance1 = 0.25192;
constexpr double JupiterDistance2 = 0.0061;

// The full turn in radians to nine decimals, for the phase angle in degrees.
constexpr double RadiansPerTurn = 6.283185307;
// Light crosses 173 astronomical units a day.
constexpr double AstronomicalUnitsPerLightDay = 173.0;

// Angles of satellites I..IV from inferior conjunction, before the phase
// angle and Jupiter's equation of the centre are applied.
constexpr DailyMotion SatelliteMotions[] = {
    { 84.5506, 203.405863 },
    { 41.5015, 101.2916323 },
    { 109.977, 50.2345169 },
    { 176.3586, 21.4879802 },
};

// Arguments of the periodic terms of III and IV.
constexpr DailyMotion Satellite3Argument { 187.3, 50.310674 };
constexpr DailyMotion Satellite4Argument { 311.1, 21.569229 };

// Periodic term of each satellite: distance = meanRadius - radiusTerm cos a,
// angle correction = angleTerm sin a (Jupiter radii and degrees). The
// argument a is 2(u1 - u2) for I, 2(u2 - u3) for II, G for III, H for IV.
struct SatelliteTerm {
    double meanRadius;
    double radiusTerm;
    double angleTerm;
};
constexpr SatelliteTerm SatelliteTerms[] = {
    { 5.9061, 0.0244, 0.472 },
    { 9.3972, 0.0889, 1.073 },
    { 14.9894, 0.0227, 0.174 },
    { 26.3649, 0.1944, 0.845 },
};
static_assert(
    std::all_of(std::begin(SatelliteTerms), std::end(SatelliteTerms),
        [](const SatelliteTerm& t) { return t.meanRadius + t.radiusTerm <= LargestSatelliteRadius; }),
    "a satellite reaches beyond the largest radius the chart makes room for");

// Jupiter's heliocentric longitude is its mean anomaly with its equation of
// the centre, plus the longitude of its perihelion: 14.33 degrees at JD
// 2451545.0, advancing 0.0000057 degree a day.
constexpr double PerihelionAtJ2000 = 14.33;
constexpr double PerihelionPerDay = 0.0000057;
constexpr double DaysFrom1900ToJ2000 = 36525.0;
// The declination of the Sun seen from Jupiter, over Jupiter's equator:
// 3.12 sin(lambda + 42.8) degrees; the Earth's differs from it by the
// parallax of the Earth's orbit, in the phase angle and in the distances.
constexpr double SunDeclinationAmplitude = 3.12;
constexpr double SunDeclinationPhase = 42.8;
constexpr double PhaseAngleTerm = 2.22;
constexpr double PhaseAnglePhase = 22.0;
constexpr double DistanceTerm = 1.30;
constexpr double DistancePhase = -100.5;

constexpr std::size_t SatelliteCount = 4;

// The Earth's view: the corrected angles, X and Y, from the angles before
// the periodic corrections, the corrections and the radii; the sines and
// cosines of the corrected angles, for the Sun's view.
void PlaceSeenFromEarth(SatelliteOffsets& seen, const double (&angles)[SatelliteCount],
    const double (&corrections)[SatelliteCount], const double (&radii)[SatelliteCount],
    double (&sines)[SatelliteCount], double (&cosines)[SatelliteCount])
{
    const double sinDeclination = SinDegrees(seen.declination);
    for (std::size_t i = 0; i < SatelliteCount; ++i) {
        seen.radius[i] = radii[i];
        seen.angle[i] = NormalizeDegrees(angles[i] + corrections[i]);
        sines[i] = SinDegrees(seen.angle[i]);
        cosines[i] = CosDegrees(seen.angle[i]);
        seen.x[i] = radii[i] * sines[i];
        seen.y[i] = -radii[i] * cosines[i] * sinDeclination;
    }
}

// The Sun's view: the same angles less the phase angle, turned with its sine
// and cosine rather than evaluated again.
void PlaceSeenFromSun(SatelliteOffsets& seen, const SatelliteOffsets& fromEarth, double phaseAngle,
    const double (&sines)[SatelliteCount], const double (&cosines)[SatelliteCount])
{
    const double sinDeclination = SinDegrees(seen.declination);
    const double sinPhase = SinDegrees(phaseAngle), cosPhase = CosDegrees(phaseAngle);
    for (std::size_t i = 0; i < SatelliteCount; ++i) {
        const double r = fromEarth.radius[i];
        seen.radius[i] = r;
        seen.angle[i] = NormalizeDegrees(fromEarth.angle[i] - phaseAngle);
        seen.x[i] = r * (sines[i] * cosPhase - cosines[i] * sinPhase);
        seen.y[i] = -r * (cosines[i] * cosPhase + sines[i] * sinPhase) * sinDeclination;
    }
}

} // namespace

GalileanOffsets ComputeGalileanOffsets(double jd)
{
    const double d = jd - JulianDayOf1900Jan0Noon;

    // Earth and Jupiter in their orbits.
    const double v = NormalizeDegrees(LongPeriodArgument.At(d));
    const double earthAnomaly = NormalizeDegrees(EarthMeanAnomaly.At(d));
    const double jupiterAnomaly
        = NormalizeDegrees(JupiterMeanAnomaly.At(d) + LongPeriodAmplitude * SinDegrees(v));
    const double longitudes
        = NormalizeDegrees(LongitudeDifference.At(d) - LongPeriodAmplitude * SinDegrees(v));
    const double earthCentre
        = EarthCentre1 * SinDegrees(earthAnomaly) + EarthCentre2 * SinDegrees(earthAnomaly + earthAnomaly);
    const double jupiterCentre = JupiterCentre1 * SinDegrees(jupiterAnomaly)
        + JupiterCentre2 * SinDegrees(jupiterAnomaly + jupiterAnomaly);
    // Angle at the Sun between the Earth and Jupiter; it only enters sines
    // and cosines and is not reduced.
    const double sunAngle = (longitudes + earthCentre) - jupiterCentre;

    const double earthDistance = (EarthMeanDistance - EarthDistance1 * CosDegrees(earthAnomaly))
        - EarthDistance2 * CosDegrees(earthAnomaly + earthAnomaly);
    const double jupiterDistance = (JupiterMeanDistance - JupiterDistance1 * CosDegrees(jupiterAnomaly))
        - JupiterDistance2 * CosDegrees(jupiterAnomaly + jupiterAnomaly);
    const double earthJupiter = std::sqrt((std::pow(jupiterDistance, 2) + std::pow(earthDistance, 2))
        - 2 * jupiterDistance * earthDistance * CosDegrees(sunAngle));
    // Phase angle at Jupiter, degrees, not reduced (it may be negative).
    const double phaseAngle
        = ArcSin((earthDistance / earthJupiter) * SinDegrees(sunAngle)) / RadiansPerTurn * DegreesPerTurn;
    // The satellites are seen as they were one light time earlier; so are
    // their shadows on the planet and their eclipses.
    const double tau = d - earthJupiter / AstronomicalUnitsPerLightDay;

    // Seen from the Sun, the same angles without the phase angle (reduced
    // from values within a few degrees of 0..360, they never fail where the
    // Earth's do not).
    double fromEarth[SatelliteCount];
    for (std::size_t i = 0; i < SatelliteCount; ++i)
        fromEarth[i] = NormalizeDegrees(((SatelliteMotions[i].At(tau) + phaseAngle) - jupiterCentre));
    GalileanOffsets offsets;
    offsets.phaseAngle = phaseAngle;
    const double g = NormalizeDegrees(Satellite3Argument.At(tau));
    offsets.satellite3MeanAnomaly = g;
    const double h = NormalizeDegrees(Satellite4Argument.At(tau));
    offsets.satellite4MeanAnomaly = h;

    // Mutual perturbations of I and II, and the terms of III and IV, all from
    // the uncorrected angles; the phase angle cancels in the differences, so
    // both viewpoints share them.
    const double arguments[SatelliteCount]
        = { (fromEarth[0] - fromEarth[1]) * 2, (fromEarth[1] - fromEarth[2]) * 2, g, h };
    double radii[SatelliteCount], corrections[SatelliteCount];
    for (std::size_t i = 0; i < SatelliteCount; ++i) {
        radii[i] = SatelliteTerms[i].meanRadius - SatelliteTerms[i].radiusTerm * CosDegrees(arguments[i]);
        corrections[i] = SatelliteTerms[i].angleTerm * SinDegrees(arguments[i]);
    }

    // Jupiter's equator is tilted 3.1 degrees to its orbit: the Sun and the
    // Earth see the satellites' orbits nearly edge on, from a little above or
    // below.
    const double longitude
        = jupiterAnomaly + jupiterCentre + PerihelionAtJ2000 + PerihelionPerDay * (d - DaysFrom1900ToJ2000);
    offsets.fromSun.declination = SunDeclinationAmplitude * SinDegrees(longitude + SunDeclinationPhase);
    offsets.fromEarth.declination = offsets.fromSun.declination
        - PhaseAngleTerm * SinDegrees(phaseAngle) * CosDegrees(longitude + PhaseAnglePhase)
        - DistanceTerm * ((jupiterDistance - earthJupiter) / earthJupiter)
            * SinDegrees(longitude + DistancePhase);

    double sines[SatelliteCount], cosines[SatelliteCount];
    PlaceSeenFromEarth(offsets.fromEarth, fromEarth, corrections, radii, sines, cosines);
    PlaceSeenFromSun(offsets.fromSun, offsets.fromEarth, phaseAngle, sines, cosines);
    return offsets;
}

bool InsideJupiterOutline(double x, double y)
{
    const double across = y / JupiterPolarRatio;
    return x * x + across * across < 1.0;
}

} // namespace Proc
