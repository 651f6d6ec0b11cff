// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GeocentricMoon.h"

#include "ElpMpp02.h"
#include "Nutation.h"

#include <cmath>

namespace Almanac {

namespace {

// The light time at the Moon's mean distance (385,000.5 km at 299,792.458
// km/s), days. The Moon seen from the Earth's centre is where it was when its
// light left it; the aberration of the Earth's motion and that motion during
// the light time cancel, to first order, in a geocentric place. The true
// light time differs from this by 0.09 s at most: 0.05" of the Moon's path.
constexpr double LightTimeDays = 385000.50972 / 299792.458 / 86400.0;

} // namespace

Vector3 GeocentricMoonTrueEquator(double julianDayTT)
{
    const MoonGeocentric moon = MoonEclipticOfDate(julianDayTT - LightTimeDays);
    const Nutation nutation = NutationAt(julianDayTT);
    const double longitude = moon.longitude + nutation.longitude;
    const double obliquity = MeanObliquityOfDate(julianDayTT) + nutation.obliquity;
    const double cosLatitude = std::cos(moon.latitude);
    const Vector3 ecliptic { moon.distance * cosLatitude * std::cos(longitude),
        moon.distance * cosLatitude * std::sin(longitude), moon.distance * std::sin(moon.latitude) };
    const double c = std::cos(obliquity), s = std::sin(obliquity);
    return { ecliptic.x, c * ecliptic.y - s * ecliptic.z, s * ecliptic.y + c * ecliptic.z };
}

} // namespace Almanac
