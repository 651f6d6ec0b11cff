// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The month of Moon phases against an independent calendar and against the
// phase window's computation of each day, and its new and full moons against
// a modern ephemeris.
#include "LunarMonth.h"
#include "Data.h"
#include "JulianDay.h"
#include "MoonAtInstant.h"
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
// a month of year -500 and the last month the year field allows.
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
        // marked phase.
        for (const Almanac::PhaseMark& mark : month.phases) {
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

TEST(LunarMonth, NewAndFullMoonsFrom1900To2100AgreeWithAModernEphemeris)
{
    const std::string name = "moon_phases.csv";
    const Testing::ReferenceTable table = Testing::ReadReferenceTable(name);
    ASSERT_FALSE(table.rows.empty()) << Testing::MissingReference(name);
    const std::size_t phaseColumn = table.Column("phase"), jdColumn = table.Column("jd_ut");
    std::vector<double> reference[2], marked[2]; // new, full
    for (const auto& row : table.rows)
        reference[row[phaseColumn] == "new" ? 0 : 1].push_back(std::stod(row[jdColumn]));

    // The phase window finds every phase within 2.66 minutes of the
    // ephemeris over these years (measured, searching from a few days
    // before, its times in UT); a day's search is the same search.
    constexpr double MaxErrorMinutes = 3.0;
    for (std::int16_t year = 1900; year <= 2100; ++year)
        for (std::int16_t month = 1; month <= 12; ++month)
            for (const Almanac::PhaseMark& mark : Almanac::ComputeLunarMonth(year, month).phases)
                marked[mark.phase == Almanac::LunarPhase::NewMoon ? 0 : 1].push_back(mark.julianDay);

    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind == 0 ? "new moons" : "full moons");
        // The table and the months cover the same span: each phase once, in
        // the same order.
        ASSERT_EQ(marked[kind].size(), reference[kind].size());
        std::vector<double> errors;
        for (std::size_t i = 0; i < marked[kind].size(); ++i)
            errors.push_back((marked[kind][i] - reference[kind][i]) * 1440.0);
        const Testing::ErrorSummary s = Testing::Summarize(errors);
        std::printf("%s: max %.2f min, median %.2f min\n", kind == 0 ? "new" : "full", s.maxAbs, s.medianAbs);
        EXPECT_LT(s.maxAbs, MaxErrorMinutes);
    }
}
