// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The nutation and the mean obliquity against ERFA's implementations of the
// same models (IAU 2000B, IAU 2006), from the year -4000 to +8000.
#include "Nutation.h"

#include <gtest/gtest.h>

#include <erfa.h>

#include <cmath>
#include <numbers>

using namespace Almanac;

namespace {

constexpr double ArcsecondsPerRadian = 180.0 * 3600.0 / std::numbers::pi;
// The same series summed in another order and with arguments reduced
// otherwise: a few microarcseconds at most.
constexpr double ToleranceArcseconds = 1e-5;

// Instants from the year -4000 to +8000 (every 911.3 days, so that the
// nutation's periods are all sampled at many phases), and every 1.7 days
// over 1990-2010.
template <typename Check> void ForEachInstant(Check check)
{
    for (double jd = 260000.0; jd < 4645000.0; jd += 911.3)
        check(jd);
    for (double jd = 2447892.5; jd < 2455197.5; jd += 1.7)
        check(jd);
}

} // namespace

TEST(Nutation, EqualsTheIau2000bModel)
{
    double largestLongitude = 0.0;
    double largestObliquity = 0.0;
    ForEachInstant([&](double jd) {
        double dpsi = 0.0;
        double deps = 0.0;
        eraNut00b(jd, 0.0, &dpsi, &deps);
        const Nutation n = NutationAt(jd);
        largestLongitude = std::max(largestLongitude, std::fabs(n.longitude - dpsi) * ArcsecondsPerRadian);
        largestObliquity = std::max(largestObliquity, std::fabs(n.obliquity - deps) * ArcsecondsPerRadian);
    });
    EXPECT_LE(largestLongitude, ToleranceArcseconds);
    EXPECT_LE(largestObliquity, ToleranceArcseconds);
}

TEST(Nutation, MeanObliquityEqualsIau2006)
{
    double largest = 0.0;
    ForEachInstant([&](double jd) {
        largest
            = std::max(largest, std::fabs(MeanObliquityOfDate(jd) - eraObl06(jd, 0.0)) * ArcsecondsPerRadian);
    });
    EXPECT_LE(largest, ToleranceArcseconds);
}

// Meeus, Astronomical Algorithms (1998), example 22.a, 1987 April 10 0 h TD,
// gives by the IAU 1980 theory delta psi = -3.788", delta epsilon = +9.443";
// IAU 2000B differs from it by a few milliarcseconds. The mean obliquity
// there, 23 deg 26' 27.407", is IAU 1980's (Lieske): IAU 2006 is 0.04" less
// at J2000 and nearer still in 1987.
TEST(Nutation, MeeusExample)
{
    const double jd = 2446895.5;
    const Nutation n = NutationAt(jd);
    EXPECT_NEAR(n.longitude * ArcsecondsPerRadian, -3.788, 0.01);
    EXPECT_NEAR(n.obliquity * ArcsecondsPerRadian, 9.443, 0.01);
    EXPECT_NEAR(MeanObliquityOfDate(jd) * ArcsecondsPerRadian, (23.0 * 60.0 + 26.0) * 60.0 + 27.407, 0.05);
}
