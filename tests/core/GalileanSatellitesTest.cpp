// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GalileanSatellites.h"
#include "Angles.h"
#include "Data.h"
#include "Errors.h"
#include "JulianDay.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

using namespace Proc;

namespace {

struct Satellites {
    std::array<double, 4> angle, radius, x;
    double g, h;
};

// Every computation writes to the same global Data, so a test that compares two instants has to
// take this copy before it computes again. The X fields are dereferenced: call it only after a
// computation has filled them.
Satellites Read()
{
    return { { Data.SatelliteAngle1, Data.SatelliteAngle2, Data.SatelliteAngle3, Data.SatelliteAngle4 },
        { Data.SatelliteRadius1, Data.SatelliteRadius2, Data.SatelliteRadius3, Data.SatelliteRadius4 },
        { *Data.SatelliteX1, *Data.SatelliteX2, *Data.SatelliteX3, *Data.SatelliteX4 },
        Data.Satellite3MeanAnomaly, Data.Satellite4MeanAnomaly };
}

} // namespace

// Expected doubles: the theory evaluated step by step in the order written by
// a separate transcription, compared at a few ulps. The radii come from the
// angles before their periodic corrections, and each correction from the
// uncorrected angles.
TEST(ComputeGalileanSatellites, WorkedInstants)
{
    struct Row {
        const char* name;
        double jd;
        Satellites expected;
    };
    // Each expected value lists angles in degrees, radii and X in Jupiter radii, then g and h. X
    // follows from the other two: for Io in the first row, 5.930 x sin(324.246) = -3.465.
    const Row rows[] = {
        { "16 December 1992, 0 h UT", 2448972.5,
            { { 324.24606396444216, 52.2434151395476, 4.670532815648452, 15.681714877944227 },
                { 5.930354933681687, 9.402052129006902, 15.010565563730472, 26.215202687539197 },
                { -3.465138511945044, 7.4334430069394335, 1.2222492280616197, 7.085791101731328 },
                158.81266095930914, 39.64180925163055 } },
        { "epoch, negative phase angle", 2415020.0,
            { { 75.07414428401285, 34.49172050083273, 105.4377987750717, 172.20870113286125 },
                { 5.9013921702145105, 9.465858986241066, 15.011994706544828, 26.239067901394264 },
                { 5.702278875453593, 5.360394222780767, 14.470361991871146, 3.5571021946373 },
                185.5206905664064, 310.3371731566339 } },
        { "1 January 2000, 12 h UT", 2451545.0,
            { { 167.00707839867445, 4.3580561754880325, 13.32840852906058, 234.11841914194568 },
                { 5.886065135102141, 9.312367508767576, 14.967654713446557, 26.35341498594104 },
                { 1.3233680133300654, 0.7076384943051873, 3.450526859929137, -21.352330122071123 },
                343.32387198755896, 86.61303376237629 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ComputeGalileanSatellites(row.jd);
        const Satellites s = Read();
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_DOUBLE_EQ(s.angle[i], row.expected.angle[i]);
            EXPECT_DOUBLE_EQ(s.radius[i], row.expected.radius[i]);
            EXPECT_DOUBLE_EQ(s.x[i], row.expected.x[i]);
        }
        EXPECT_DOUBLE_EQ(s.g, row.expected.g);
        EXPECT_DOUBLE_EQ(s.h, row.expected.h);
    }
}

TEST(ComputeGalileanSatellites, AllInFrontOnSixteenDecember1992)
{
    // This is JD 2448972.5, the instant of the first worked row, reached here through the calendar
    // functions.
    ComputeGalileanSatellites(JulianDay(1992, 12, FractionalDay(16, 0, 0)));
    const Satellites s = Read();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        // The cosine is positive within 90 degrees of angle 0, on either side: Io's 324.2 degrees
        // gives about 0.81.
        EXPECT_GT(CosDegrees(s.angle[i]), 0.0); // on the Earth's side
        EXPECT_GE(s.angle[i], 0.0);
        EXPECT_LE(s.angle[i], 360.0);
        // Compared exactly, not within ulps: X has to be the product of the very radius and angle
        // that are stored, both after their last change.
        EXPECT_EQ(s.x[i], s.radius[i] * SinDegrees(s.angle[i]));
    }
    // Io east of the planet (X is positive toward celestial west), the three others west of it.
    EXPECT_LT(s.x[0], 0.0);
    EXPECT_GT(s.x[1], 0.0);
    EXPECT_GT(s.x[2], 0.0);
    EXPECT_GT(s.x[3], 0.0);
}

TEST(ComputeGalileanSatellites, SameInstantGivesTheSameFields)
{
    ComputeGalileanSatellites(2448972.5);
    const Satellites first = Read();
    // A different instant in between overwrites the fields, so anything carried over from one call
    // to the next would show in the third.
    ComputeGalileanSatellites(2451545.0);
    ComputeGalileanSatellites(2448972.5);
    const Satellites again = Read();
    EXPECT_EQ(first.angle, again.angle);
    EXPECT_EQ(first.radius, again.radius);
    EXPECT_EQ(first.x, again.x);
}

TEST(ComputeGalileanSatellites, DatesBeyondThe32BitReductionAreRefusedUntouched)
{
    // Io's angle leaves the 32-bit reduction some 28,900 years from 1900;
    // the year field of the window reaches beyond that on both sides.
    struct Row {
        std::int16_t year;
        bool reduces;
    };
    // The pairs of adjacent years bracket the limit on each side: 30805 and -27005 both lie 28,905
    // years from 1900. At some 203.4 degrees a day Io's angle is then just short of 2^31 degrees.
    // The last year is -32767 because JulianDay itself overflows for January of -32768.
    for (Row row : { Row { 30805, true }, Row { 30806, false }, Row { 32767, false }, Row { -27005, true },
             Row { -27006, false }, Row { -32767, false } }) {
        SCOPED_TRACE(row.year);
        const double jd = JulianDay(row.year, 1, 1.0);
        if (row.reduces) {
            EXPECT_NO_THROW(ComputeGalileanSatellites(jd));
            continue;
        }
        // Fills the fields with a valid result first, so that the refused call has known values to
        // leave alone.
        ComputeGalileanSatellites(2448972.5);
        const Satellites before = Read();
        try {
            ComputeGalileanSatellites(jd);
            // Reached only when nothing was thrown. The failure is not fatal, so the fields are
            // still compared below.
            ADD_FAILURE() << "no domain error";
        } catch (const DomainError& e) {
            EXPECT_EQ(e.quantity, Quantity::AngleReduction);
        }
        // Exact equality over all four satellites: a computation that stored some results before
        // the refusal would fail here.
        const Satellites after = Read();
        EXPECT_EQ(after.angle, before.angle);
        EXPECT_EQ(after.radius, before.radius);
        EXPECT_EQ(after.x, before.x);
    }
}
