// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitesAtInstant.h"

#include "Data.h"
#include "DeltaT.h"
#include "Errors.h"
#include "GalileanSatellites.h"
#include "JulianDay.h"
#include "SatellitePaths.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using namespace Proc;

namespace {

std::array<double, 4> X()
{
    return { *Data.SatelliteX1, *Data.SatelliteX2, *Data.SatelliteX3, *Data.SatelliteX4 };
}

double Typed(int year, int month, int day)
{
    return JulianDay(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month), day);
}

} // namespace

TEST(SatellitesAtInstant, TheTheoryIsHandedTheInstantPlusDeltaT)
{
    for (const double ut : { Typed(1992, 12, 16), Typed(2100, 6, 1), Typed(-500, 3, 1) }) {
        SCOPED_TRACE(ut);
        ComputeGalileanSatellites(ut + DeltaTSeconds(DecimalYear(ut)) / SecondsPerDay);
        const std::array<double, 4> expected = X();
        Almanac::ComputeSatellitesAt(ut);
        EXPECT_EQ(X(), expected);
    }
    // 16 December 1992, 0 h UT: Delta T is 59 s, in which Io moves up to
    // 0.015 radius along X.
    ComputeGalileanSatellites(Typed(1992, 12, 16));
    const double io = *Data.SatelliteX1;
    Almanac::ComputeSatellitesAt(Typed(1992, 12, 16));
    EXPECT_NEAR(*Data.SatelliteX1 - io, 0.0, 0.015);
    EXPECT_NE(*Data.SatelliteX1, io);
}

TEST(SatellitesAtInstant, FarDatesAreRefusedAMonthEarlierInUT)
{
    // The angles reduce up to 21 October 30805 and from 11 March -27006 in
    // the theory's time (Gregorian dates as typed); Delta T, extrapolated,
    // is 31 days there.
    struct Row {
        int year, month, day;
        bool computed;
    };
    const Row rows[] = {
        { 30805, 9, 20, true },
        { 30805, 9, 21, false },
        { 30806, 1, 1, false },
        { -27006, 2, 9, true },
        { -27006, 2, 8, false },
        { -27007, 12, 31, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.day << "/" << row.month << "/" << row.year);
        Almanac::ComputeSatellitesAt(Typed(2001, 1, 1));
        const std::array<double, 4> before = X();
        if (row.computed) {
            EXPECT_NO_THROW(Almanac::ComputeSatellitesAt(Typed(row.year, row.month, row.day)));
            continue;
        }
        try {
            Almanac::ComputeSatellitesAt(Typed(row.year, row.month, row.day));
            ADD_FAILURE() << "no domain error";
        } catch (const DomainError& e) {
            EXPECT_EQ(e.quantity, Quantity::AngleReduction);
        }
        EXPECT_EQ(X(), before);
    }
}

// The years the windows accept for the satellites hold every instant a typed
// date of them can make with its hours (up to 546 h either way), and the
// longest paths from their last day; the years just outside hold an instant
// that cannot be computed.
TEST(SatellitesAtInstant, TheSatelliteYearsComputeWhole)
{
    constexpr double LargestHours = 546.0 / 24.0;
    const double first = Typed(Almanac::FirstSatelliteYear, 1, 1) - LargestHours;
    const double last = Typed(Almanac::LastSatelliteYear, 12, 31) + 1.0 + LargestHours;
    EXPECT_NO_THROW(Almanac::ComputeSatellitesAt(first));
    EXPECT_NO_THROW(Almanac::ComputeSatellitesAt(last + Almanac::MaxPathDays));
    EXPECT_THROW(Almanac::ComputeSatellitesAt(Typed(Almanac::FirstSatelliteYear - 1, 1, 1)), DomainError);
    EXPECT_THROW(Almanac::ComputeSatellitesAt(Typed(Almanac::LastSatelliteYear + 1, 12, 31)), DomainError);
}
