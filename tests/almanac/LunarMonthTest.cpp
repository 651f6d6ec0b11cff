// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The month of Moon phases against an independent calendar and against the
// phase window's computation of each day, and its new and full moons against
// a modern ephemeris.
#include "LunarMonth.h"
#include "Data.h"
#include "DeltaT.h"
#include "JulianDay.h"
#include "MoonAtInstant.h"
#include "MoonQuarters.h"
#include "ReferenceData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

using namespace Proc;

namespace {

// Day numbers of calendar dates by integer arithmetic of the two calendars
// (years from -4800 on), written apart from the program's Julian Day formulas.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::int64_t DayNumber(int year, int month, int day, bool julian)
{
    const int a = (14 - month) / 12;
    const std::int64_t y = std::int64_t(year) + 4800 - a;
    const int m = month + 12 * a - 3;
    const std::int64_t base = day + (153 * m + 2) / 5 + 365 * y + FloorDiv(y, 4);
    return julian ? base - 32083 : base - FloorDiv(y, 100) + FloorDiv(y, 400) - 32045;
}

bool IsJulianDay(std::int64_t dayNumber)
{
    return dayNumber < FirstGregorianDayNumber;
}

// The day numbers of a month as the program writes its dates: in the Julian
// calendar before the first Gregorian day, in the Gregorian from it on.
std::vector<std::int64_t> DaysOfMonth(int year, int month)
{
    const int nextYear = month == 12 ? year + 1 : year, nextMonth = month == 12 ? 1 : month + 1;
    std::vector<std::int64_t> days;
    for (bool julian : { true, false })
        for (std::int64_t n = DayNumber(year, month, 1, julian);
             n < DayNumber(nextYear, nextMonth, 1, julian); ++n)
            if (IsJulianDay(n) == julian)
                days.push_back(n);
    std::sort(days.begin(), days.end());
    return days;
}

} // namespace

namespace {

struct MonthRow {
    std::int16_t year, month;
    std::size_t cells;
    Almanac::MonthCalendar calendar;
    const char* title;
};

// A recent month, February of leap and common years in both calendars (1500
// is a leap year only in the Julian calendar), the months around the reform,
// months of years -500 and 500 and the last month the year field allows.
const MonthRow Months[] = {
    { 2026, 12, 31, Almanac::MonthCalendar::Gregorian, "Décembre 2026" },
    { 2024, 2, 29, Almanac::MonthCalendar::Gregorian, "Février 2024" },
    { 2023, 2, 28, Almanac::MonthCalendar::Gregorian, "Février 2023" },
    { 1900, 2, 28, Almanac::MonthCalendar::Gregorian, "Février 1900" },
    { 1500, 2, 29, Almanac::MonthCalendar::Julian, "Février 1500 (calendrier julien)" },
    { 1582, 9, 30, Almanac::MonthCalendar::Julian, "Septembre 1582 (calendrier julien)" },
    { 1582, 10, 21, Almanac::MonthCalendar::Reform,
        "Octobre 1582 (calendrier julien jusqu'au 4, grégorien dès le 15)" },
    { 1582, 11, 30, Almanac::MonthCalendar::Gregorian, "Novembre 1582" },
    { -500, 3, 31, Almanac::MonthCalendar::Julian, "Mars -500 (calendrier julien)" },
    // Its first day follows the Julian 29 February, which the Gregorian
    // reading of a date puts on 1 March.
    { 500, 3, 31, Almanac::MonthCalendar::Julian, "Mars 500 (calendrier julien)" },
    { 32767, 12, 31, Almanac::MonthCalendar::Gregorian, "Décembre 32767" },
};

// The phase window's computation for a day number at 0 h: its date typed in the
// Gregorian reading the window uses (a day of the Julian calendar becomes
// its Gregorian day, which may run past the month's end, as typed days may).
Almanac::MoonAt PressPhaseWindowAtMidnight(std::int16_t year, std::int16_t month, std::int64_t dayNumber)
{
    const auto day = static_cast<std::int16_t>(dayNumber - DayNumber(year, month, 1, false) + 1);
    Almanac::MoonAt moon {};
    EXPECT_NO_THROW(moon = Almanac::ComputeMoonAt({ year, month, day, 0, 0 }));
    return moon;
}

std::int32_t DayNumberOfPhase(double julianDay)
{
    CalendarFromJulianDay(julianDay);
    return Data.CalDayNumber;
}

} // namespace

