// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ElpMpp02.h"

#include "SeriesCosine.h"
#include "tables/ElpMpp02Tables.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace Almanac {

namespace {

using ElpMpp02Tables::ElpSeries;

// Evaluates the Moon's position from sums of sine terms whose phases are quartics in t, the Julian
// centuries from J2000. Each coordinate nests those sums in a polynomial in t; longitude also
// gains a mean part and precession. The function with latitude starts from the one without it, so
// their longitude and distance agree.
constexpr double J2000 = 2451545.0;
constexpr double DaysPerCentury = 36525.0;
constexpr double RadiansPerArcsecond = std::numbers::pi / (180.0 * 3600.0);

// The general precession in longitude p_A of the IAU 2006 model (Capitaine,
// Wallace & Chapront 2003), arcseconds, coefficients of T to T^5.
constexpr double GeneralPrecession[] = { 5028.796195, 1.1054348, 0.00007964, -0.000023857, -0.0000000383 };

double Polynomial4(const double (&c)[5], double t)
{
    return c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * c[4])));
}

double Sum(const ElpSeries& series, double t)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < series.count; ++i) {
        const auto& term = series.terms[i];
        sum += term.amplitude * Sine(Polynomial4(term.phase, t));
    }
    return sum;
}

// The sum over the powers of T of a coordinate's series, arcseconds.
double Sum(const ElpMpp02Tables::ElpCoordinate& coordinate, double t)
{
    double sum = 0.0;
    // Horner's scheme from the highest power down. Testing alpha before decrementing it lets the
    // unsigned index stop after 0; an empty coordinate gives 0.
    for (std::size_t alpha = coordinate.count; alpha-- > 0;)
        sum = sum * t + Sum(coordinate.powers[alpha], t);
    return sum;
}

} // namespace

MoonGeocentric MoonEclipticOfDate(double julianDayTT)
{
    MoonGeocentric moon = MoonLongitudeDistanceOfDate(julianDayTT);
    moon.latitude
        = Sum(ElpMpp02Tables::Latitude, (julianDayTT - J2000) / DaysPerCentury) * RadiansPerArcsecond;
    return moon;
}

MoonGeocentric MoonLongitudeDistanceOfDate(double julianDayTT)
{
    const double t = (julianDayTT - J2000) / DaysPerCentury;
    const double periodic = Sum(ElpMpp02Tables::Longitude, t); // arcseconds
    double precession = 0.0;
    // The table starts at T^1, so the product follows each addition: c1 and c2 give (c2 t + c1) t,
    // zero at J2000.
    for (std::size_t i = std::size(GeneralPrecession); i-- > 0;)
        precession = (precession + GeneralPrecession[i]) * t;
    const double lambda
        = Polynomial4(ElpMpp02Tables::MeanLongitude, t) + (periodic + precession) * RadiansPerArcsecond;
    constexpr double Turn = 2.0 * std::numbers::pi;
    // Floor also lifts negative angles: -1 gives floor(-0.159) = -1 and becomes 5.283.
    return { lambda - Turn * std::floor(lambda / Turn), Sum(ElpMpp02Tables::Distance, t), 0.0 };
}

} // namespace Almanac
