// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Angles.h"
#include "Data.h"
#include "Moon.h"
#include "Sun.h"

#include <gtest/gtest.h>

using namespace Proc;

namespace {

struct MeanElements {
    double sunAnomaly, moonAnomaly, elongation;
};

MeanElements SunAndMoonAt(double t)
{
    Data.JulianCenturies = t;
    ComputeSun();
    ComputeMoon();
    return { Data.SunMeanAnomaly, Data.MoonMeanAnomaly, Data.MoonMeanElongation };
}

} // namespace

// Expected values: the polynomials and corrections evaluated term by term in
// the order written, in double precision, by a separate transcription; a few
// ulps cover a libm that rounds a last bit otherwise.
TEST(ComputeSun, MeanAnomalyAtWorkedInstants)
{
    struct Row {
        double t, expected;
    };
    const Row rows[] = {
        { 0.0, 358.47583 }, // the constant term itself
        { 1.0, 357.5254266999958 }, // 100 turns less about one degree later
        { -1.0, 359.4259333000074 }, // a negative sum brought into 0..360
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.t);
        Data.JulianCenturies = row.t;
        ComputeSun();
        EXPECT_DOUBLE_EQ(Data.SunMeanAnomaly, row.expected);
    }
}

TEST(ComputeMoon, MeanElementsWithTheirCorrections)
{
    struct Row {
        double t;
        MeanElements expected;
    };
    const Row rows[] = {
        { 0.0, { 358.47444433709836, 296.10182752578646, 350.7362028034755 } },
        { 1.0, { 357.52374156776284, 134.96922187269956, 445617.857218608 } },
        { -1.0, { 359.42501756231025, 97.26430416716357, -444916.3782353938 } },
        // The correction takes the Sun's anomaly just below 0; it stays there.
        { 4.236e-5, { -0.0006359321300717928, 316.31597184450794, 369.59771868756604 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.t);
        const MeanElements e = SunAndMoonAt(row.t);
        EXPECT_DOUBLE_EQ(e.sunAnomaly, row.expected.sunAnomaly);
        EXPECT_DOUBLE_EQ(e.moonAnomaly, row.expected.moonAnomaly);
        EXPECT_DOUBLE_EQ(e.elongation, row.expected.elongation);
    }
    // At the epoch the corrections move the elements by thousandths of a degree.
    const MeanElements e = SunAndMoonAt(0.0);
    EXPECT_NEAR(e.moonAnomaly, 296.104608, 0.005);
    EXPECT_NEAR(e.elongation, 350.737486, 0.005);
    EXPECT_NEAR(e.sunAnomaly, 358.47583, 0.002);
}

TEST(ComputeMoon, ASecondCallWithoutComputeSunCorrectsTheSunTwice)
{
    Data.JulianCenturies = 1.01; // long-period sine near 0.95
    ComputeSun();
    const double mean = Data.SunMeanAnomaly;
    ComputeMoon();
    const double once = Data.SunMeanAnomaly;
    const double moonAnomaly = Data.MoonMeanAnomaly, elongation = Data.MoonMeanElongation;
    ComputeMoon();
    const double twice = Data.SunMeanAnomaly;

    EXPECT_NEAR(once - mean, -0.001687, 1e-6);
    EXPECT_NEAR(twice - once, once - mean, 1e-12);
    // The Moon's own elements come from T alone.
    EXPECT_EQ(Data.MoonMeanAnomaly, moonAnomaly);
    EXPECT_EQ(Data.MoonMeanElongation, elongation);
    // A new ComputeSun starts again from the mean value.
    ComputeSun();
    EXPECT_EQ(Data.SunMeanAnomaly, mean);
}
