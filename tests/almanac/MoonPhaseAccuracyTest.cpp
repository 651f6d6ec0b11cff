// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Moon phase computation against every new and full moon, and the
// illuminated fraction every 194 hours, of a modern ephemeris from 1900 to
// 2100 (Universal Time).
#include "Data.h"
#include "DeltaT.h"
#include "JulianDay.h"
#include "MoonAtInstant.h"
#include "ReferenceData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

using namespace Proc;
using namespace Proc::Testing;
using TypedInstant = Almanac::Instant;

namespace {

constexpr double MinutesPerDay = 1440.0;

// Measured over 1900-2100 against the Moon and Sun of DE431, the times in UT
// (the theory handed UT + Delta T, its times read back less Delta T, the
// reference's UT with its own Delta T): largest error 3.23 minutes for the
// new moons and 3.32 for the full moons, median 0.65 and 0.70 minutes, early
// on average by 0.06 minutes. Illuminated fraction (against astronomy-engine):
// largest error 0.0033, median 0.00077. The bounds sit a little above.
constexpr double PhaseMaxErrorMinutes = 3.5;
constexpr double PhaseMedianErrorMinutes = 0.8;
constexpr double FractionMaxError = 0.004;
constexpr double FractionMedianError = 0.001;
// The search starts this many days before each phase.
constexpr double DaysBeforeThePhase = 3.0;

// The computation of the Moon window at a typed instant: the phases found,
// in UT.
Almanac::MoonAt PressAt(const TypedInstant& instant)
{
    Almanac::MoonAt moon {};
    EXPECT_NO_THROW(moon = Almanac::ComputeMoonAt(instant));
    return moon;
}

TypedInstant InstantOf(double jd)
{
    CalendarFromJulianDay(jd);
    return { static_cast<std::int16_t>(*Data.CalYear), static_cast<std::int16_t>(*Data.CalMonth),
        static_cast<std::int16_t>(*Data.CalDay), static_cast<std::int16_t>(*Data.CalHour), Data.CalMinute };
}

// The rows of the Moon window's phases over the years it is measured on.
bool IsNewOrFullMoonFrom1900To2100(const ReferenceTable& table, const std::vector<std::string>& row)
{
    const std::string& phase = row[table.Column("phase")];
    const int year = YearOfInstant(row[table.Column("ut")]);
    return (phase == "new" || phase == "full") && year >= 1900 && year <= 2100;
}

} // namespace

TEST(MoonPhaseAccuracy, NewAndFullMoonsFrom1900To2100)
{
    const std::string name = "moon_phases.csv";
    const ReferenceTable table = ReadReferenceTable(name);
    ASSERT_FALSE(table.rows.empty()) << MissingReference(name);
    const std::size_t phaseColumn = table.Column("phase"), jdColumn = table.Column("jd_ut");

    std::vector<double> newMoonErrors, fullMoonErrors; // minutes, Caelix - reference
    for (const auto& row : table.rows) {
        if (!IsNewOrFullMoonFrom1900To2100(table, row))
            continue;
        const bool isNewMoon = row[phaseColumn] == "new";
        const double reference = std::stod(row[jdColumn]);
        const TypedInstant date = InstantOf(reference - DaysBeforeThePhase);
        const Almanac::MoonAt moon = PressAt(date);
        const double found = isNewMoon ? moon.newMoonJulianDay : moon.fullMoonJulianDay;
        (isNewMoon ? newMoonErrors : fullMoonErrors).push_back((found - reference) * MinutesPerDay);
    }
    ASSERT_GT(newMoonErrors.size(), 2480u);
    ASSERT_GT(fullMoonErrors.size(), 2480u);

    const ErrorSummary newMoon = Summarize(newMoonErrors), fullMoon = Summarize(fullMoonErrors);
    std::printf("new moon: max %.2f min, median %.2f min, mean %+.2f min\n", newMoon.maxAbs,
        newMoon.medianAbs, newMoon.mean);
    std::printf("full moon: max %.2f min, median %.2f min, mean %+.2f min\n", fullMoon.maxAbs,
        fullMoon.medianAbs, fullMoon.mean);
    EXPECT_LT(newMoon.maxAbs, PhaseMaxErrorMinutes);
    EXPECT_LT(newMoon.medianAbs, PhaseMedianErrorMinutes);
    EXPECT_LT(fullMoon.maxAbs, PhaseMaxErrorMinutes);
    EXPECT_LT(fullMoon.medianAbs, PhaseMedianErrorMinutes);
}

