// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GeocentricMoon.h"

#include "Nutation.h"

#include <cmath>

namespace Almanac {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double RadiansPerDegree = Pi / 180.0;
constexpr double JulianDayOfJ2000 = 2451545.0;
constexpr double DaysPerJulianCentury = 36525.0;

// A periodic term of the Moon's main problem: multiples of the mean
// elongation D, the Sun's mean anomaly M, the Moon's mean anomaly M' and
// its argument of latitude F, and the coefficient.
struct Term {
    int d, m, mp, f;
    double coefficient;
};

// The largest terms of the lunar theory ELP-2000/82 as Meeus (Astronomical
// Algorithms, 2nd ed., tables 47.A and 47.B) prints them: longitude and
// latitude in 1e-6 degree, distance in 1e-3 km (cosines).
constexpr Term LongitudeTerms[] = {
    { 0, 0, 1, 0, 6288774 },
    { 2, 0, -1, 0, 1274027 },
    { 2, 0, 0, 0, 658314 },
    { 0, 0, 2, 0, 213618 },
    { 0, 1, 0, 0, -185116 },
    { 0, 0, 0, 2, -114332 },
    { 2, 0, -2, 0, 58793 },
    { 2, -1, -1, 0, 57066 },
    { 2, 0, 1, 0, 53322 },
    { 2, -1, 0, 0, 45758 },
    { 0, 1, -1, 0, -40923 },
    { 1, 0, 0, 0, -34720 },
    { 0, 1, 1, 0, -30383 },
    { 2, 0, 0, -2, 15327 },
    { 0, 0, 1, 2, -12528 },
    { 0, 0, 1, -2, 10980 },
    { 4, 0, -1, 0, 10675 },
    { 0, 0, 3, 0, 10034 },
    { 4, 0, -2, 0, 8548 },
    { 2, 1, -1, 0, -7888 },
    { 2, 1, 0, 0, -6766 },
    { 1, 0, -1, 0, -5163 },
    { 1, 1, 0, 0, 4987 },
    { 2, -1, 1, 0, 4036 },
};
constexpr Term DistanceTerms[] = {
    { 0, 0, 1, 0, -20905355 },
    { 2, 0, -1, 0, -3699111 },
    { 2, 0, 0, 0, -2955968 },
    { 0, 0, 2, 0, -569925 },
    { 0, 1, 0, 0, 48888 },
    { 0, 0, 0, 2, -3149 },
    { 2, 0, -2, 0, 246158 },
    { 2, -1, -1, 0, -152138 },
    { 2, 0, 1, 0, -170733 },
    { 2, -1, 0, 0, -204586 },
    { 0, 1, -1, 0, -129620 },
    { 1, 0, 0, 0, 108743 },
    { 0, 1, 1, 0, 104755 },
    { 2, 0, 0, -2, 10321 },
    { 4, 0, -1, 0, -34782 },
    { 0, 0, 3, 0, -23210 },
    { 4, 0, -2, 0, -21636 },
    { 2, 1, -1, 0, 24208 },
    { 2, 1, 0, 0, 30824 },
    { 1, 0, -1, 0, -8379 },
    { 1, 1, 0, 0, -16675 },
    { 2, -1, 1, 0, -12831 },
};
constexpr Term LatitudeTerms[] = {
    { 0, 0, 0, 1, 5128122 },
    { 0, 0, 1, 1, 280602 },
    { 0, 0, 1, -1, 277693 },
    { 2, 0, 0, -1, 173237 },
    { 2, 0, -1, 1, 55413 },
    { 2, 0, -1, -1, 46271 },
    { 2, 0, 0, 1, 32573 },
    { 0, 0, 2, 1, 17198 },
    { 2, 0, 1, -1, 9266 },
    { 0, 0, 2, -1, 8822 },
    { 2, -1, 0, -1, 8216 },
    { 2, 0, -2, -1, 4324 },
};

double Degrees(double a0, double a1, double a2, double a3, double a4, double t)
{
    return (a0 + (a1 + (a2 + (a3 + a4 * t) * t) * t) * t) * RadiansPerDegree;
}

} // namespace

Vector3 GeocentricMoonTrueEquator(double julianDayTT)
{
    const double t = (julianDayTT - JulianDayOfJ2000) / DaysPerJulianCentury;
    const double meanLongitude
        = Degrees(218.3164477, 481267.88123421, -0.0015786, 1.0 / 538841, -1.0 / 65194000, t);
    const double d = Degrees(297.8501921, 445267.1114034, -0.0018819, 1.0 / 545868, -1.0 / 113065000, t);
    const double m = Degrees(357.5291092, 35999.0502909, -0.0001536, 1.0 / 24490000, 0.0, t);
    const double mp = Degrees(134.9633964, 477198.8675055, 0.0087414, 1.0 / 69699, -1.0 / 14712000, t);
    const double f = Degrees(93.2720950, 483202.0175233, -0.0036539, -1.0 / 3526000, 1.0 / 863310000, t);
    // The eccentricity of the Earth's orbit shrinks the terms in M.
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t * t;
    auto sum = [&](const auto& terms, bool cosine) {
        double total = 0.0;
        for (const Term& term : terms) {
            const double argument = term.d * d + term.m * m + term.mp * mp + term.f * f;
            const double scale = term.m == 0 ? 1.0 : (std::abs(term.m) == 1 ? e : e * e);
            total += term.coefficient * scale * (cosine ? std::cos(argument) : std::sin(argument));
        }
        return total;
    };
    const Nutation nutation = NutationAt(julianDayTT);
    const double longitude
        = meanLongitude + sum(LongitudeTerms, false) * 1e-6 * RadiansPerDegree + nutation.longitude;
    const double latitude = sum(LatitudeTerms, false) * 1e-6 * RadiansPerDegree;
    const double distance = 385000.56 + sum(DistanceTerms, true) * 1e-3;
    const double obliquity = MeanObliquityOfDate(julianDayTT) + nutation.obliquity;
    const Vector3 ecliptic { distance * std::cos(latitude) * std::cos(longitude),
        distance * std::cos(latitude) * std::sin(longitude), distance * std::sin(latitude) };
    const double c = std::cos(obliquity), s = std::sin(obliquity);
    return { ecliptic.x, c * ecliptic.y - s * ecliptic.z, s * ecliptic.y + c * ecliptic.z };
}

} // namespace Almanac
