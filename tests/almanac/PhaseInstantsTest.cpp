// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The phases from the positions of the Moon and the Sun: the apparent
// longitudes at the reference's instants, and the solver's bookkeeping.
#include "PhaseInstants.h"

#include "Data.h"
#include "ReferenceData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

using namespace Almanac;

TEST(PhaseInstants, TheApparentLongitudesAreAQuarterTurnApartAtTheReferencesPhases)
{
    // At each phase of DE431 (tests/data, every seventh of 1900-2100 and
    // all those of the years 0, -500, -1000), the Moon's apparent longitude
    // runs 0, 90, 180 or 270 degrees ahead of the Sun's. Measured: 0.11"
    // at most in 1900-2100, 2.06" in the far years (at the Moon's 0.5" a
    // second of elongation, 0.22 s and 3.6 s).
    const std::string name = "moon_phases.csv";
    const Proc::Testing::ReferenceTable table = Proc::Testing::ReadReferenceTable(name);
    ASSERT_FALSE(table.rows.empty()) << Proc::Testing::MissingReference(name);
    const char* kinds[] = { "new", "first", "full", "last" };
    const std::size_t phaseColumn = table.Column("phase"), ttColumn = table.Column("jd_tt"),
                      utColumn = table.Column("ut");
    constexpr double ArcsecondsPerRadian = 180.0 * 3600.0 / std::numbers::pi;
    double modern = 0.0, far = 0.0;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const auto& row = table.rows[i];
        const bool isModern = Proc::Testing::YearOfInstant(row[utColumn]) >= 1900;
        if (isModern && i % 7 != 0)
            continue;
        const int kind
            = static_cast<int>(std::find(std::begin(kinds), std::end(kinds), row[phaseColumn]) - kinds);
        const double tt = std::stod(row[ttColumn]);
        const double ahead
            = MoonApparentLongitude(tt) - SunApparentLongitude(tt) - kind * std::numbers::pi / 2;
        const double off = std::fabs(std::remainder(ahead, 2 * std::numbers::pi)) * ArcsecondsPerRadian;
        (isModern ? modern : far) = std::fmax(isModern ? modern : far, off);
        // Each longitude of date lies in a turn.
        ASSERT_GE(MoonApparentLongitude(tt), 0.0);
        ASSERT_LT(SunApparentLongitude(tt), 2 * std::numbers::pi);
    }
    std::printf("apparent elongation at the reference's phases: %.3f\" (1900-2100), %.3f\" (far years)\n",
        modern, far);
    EXPECT_LT(modern, 0.2);
    EXPECT_LT(far, 2.5);
}

TEST(PhaseInstants, AreTheLunationsOwnAndLeaveTheSharedRecordAsItWas)
{
    // The new moon of lunation 1237 (6 January 2000, 18:14:42 TT), its
    // quarters in their order, each within minutes of the lunation method's
    // estimate; the method's working values in Data untouched.
    Proc::Data.SunMeanAnomaly = 1.5;
    Proc::Data.MoonMeanAnomaly = 2.5;
    double previous = 0.0;
    for (const Quarter quarter :
        { Quarter::NewMoon, Quarter::FirstQuarter, Quarter::FullMoon, Quarter::LastQuarter }) {
        const double instant = PhaseInstant(1237, quarter);
        EXPECT_GT(instant, previous);
        EXPECT_LT(std::fabs(instant - EstimatedPhaseInstant(1237, quarter)) * 1440.0, 5.0);
        previous = instant;
    }
    EXPECT_NEAR(PhaseInstant(1237, Quarter::NewMoon), 2451550.26021, 1e-5);
    EXPECT_EQ(Proc::Data.SunMeanAnomaly, 1.5);
    EXPECT_EQ(Proc::Data.MoonMeanAnomaly, 2.5);
}
