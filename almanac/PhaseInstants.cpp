// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhaseInstants.h"

#include "Data.h"
#include "ElpMpp02.h"
#include "Errors.h"
#include "MoonPhase.h"
#include "MoonQuarters.h"
#include "Nutation.h"
#include "Vsop87.h"
#include "tables/ElpMpp02Tables.h"

#include <cmath>
#include <numbers>

namespace Almanac {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Turn = 2.0 * Pi;
constexpr double RadiansPerArcsecond = Pi / (180.0 * 3600.0);
constexpr double SecondsPerDay = 86400.0;
constexpr double DaysPerCentury = 36525.0;
constexpr double J2000 = 2451545.0;

// The light time of the Moon at its mean distance, 385,000.5 km, at the
// speed of light, 299,792.458 km/s; the difference of the true one from it
// (0.09 s at most) is carried by the Moon's mean motion.
constexpr double SpeedOfLight = 299792.458; // km/s
constexpr double MeanMoonDistance = 385000.50972; // km, the constant of the series
constexpr double MeanLightTimeDays = MeanMoonDistance / SpeedOfLight / SecondsPerDay;
// The Moon's mean motion in longitude, radians a day (W1 and p_A).
constexpr double MoonMeanMotion = (8399.68473007193 + 5028.796195 * RadiansPerArcsecond) / DaysPerCentury;
// The Sun's mean motion in longitude, radians a day.
constexpr double SunMeanMotion = 628.307585 / DaysPerCentury;

// The Sun's aberration at one au, arcseconds.
constexpr double AberrationAtOneAu = 20.4898;

// The largest terms of the Moon's longitude whose rates serve Newton's steps;
// those left out change the rate by under 1 %, which each step takes off
// the remaining error a hundred times over.
constexpr std::size_t RateTerms = 12;
constexpr double NewtonTolerance = 2.0 / SecondsPerDay; // days
constexpr int MaxSteps = 12;

double Reduced(double radians)
{
    return radians - Turn * std::floor(radians / Turn);
}

// Into (-pi, pi].
double Centred(double radians)
{
    const double r = Reduced(radians);
    return r > Pi ? r - Turn : r;
}

// The Moon's apparent longitude without the nutation.
double MoonLongitude(double julianDayTT)
{
    const MoonGeocentric moon = MoonLongitudeDistanceOfDate(julianDayTT - MeanLightTimeDays);
    const double lightTimeBeyondMean = (moon.distance - MeanMoonDistance) / SpeedOfLight / SecondsPerDay;
    return moon.longitude - MoonMeanMotion * lightTimeBeyondMean;
}

// The Sun's apparent longitude without the nutation.
double SunLongitude(double julianDayTT)
{
    const EclipticSpherical earth = EarthEclipticOfDate(julianDayTT);
    return earth.longitude + Pi - AberrationAtOneAu * RadiansPerArcsecond / earth.radius;
}

// How fast the Moon's longitude runs ahead of the Sun's, radians a day.
double ElongationRate(double julianDayTT)
{
    const double t = (julianDayTT - J2000) / DaysPerCentury;
    const auto& series = ElpMpp02Tables::Longitude.powers[0];
    double rate = MoonMeanMotion - SunMeanMotion;
    for (std::size_t i = 0; i < RateTerms && i < series.count; ++i) {
        const auto& term = series.terms[i];
        const double* p = term.phase;
        const double phase = p[0] + t * (p[1] + t * (p[2] + t * (p[3] + t * p[4])));
        const double phaseRate = p[1] + t * (2 * p[2] + t * (3 * p[3] + t * 4 * p[4]));
        rate += term.amplitude * RadiansPerArcsecond * std::cos(phase) * phaseRate / DaysPerCentury;
    }
    return rate;
}

} // namespace

double EstimatedPhaseInstant(double lunation, Quarter quarter)
{
    switch (quarter) {
    case Quarter::FirstQuarter:
        return Proc::QuarterTime(lunation, Proc::Quarter::First);
    case Quarter::LastQuarter:
        return Proc::QuarterTime(lunation, Proc::Quarter::Last);
    case Quarter::NewMoon:
    case Quarter::FullMoon:
        break;
    }
    const double sun = Proc::Data.SunMeanAnomaly, moon = Proc::Data.MoonMeanAnomaly;
    const double time = Proc::PhaseTime(quarter == Quarter::NewMoon ? lunation : lunation + 0.5);
    Proc::Data.SunMeanAnomaly = sun;
    Proc::Data.MoonMeanAnomaly = moon;
    return time;
}

double MoonApparentLongitude(double julianDayTT)
{
    return Reduced(MoonLongitude(julianDayTT) + NutationAt(julianDayTT).longitude);
}

double SunApparentLongitude(double julianDayTT)
{
    return Reduced(SunLongitude(julianDayTT) + NutationAt(julianDayTT).longitude);
}

double PhaseInstant(double lunation, Quarter quarter)
{
    const double target = static_cast<int>(quarter) * (Pi / 2);
    double t = EstimatedPhaseInstant(lunation, quarter);
    for (int step = 0; step < MaxSteps; ++step) {
        // The nutation moves both longitudes alike and is left out.
        const double behind = Centred(MoonLongitude(t) - SunLongitude(t) - target);
        const double change = behind / ElongationRate(t);
        t -= change;
        if (std::fabs(change) < NewtonTolerance)
            return t;
        if (!std::isfinite(change))
            break;
    }
    throw Proc::DomainError(Proc::Quantity::LunationSearch);
}

} // namespace Almanac
