// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Vsop87.h"

#include "Precession.h"
#include "SeriesCosine.h"
#include "tables/Vsop87Tables.h"

#include <cmath>
#include <numbers>

// The cosine below rounds by adding and taking away a large number, which
// reassociating arithmetic would undo.
#if defined(__FAST_MATH__)
#error "Vsop87.cpp needs IEEE arithmetic: build it without -ffast-math"
#endif

namespace Almanac {

namespace {

using Vsop87Tables::Vsop87Body;
using Vsop87Tables::Vsop87Coordinate;

constexpr double J2000 = 2451545.0;
constexpr double DaysPerMillennium = 365250.0;

// Horner's scheme in tau: from the highest power down, the running sum is multiplied by tau before
// the next series is added. With three powers it gives (s2 * tau + s1) * tau + s0. A coordinate
// without series gives 0.
double Evaluate(const Vsop87Coordinate& coordinate, double tau)
{
    double sum = 0.0;
    // The index is unsigned, so it is tested before it is decremented: the body sees count - 1
    // down to 0, and the loop ends without relying on a negative value.
    for (std::size_t alpha = coordinate.count; alpha-- > 0;) {
        const auto& series = coordinate.powers[alpha];
        double s = 0.0;
        for (std::size_t i = 0; i < series.count; ++i) {
            const auto& term = series.terms[i];
            s += term.amplitude * Cosine(term.phase + term.frequency * tau);
        }
        sum = sum * tau + s;
    }
    return sum;
}

double OneTurn(double angle)
{
    // fmod keeps the sign of its argument, hence the turn added below: -1 becomes about 5.283.
    const double reduced = std::fmod(angle, 2.0 * std::numbers::pi);
    return reduced < 0.0 ? reduced + 2.0 * std::numbers::pi : reduced;
}

// VSOP87B's ecliptic of J2000.0, rectangular.
Vector3 EclipticJ2000(const Vsop87Body& body, double julianDayTT)
{
    // Millennia, not centuries: Julian Day 2488070.0, a Julian century after J2000, gives tau =
    // 0.1.
    const double tau = (julianDayTT - J2000) / DaysPerMillennium;
    // The longitude may run over many turns here; only its cosine and sine are used.
    const double longitude = Evaluate(body.coordinates[0], tau);
    const double latitude = Evaluate(body.coordinates[1], tau);
    const double radius = Evaluate(body.coordinates[2], tau);
    const double cosLatitude = std::cos(latitude);
    return { radius * cosLatitude * std::cos(longitude), radius * cosLatitude * std::sin(longitude),
        radius * std::sin(latitude) };
}

EclipticSpherical SphericalFromRectangular(const Vector3& p)
{
    // atan2 over the hypotenuse keeps the latitude within a quarter turn either side of zero,
    // without dividing by the radius.
    return { OneTurn(std::atan2(p.y, p.x)), std::atan2(p.z, std::hypot(p.x, p.y)), Norm(p) };
}

} // namespace

Vector3 EquatorialJ2000FromEclipticJ2000(const Vector3& p)
{
    return {
        p.x + 0.000000440360 * p.y - 0.000000190919 * p.z,
        -0.000000479966 * p.x + 0.917482137087 * p.y - 0.397776982902 * p.z,
        0.397776982902 * p.y + 0.917482137087 * p.z,
    };
}

Vector3 EarthEquatorialJ2000(double julianDayTT)
{
    return EquatorialJ2000FromEclipticJ2000(EclipticJ2000(Vsop87Tables::EarthB, julianDayTT));
}

Vector3 JupiterEquatorialJ2000(double julianDayTT)
{
    return EquatorialJ2000FromEclipticJ2000(EclipticJ2000(Vsop87Tables::JupiterB, julianDayTT));
}

EclipticSpherical EarthEclipticOfDate(double julianDayTT)
{
    // The instant serves twice: for the planet's place, and for the date of the ecliptic it is
    // referred to.
    return SphericalFromRectangular(
        MeanEclipticOfDateFromIcrs(EarthEquatorialJ2000(julianDayTT), julianDayTT));
}

EclipticSpherical JupiterEclipticOfDate(double julianDayTT)
{
    return SphericalFromRectangular(
        MeanEclipticOfDateFromIcrs(JupiterEquatorialJ2000(julianDayTT), julianDayTT));
}

} // namespace Almanac