TEST(LunarMonth, HasTheDaysAndWeekdaysOfTheCalendarTheProgramWrites)
{
    for (const MonthRow& row : Months) {
        SCOPED_TRACE(row.title);
        const Almanac::LunarMonth month = Almanac::ComputeLunarMonth(row.year, row.month);
        const std::vector<std::int64_t> expected = DaysOfMonth(row.year, row.month);
        ASSERT_EQ(expected.size(), row.cells);
        ASSERT_EQ(month.days.size(), row.cells);
        for (std::size_t i = 0; i < row.cells; ++i)
            EXPECT_EQ(month.days[i].dayNumber, expected[i]) << "cell " << i;
        EXPECT_EQ(month.days.front().day, 1);
        EXPECT_EQ(month.calendar, row.calendar);
        // Day number 0 was a Monday.
        EXPECT_EQ(month.firstColumn, expected.front() - 7 * FloorDiv(expected.front(), 7));
        EXPECT_EQ(Almanac::MonthTitle(month), row.title);
    }
}

TEST(LunarMonth, WeekdaysAndDaysOfKnownMonths)
{
    // 1 December 2026 is a Tuesday, 1 February 2024 a Thursday; October 1582
    // went from Thursday the 4th to Friday the 15th.
    EXPECT_EQ(Almanac::ComputeLunarMonth(2026, 12).firstColumn, 1);
    EXPECT_EQ(Almanac::ComputeLunarMonth(2024, 2).firstColumn, 3);
    const Almanac::LunarMonth reform = Almanac::ComputeLunarMonth(1582, 10);
    EXPECT_EQ(reform.firstColumn, 0);
    std::vector<int> days;
    for (const Almanac::LunarDay& day : reform.days)
        days.push_back(day.day);
    std::vector<int> expected { 1, 2, 3, 4 };
    for (int day = 15; day <= 31; ++day)
        expected.push_back(day);
    EXPECT_EQ(days, expected);
    EXPECT_EQ(Almanac::WeekRows(reform), 3);
    EXPECT_EQ(Almanac::WeekRows(Almanac::ComputeLunarMonth(2026, 8)), 6); // Saturday the 1st, 31 days
    EXPECT_EQ(Almanac::WeekRows(Almanac::ComputeLunarMonth(2021, 2)), 4); // Monday the 1st, 28 days
    EXPECT_EQ(Almanac::WeekdayHeading(0), "Lun.");
    EXPECT_EQ(Almanac::WeekdayHeading(6), "Dim.");
}

TEST(LunarMonth, EachDayHasThePhaseWindowsMoonAtMidnight)
{
    for (const MonthRow& row : Months) {
        SCOPED_TRACE(row.title);
        const Almanac::LunarMonth month = Almanac::ComputeLunarMonth(row.year, row.month);
        for (const Almanac::LunarDay& day : month.days) {
            const Almanac::MoonAt moon = PressPhaseWindowAtMidnight(row.year, row.month, day.dayNumber);
            EXPECT_EQ(day.illuminatedFraction, moon.illuminatedFraction) << "day " << day.day;
            EXPECT_EQ(day.newMoonFirst, moon.newMoonFirst) << "day " << day.day;
        }
    }
}

TEST(LunarMonth, MarksEachPhaseOfTheMonthOnceAsThePhaseWindowFindsIt)
{
    for (const MonthRow& row : Months) {
        SCOPED_TRACE(row.title);
        const Almanac::LunarMonth month = Almanac::ComputeLunarMonth(row.year, row.month);
        // Searched from the day before its day, the phase window finds the
        // marked new or full moon.
        for (const Almanac::PhaseMark& mark : month.phases) {
            if (mark.phase == Almanac::LunarPhase::FirstQuarter
                || mark.phase == Almanac::LunarPhase::LastQuarter)
                continue;
            const Almanac::MoonAt moon
                = PressPhaseWindowAtMidnight(row.year, row.month, month.days[mark.dayIndex].dayNumber - 1);
            EXPECT_EQ(
                mark.phase == Almanac::LunarPhase::NewMoon ? moon.newMoonJulianDay : moon.fullMoonJulianDay,
                mark.julianDay)
                << Almanac::PhaseMarkText(mark) << " on day " << month.days[mark.dayIndex].day;
        }
        // Whatever a search from one of the month's days finds inside the
        // month is marked, once, on its day.
        for (const Almanac::LunarDay& day : month.days) {
            const Almanac::MoonAt moon = PressPhaseWindowAtMidnight(row.year, row.month, day.dayNumber);
            const double found[] = { moon.newMoonJulianDay, moon.fullMoonJulianDay };
            for (Almanac::LunarPhase phase :
                { Almanac::LunarPhase::NewMoon, Almanac::LunarPhase::FullMoon }) {
                const double julianDay = found[phase == Almanac::LunarPhase::NewMoon ? 0 : 1];
                const std::int32_t dayNumber = DayNumberOfPhase(julianDay);
                const bool inMonth
                    = dayNumber >= month.days.front().dayNumber && dayNumber <= month.days.back().dayNumber;
                const auto marks = std::count_if(
                    month.phases.begin(), month.phases.end(), [&](const Almanac::PhaseMark& m) {
                        return m.phase == phase && m.julianDay == julianDay;
                    });
                EXPECT_EQ(marks, inMonth ? 1 : 0) << "searched from day " << day.day;
            }
        }
        EXPECT_TRUE(std::is_sorted(month.phases.begin(), month.phases.end(),
            [](const Almanac::PhaseMark& a, const Almanac::PhaseMark& b) {
                return a.julianDay < b.julianDay;
            }));
    }
}

