// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Angles.h"
#include "Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Proc;

namespace {

// Passes only when f throws a DomainError that carries q. A normal return is recorded as a
// failure, and any other exception type is not caught here, so it leaves the helper and fails the
// test.
template <typename F> void ExpectDomainError(F f, Quantity q)
{
    try {
        f();
        ADD_FAILURE() << "no domain error";
    } catch (const DomainError& e) {
        EXPECT_EQ(e.quantity, q);
    }
}

} // namespace

TEST(NormalizeDegrees, ReducesIntoOneTurnWithBothBoundsKept)
{
    struct Row {
        double angle, expected;
    };
    // Compared exactly. 360 stays 360, yet 720 and -360 come out as 0, so the upper bound is kept
    // rather than folded. For -1e-15 the sum 360 - 1e-15 rounds to 360, the nearest double.
    const Row rows[] = {
        { 0.0, 0.0 },
        { 360.0, 360.0 },
        { 360.5, 0.5 },
        { -10.0, 350.0 },
        { -0.5, 359.5 },
        { -90.0, 270.0 },
        { -360.0, 0.0 },
        { 450.0, 90.0 },
        { 720.0, 0.0 },
        { -1e-9, 360.0 - 1e-9 },
        { -1e-15, 360.0 },
        { 123.456, 123.456 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.angle);
        EXPECT_EQ(NormalizeDegrees(row.angle), row.expected);
    }
}

TEST(NormalizeDegrees, ReducesThroughAFloatingDivisionNotAnExactRemainder)
{
    // An exact remainder would give 10.5; the division by 360 and the
    // multiplication back leave a few 1e-14 below it.
    const double r = NormalizeDegrees(370.0 + 0.5);
    EXPECT_LT(r, 10.5);
    EXPECT_GT(r, 10.5 - 1e-13);
    EXPECT_NE(r, std::fmod(370.5, 360.0));
}

TEST(NormalizeDegrees, FloorOutside32BitsIsADomainError)
{
    // The largest and smallest whole parts that a signed 32-bit integer holds.
    EXPECT_NO_THROW(NormalizeDegrees(2147483647.5));
    EXPECT_NO_THROW(NormalizeDegrees(-2147483648.0));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The first two values are only just out of range: 2147483648 is one past the largest whole
    // part, and -2147483648.5 floors to -2147483649. The limit is thus on the angle's own floor,
    // not on its count of turns.
    for (double angle : { 2147483648.0, -2147483648.5, 1e300, -1e300, inf, -inf, nan }) {
        SCOPED_TRACE(angle);
        ExpectDomainError([&] { NormalizeDegrees(angle); }, Quantity::AngleReduction);
    }
}

TEST(DegToRad, UsesPiToTenDecimals)
{
    EXPECT_EQ(DegToRad(180.0), 3.1415926535);
    EXPECT_EQ(DegToRad(90.0), 3.1415926535 / 2);
    // A negative full turn keeps its sign and size: the conversion does not reduce the angle.
    EXPECT_EQ(DegToRad(-360.0), -2 * 3.1415926535);
    EXPECT_EQ(DegToRad(0.0), 0.0);
    // The constant sits about 9e-11 below the full-precision pi.
    EXPECT_NEAR(M_PI - DegToRad(180.0), 8.98e-11, 1e-13);
}

TEST(ArcSin, UsesTheFullPrecisionArctangent)
{
    EXPECT_EQ(ArcSin(0.0), 0.0);
    // The tolerance is four units in the last place; the ten-decimal pi, divided by 6, would miss
    // by about 1.5e-11 and fail.
    EXPECT_DOUBLE_EQ(ArcSin(0.5), M_PI / 6);
    EXPECT_DOUBLE_EQ(ArcSin(-0.5), -M_PI / 6);
    EXPECT_EQ(ArcSin(-0.5), -ArcSin(0.5));
    for (double x : { -0.999, -0.27, 0.1, 0.6, 0.999999 })
        EXPECT_NEAR(ArcSin(x), std::asin(x), 1e-12) << x;
}

TEST(ArcSin, ArgumentOutsideTheOpenIntervalIsADomainError)
{
    EXPECT_NO_THROW(ArcSin(std::nextafter(1.0, 0.0)));
    // Both ends are refused although std::asin accepts them. NaN compares false with everything,
    // so a plain test for x <= -1 or x >= 1 would let it through.
    for (double x : { 1.0, -1.0, 1.5, -2.0, std::numeric_limits<double>::quiet_NaN() }) {
        SCOPED_TRACE(x);
        ExpectDomainError([&] { ArcSin(x); }, Quantity::ArcSinArgument);
    }
}
