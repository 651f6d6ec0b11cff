// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The first and last quarters against every quarter of a modern ephemeris
// from 1900 to 2100, both in dynamical time, the theory's own time scale.
#include "Data.h"
#include "MoonPhase.h"
#include "MoonQuarters.h"
#include "ReferenceData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace Proc;
using namespace Proc::Testing;

namespace {

constexpr double MinutesPerDay = 1440.0;
constexpr double MeanLunation = 29.53058868; // days
constexpr double NewMoonOfJanuary1900 = 2415020.75933; // its mean time

// Measured over 1900-2100 in dynamical time against the Moon and Sun of
// DE431: first quarters largest error 2.24 minutes, median 0.44 (early by
// 0.16 on average); last quarters 2.56 and 0.63 (late by 0.60). The bounds
// sit a little above.
constexpr double QuarterMaxErrorMinutes = 3.3;
constexpr double QuarterMedianErrorMinutes = 1.0;

} // namespace

TEST(MoonQuartersAccuracy, FirstAndLastQuartersFrom1900To2100)
{
    const std::string name = "moon_phases.csv";
    const ReferenceTable table = ReadReferenceTable(name);
    ASSERT_FALSE(table.rows.empty()) << MissingReference(name);
    const std::size_t phaseColumn = table.Column("phase"), jdColumn = table.Column("jd_tt");

    std::vector<double> errors[2]; // first, last; minutes, Caelix - reference
    for (const auto& row : table.rows) {
        const int year = YearOfInstant(row[table.Column("ut")]);
        if ((row[phaseColumn] != "first" && row[phaseColumn] != "last") || year < 1900 || year > 2100)
            continue;
        const bool first = row[phaseColumn] == "first";
        const double reference = std::stod(row[jdColumn]);
        const double offset = first ? 0.25 : 0.75;
        const double lunation = std::round((reference - NewMoonOfJanuary1900) / MeanLunation - offset);
        const double found = QuarterTime(lunation, first ? Quarter::First : Quarter::Last);
        errors[first ? 0 : 1].push_back((found - reference) * MinutesPerDay);
    }
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind == 0 ? "first quarters" : "last quarters");
        ASSERT_GT(errors[kind].size(), 2480u);
        const ErrorSummary s = Summarize(errors[kind]);
        std::printf("%s quarter: max %.2f min, median %.2f min, mean %+.2f min\n",
            kind == 0 ? "first" : "last", s.maxAbs, s.medianAbs, s.mean);
        EXPECT_LT(s.maxAbs, QuarterMaxErrorMinutes);
        EXPECT_LT(s.medianAbs, QuarterMedianErrorMinutes);
    }
}

TEST(MoonQuarters, FallBetweenTheSyzygiesOfTheirLunationAndLeaveTheSharedRecord)
{
    // Far from 1900 too: the quarters keep their places between the new and
    // full moons of the same method, a week or so from each.
    for (double lunation : { -400000.0, -24000.0, -1.0, 0.0, 1.0, 1236.0, 24000.0, 370000.0 }) {
        SCOPED_TRACE(lunation);
        const double newMoon = PhaseTime(lunation), fullMoon = PhaseTime(lunation + 0.5),
                     nextNewMoon = PhaseTime(lunation + 1);
        Data.SunMeanAnomaly = 1.5;
        Data.MoonMeanAnomaly = 2.5;
        const double first = QuarterTime(lunation, Quarter::First);
        const double last = QuarterTime(lunation, Quarter::Last);
        EXPECT_EQ(Data.SunMeanAnomaly, 1.5);
        EXPECT_EQ(Data.MoonMeanAnomaly, 2.5);
        for (const auto& [from, to] : { std::pair { newMoon, first }, { first, fullMoon }, { fullMoon, last },
                 { last, nextNewMoon } }) {
            EXPECT_GT(to - from, 5.5);
            EXPECT_LT(to - from, 9.0);
        }
    }
}