TEST(MoonPhaseAccuracy, APhaseLaterOnTheDateItselfIsTheOneFound)
{
    // The lunation estimate can round past a full moon that is still to come
    // on the typed day: the search must come back to it rather than report
    // the one a month later.
    const std::string name = "moon_phases.csv";
    const ReferenceTable table = ReadReferenceTable(name);
    ASSERT_FALSE(table.rows.empty()) << MissingReference(name);
    const std::size_t phaseColumn = table.Column("phase"), jdColumn = table.Column("jd_ut");

    int checked = 0;
    for (const auto& row : table.rows) {
        if (!IsNewOrFullMoonFrom1900To2100(table, row))
            continue;
        const bool isNewMoon = row[phaseColumn] == "new";
        const double reference = std::stod(row[jdColumn]);
        const double midnight = std::floor(reference - 0.5) + 0.5;
        // Leave out phases so close after 0 h that the theory's own error
        // may put them before the date.
        if ((reference - midnight) * MinutesPerDay < PhaseMaxErrorMinutes)
            continue;
        const TypedInstant date = InstantOf(midnight);
        const Almanac::MoonAt moon = PressAt({ date.year, date.month, date.day, 23, 59 });
        const double found = isNewMoon ? moon.newMoonJulianDay : moon.fullMoonJulianDay;
        EXPECT_LT(std::fabs(found - reference) * MinutesPerDay, PhaseMaxErrorMinutes)
            << row[phaseColumn] << " moon of " << row[table.Column("ut")];
        ++checked;
    }
    EXPECT_GT(checked, 4900);
}

TEST(MoonPhaseAccuracy, IlluminatedFractionFrom1900To2100)
{
    const std::string name = "moon_fraction.csv";
    const ReferenceTable table = ReadReferenceTable(name);
    ASSERT_FALSE(table.rows.empty()) << MissingReference(name);
    const std::size_t jdColumn = table.Column("jd_ut"), fractionColumn = table.Column("k");

    std::vector<double> errors;
    for (const auto& row : table.rows) {
        const TypedInstant instant = InstantOf(std::stod(row[jdColumn]));
        errors.push_back(PressAt(instant).illuminatedFraction - std::stod(row[fractionColumn]));
    }
    ASSERT_GT(errors.size(), 9000u);

    const ErrorSummary s = Summarize(errors);
    std::printf("illuminated fraction: max %.5f, median %.5f, mean %+.5f\n", s.maxAbs, s.medianAbs, s.mean);
    EXPECT_LT(s.maxAbs, FractionMaxError);
    EXPECT_LT(s.medianAbs, FractionMedianError);
}

TEST(MoonPhaseAccuracy, NewAndFullMoonsOfTheYears0Minus500AndMinus1000)
{
    // Every new and full moon of the years 0, -500 and -1000, measured in
    // dynamical time, where no Delta T enters: the phases found in UT are
    // turned back by the program's Delta T and compared with the reference's
    // own dynamical time. What remains is the lunation formulas' drift:
    // measured, early by 24.1 minutes at most at year 0 (22.7 on average),
    // 37.5 at -500 and 52.9 at -1000, growing as the square of the time from
    // about 1900 (1.7" a century squared in the Moon's longitude).
    struct Year {
        int year;
        double maxErrorMinutes;
    };
    constexpr Year Years[] = { { 0, 25.0 }, { -500, 39.0 }, { -1000, 55.0 } };

    const std::string name = "moon_phases.csv";
    const ReferenceTable table = ReadReferenceTable(name);
    ASSERT_FALSE(table.rows.empty()) << MissingReference(name);
    const std::size_t phaseColumn = table.Column("phase"), utColumn = table.Column("ut"),
                      utJdColumn = table.Column("jd_ut"), ttColumn = table.Column("jd_tt");
    for (const Year& y : Years) {
        SCOPED_TRACE(y.year);
        const auto year = static_cast<std::int16_t>(y.year);
        const double newYear = JulianDay(year, 1, 1.0);
        std::vector<double> errors;
        for (const auto& row : table.rows) {
            const std::string& phase = row[phaseColumn];
            if (YearOfInstant(row[utColumn]) != y.year || (phase != "new" && phase != "full"))
                continue;
            // Typed as a day of January, however far past the month's end,
            // as the calendar types the days written in the Julian calendar;
            // from the reference's UT, a few days before.
            const double reference = std::stod(row[utJdColumn]);
            const auto day
                = static_cast<std::int16_t>(1 + std::floor(reference - DaysBeforeThePhase - newYear));
            const Almanac::MoonAt moon = PressAt({ year, 1, day, 0, 0 });
            const double found = phase == "new" ? moon.newMoonJulianDay : moon.fullMoonJulianDay;
            errors.push_back((DynamicalFromUniversal(found) - std::stod(row[ttColumn])) * MinutesPerDay);
        }
        ASSERT_GE(errors.size(), 24u);
        const ErrorSummary s = Summarize(errors);
        std::printf("year %d: new and full moons max %.1f min, mean %+.1f min\n", y.year, s.maxAbs, s.mean);
        EXPECT_LT(s.maxAbs, y.maxErrorMinutes);
    }
}