TEST(LunarMonth, MarksEachQuarterOfTheLunationsAroundTheMonthOnceOnItsDay)
{
    // Far from 1900 the mean lunation runs up to half a lunation away from
    // the formulas': every lunation within two of the estimate is tried.
    for (const MonthRow& row : Months) {
        SCOPED_TRACE(row.title);
        const Almanac::LunarMonth month = Almanac::ComputeLunarMonth(row.year, row.month);
        const double estimate = std::floor((month.days.front().dayNumber - 2415020.75933) / 29.53058868);
        std::vector<std::pair<Almanac::LunarPhase, double>> expected;
        for (double n = estimate - 2; n <= estimate + 3; ++n)
            for (auto [quarter, phase] : { std::pair { Quarter::First, Almanac::LunarPhase::FirstQuarter },
                     { Quarter::Last, Almanac::LunarPhase::LastQuarter } }) {
                const double julianDay = UniversalFromDynamical(QuarterTime(n, quarter));
                const std::int32_t dayNumber = DayNumberOfPhase(julianDay);
                if (dayNumber >= month.days.front().dayNumber && dayNumber <= month.days.back().dayNumber)
                    expected.push_back({ phase, julianDay });
            }
        std::vector<std::pair<Almanac::LunarPhase, double>> marked;
        for (const Almanac::PhaseMark& mark : month.phases) {
            if (mark.phase != Almanac::LunarPhase::FirstQuarter
                && mark.phase != Almanac::LunarPhase::LastQuarter)
                continue;
            marked.push_back({ mark.phase, mark.julianDay });
            // On its day, at its time.
            EXPECT_EQ(month.days[mark.dayIndex].dayNumber, DayNumberOfPhase(mark.julianDay));
            EXPECT_EQ(mark.hour, static_cast<int>(std::floor(*Data.CalHour)));
            EXPECT_EQ(mark.minute, Data.CalMinute);
        }
        std::sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.second < b.second; });
        EXPECT_EQ(marked, expected);
        // A month holds one or two of each quarter (31 days and more than a
        // lunation), the reform's 21 days at least one of them.
        EXPECT_GE(marked.size(), 1u);
        EXPECT_LE(marked.size(), 3u);
    }
}

TEST(LunarMonth, ATableOfMonthsHasEachOfTheFourPhasesOnItsDay)
{
    // The phases as the page marks them, on the days of the reference
    // ephemeris (tests/data: last quarters of 1 December 2026 at 6:09 and
    // of the 30th at 19:00, first quarter of the 17th at 5:43; first
    // quarters of 1 and 30 April 2001 at 10:50 and 17:08, last quarter of
    // the 15th at 15:32), within the formulas' few minutes.
    struct Row {
        std::int16_t year, month;
        std::vector<std::pair<int, const char*>> marks; // day, text
    };
    const Row rows[] = {
        { 2026, 12,
            { { 1, "DQ 6 h 09" }, { 9, "NL 0 h 51" }, { 17, "PQ 5 h 42" }, { 24, "PL 1 h 28" },
                { 30, "DQ 18 h 59" } } },
        { 2001, 4,
            { { 1, "PQ 10 h 49" }, { 8, "PL 3 h 22" }, { 15, "DQ 15 h 32" }, { 23, "NL 15 h 27" },
                { 30, "PQ 17 h 08" } } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.month << "/" << row.year);
        const Almanac::LunarMonth month = Almanac::ComputeLunarMonth(row.year, row.month);
        std::vector<std::pair<int, std::string>> marks;
        for (const Almanac::PhaseMark& mark : month.phases)
            marks.push_back({ month.days[mark.dayIndex].day, Almanac::PhaseMarkText(mark) });
        std::vector<std::pair<int, std::string>> expected(row.marks.begin(), row.marks.end());
        EXPECT_EQ(marks, expected);
    }
    EXPECT_EQ(Almanac::PhaseName(Almanac::LunarPhase::FirstQuarter), "Premier quartier");
    EXPECT_EQ(Almanac::PhaseName(Almanac::LunarPhase::LastQuarter), "Dernier quartier");
}

