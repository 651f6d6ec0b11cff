// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A published worked example of VSOP87, and the longitudes' range.
#include "Vsop87.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Almanac;

namespace {

constexpr double ArcsecondsPerRadian = 180.0 * 3600.0 / std::numbers::pi;
constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

} // namespace

// Meeus, Astronomical Algorithms (1998), example 25.b: the Earth on 1992
// October 13.0 TD from VSOP87D, L = 19.907372 deg, B = -0.644"
// (-0.00000312 rad), R = 0.99760775 au. Meeus sums a shorter truncation than
// ours (64 terms in L0): it is 0.27" from the full series in L, 0.10" in B
// and 7.7e-7 au in R on that date; and our equinox of date, the IAU 2006
// one, is 0.06" from VSOP87D's then.
TEST(Vsop87, MeeusExampleOfTheSun)
{
    const EclipticSpherical earth = EarthEclipticOfDate(2448908.5);
    EXPECT_NEAR(earth.longitude * DegreesPerRadian, 19.907372, 0.4 / 3600.0);
    EXPECT_NEAR(earth.latitude * ArcsecondsPerRadian, -0.644, 0.15);
    EXPECT_NEAR(earth.radius, 0.99760775, 1e-6);
}

// The longitude always in [0, 2 pi), the radius near 1 au and 5.2 au.
TEST(Vsop87, LongitudeReducedToOneTurn)
{
    for (double jd = 1e6; jd < 4e6; jd += 12345.678) {
        for (const EclipticSpherical p : { EarthEclipticOfDate(jd), JupiterEclipticOfDate(jd) }) {
            EXPECT_GE(p.longitude, 0.0);
            EXPECT_LT(p.longitude, 2.0 * std::numbers::pi);
        }
        EXPECT_NEAR(EarthEclipticOfDate(jd).radius, 1.0, 0.02);
        EXPECT_NEAR(JupiterEclipticOfDate(jd).radius, 5.2, 0.3);
    }
}
