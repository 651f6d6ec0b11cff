// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The turn from the ICRS to the mean ecliptic and equinox of date against
// ERFA's matrix of the same model (IAU 2006 precession and frame bias), from
// the year -4000 to +8000.
#include "Precession.h"

#include <gtest/gtest.h>

#include <erfa.h>

#include <cmath>
#include <numbers>

using namespace Almanac;

namespace {

constexpr double ArcsecondsPerRadian = 180.0 * 3600.0 / std::numbers::pi;

} // namespace

TEST(Precession, EqualsTheIau2006EclipticMatrix)
{
    // Unit vectors towards the three axes and between them.
    const Vector3 directions[] = {
        { 1.0, 0.0, 0.0 },
        { 0.0, 1.0, 0.0 },
        { 0.0, 0.0, 1.0 },
        { 0.6, -0.48, 0.64 },
    };
    double largest = 0.0;
    for (double jd = 260000.0; jd < 4645000.0; jd += 3652.5 + 0.37) {
        double m[3][3];
        eraEcm06(jd, 0.0, m);
        for (const Vector3& v : directions) {
            const Vector3 expected = { m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z };
            const Vector3 actual = MeanEclipticOfDateFromIcrs(v, jd);
            largest = std::max(largest, Norm(actual - expected) * ArcsecondsPerRadian);
        }
    }
    // The same angles in the same turns: rounding alone.
    EXPECT_LE(largest, 1e-6);
}