TEST(LunarMonth, WritesThePhaseTimesThePhaseWindowWrites)
{
    // The lines of the phase window for 1/1/2001 and 10/4/2001: full moon on
    // 9 January at 20:24, new moons on 24 January at 13:07 and 23 April at
    // 15:27, full moon on 7 May at 13:52, all UT. The new moon of December
    // 2100 falls on the 30th, 4 minutes before midnight UT (and at 0 h 00 on
    // the 31st in the theory's dynamical time); that of March -500 on the
    // 1st in UT, the 2nd at 4:02 in dynamical time.
    struct Row {
        std::int16_t year, month;
        int day;
        const char* text;
    };
    const Row rows[] = {
        { 2001, 1, 9, "PL 20 h 24" },
        { 2001, 1, 24, "NL 13 h 07" },
        { 2001, 4, 23, "NL 15 h 27" },
        { 2001, 5, 7, "PL 13 h 52" },
        { 2100, 12, 30, "NL 23 h 56" },
        { -500, 3, 1, "NL 23 h 15" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const Almanac::LunarMonth month = Almanac::ComputeLunarMonth(row.year, row.month);
        const auto mark = std::find_if(month.phases.begin(), month.phases.end(),
            [&](const Almanac::PhaseMark& m) { return Almanac::PhaseMarkText(m) == row.text; });
        ASSERT_NE(mark, month.phases.end());
        EXPECT_EQ(month.days[mark->dayIndex].day, row.day);
    }
}

TEST(LunarMonth, TheFourPhasesFrom1900To2100AgreeWithAModernEphemeris)
{
    // New, first quarter, full, last quarter: the order of LunarPhase.
    std::vector<double> reference[4], marked[4];
    const char* kinds[] = { "new", "first", "full", "last" };
    {
        const std::string name = "moon_phases.csv";
        const Testing::ReferenceTable table = Testing::ReadReferenceTable(name);
        ASSERT_FALSE(table.rows.empty()) << Testing::MissingReference(name);
        const std::size_t phaseColumn = table.Column("phase"), jdColumn = table.Column("jd_ut"),
                          utColumn = table.Column("ut");
        for (const auto& row : table.rows) {
            const int year = Testing::YearOfInstant(row[utColumn]);
            if (year < 1900 || year > 2100)
                continue;
            reference[std::find(std::begin(kinds), std::end(kinds), row[phaseColumn]) - std::begin(kinds)]
                .push_back(std::stod(row[jdColumn]));
        }
    }

    // The phase window finds every new and full moon within 3.23 and 3.32
    // minutes of the ephemeris over these years (measured, searching from a
    // few days before, its times in UT); a day's search is the same search.
    // The quarters: within 3.68 minutes (first quarters, median 0.55, early
    // by 0.42 on average) and 2.54 (last, median 0.60, late by 0.35).
    constexpr double MaxErrorMinutes[] = { 3.5, 3.9, 3.5, 2.8 };
    for (std::int16_t year = 1900; year <= 2100; ++year)
        for (std::int16_t month = 1; month <= 12; ++month)
            for (const Almanac::PhaseMark& mark : Almanac::ComputeLunarMonth(year, month).phases)
                marked[static_cast<int>(mark.phase)].push_back(mark.julianDay);

    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kinds[kind]);
        // The tables and the months cover the same span: each phase once, in
        // the same order.
        ASSERT_EQ(marked[kind].size(), reference[kind].size());
        std::vector<double> errors;
        for (std::size_t i = 0; i < marked[kind].size(); ++i)
            errors.push_back((marked[kind][i] - reference[kind][i]) * 1440.0);
        const Testing::ErrorSummary s = Testing::Summarize(errors);
        std::printf("%s: max %.2f min, median %.2f min, mean %+.2f min\n", kinds[kind], s.maxAbs, s.medianAbs,
            s.mean);
        EXPECT_LT(s.maxAbs, MaxErrorMinutes[kind]);
    }
}
