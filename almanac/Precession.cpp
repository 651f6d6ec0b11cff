// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Precession.h"

#include <cmath>
#include <numbers>

namespace Almanac {

namespace {

constexpr double J2000 = 2451545.0;
constexpr double DaysPerCentury = 36525.0;
constexpr double RadiansPerArcsecond = std::numbers::pi / (180.0 * 3600.0);

} // namespace

Vector3 MeanEclipticOfDateFromIcrs(const Vector3& icrs, double julianDayTT)
{
    const double t = (julianDayTT - J2000) / DaysPerCentury;
    // gamma-bar: the ecliptic of date's node on the ICRS equator, from the
    // ICRS origin; phi-bar: the ecliptic of date's inclination to the ICRS
    // equator; psi-bar: the equinox of date from that node along the
    // ecliptic of date (arcseconds).
    const double gamma = -0.052928
        + (10.556378 + (0.4932044 + (-0.00031238 + (-0.000002788 + 0.0000000260 * t) * t) * t) * t) * t;
    const double phi = 84381.412819
        + (-46.811016 + (0.0511268 + (0.00053289 + (-0.000000440 + -0.0000000176 * t) * t) * t) * t) * t;
    const double psi = -0.041775
        + (5038.481484 + (1.5584175 + (-0.00018522 + (-0.000026452 + -0.0000000148 * t) * t) * t) * t) * t;
    return FrameAboutZ(-psi * RadiansPerArcsecond,
        FrameAboutX(phi * RadiansPerArcsecond, FrameAboutZ(gamma * RadiansPerArcsecond, icrs)));
}

} // namespace Almanac
