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
#include "PhaseInstants.h"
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

TEST(LunarMonth, MarksEachPhaseOfTheLunationsAroundTheMonthOnceOnTheDayOfItsMinute)
{
    // Far from 1900 the mean lunation runs up to half a lunation away from
    // the formulas': every lunation within two of the estimate is tried.
    using Almanac::Quarter;
    for (const MonthRow& row : Months) {
        SCOPED_TRACE(row.title);
        const Almanac::LunarMonth month = Almanac::ComputeLunarMonth(row.year, row.month);
        const double estimate = std::floor((month.days.front().dayNumber - 2415020.75933) / 29.53058868);
        std::vector<std::pair<Almanac::LunarPhase, double>> expected;
        for (double n = estimate - 2; n <= estimate + 3; ++n)
            for (auto [quarter, phase] : { std::pair { Quarter::NewMoon, Almanac::LunarPhase::NewMoon },
                     { Quarter::FirstQuarter, Almanac::LunarPhase::FirstQuarter },
                     { Quarter::FullMoon, Almanac::LunarPhase::FullMoon },
                     { Quarter::LastQuarter, Almanac::LunarPhase::LastQuarter } }) {
                const double julianDay = UniversalFromDynamical(Almanac::PhaseInstant(n, quarter));
                const std::int32_t dayNumber = DayNumberOfPhase(Almanac::ShownInstant(julianDay));
                if (dayNumber >= month.days.front().dayNumber && dayNumber <= month.days.back().dayNumber)
                    expected.push_back({ phase, julianDay });
            }
        std::vector<std::pair<Almanac::LunarPhase, double>> marked;
        for (const Almanac::PhaseMark& mark : month.phases) {
            marked.push_back({ mark.phase, mark.julianDay });
            // On the day of its minute, at that minute.
            const std::int64_t shown = std::llround((mark.julianDay + 0.5) * 1440.0);
            EXPECT_EQ(month.days[mark.dayIndex].dayNumber, shown / 1440);
            EXPECT_EQ(mark.hour * 60 + mark.minute, shown % 1440);
        }
        std::sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.second < b.second; });
        EXPECT_EQ(marked, expected);
        // A month holds one or two of each phase (31 days and more than a
        // lunation), the reform's 21 days at least three phases.
        EXPECT_GE(marked.size(), 3u);
        EXPECT_LE(marked.size(), 6u);
    }
}

TEST(LunarMonth, ATableOfMonthsHasEachOfTheFourPhasesOnItsDay)
{
    // The phases as the page marks them, the reference's own minutes
    // (tests/data, rounded to the nearest: December 2026 6:08:40, 0:51:51,
    // 5:42:40, 1:28:14; April 2001 10:49:15, 3:21:52, 15:31:06, 15:25:37,
    // 17:07:35) but for the last quarter of 30 December 2026, at 18:59:30 UT
    // by the reference, whose ΔT there is its own prediction, 0.31 s below
    // the value observed since: 18:59:29.7 with the observed one.
    struct Row {
        std::int16_t year, month;
        std::vector<std::pair<int, const char*>> marks; // day, text
    };
    const Row rows[] = {
        { 2026, 12,
            { { 1, "DQ 6 h 09" }, { 9, "NL 0 h 52" }, { 17, "PQ 5 h 43" }, { 24, "PL 1 h 28" },
                { 30, "DQ 18 h 59" } } },
        { 2001, 4,
            { { 1, "PQ 10 h 49" }, { 8, "PL 3 h 22" }, { 15, "DQ 15 h 31" }, { 23, "NL 15 h 26" },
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

namespace {

// The reference's phases (tests/data/moon_phases.csv): kind (the order of
// LunarPhase), dynamical time and UT.
struct ReferencePhase {
    int kind;
    double tt, ut;
    int year;
};

std::vector<ReferencePhase> ReadReferencePhases()
{
    const char* kinds[] = { "new", "first", "full", "last" };
    const std::string name = "moon_phases.csv";
    const Testing::ReferenceTable table = Testing::ReadReferenceTable(name);
    EXPECT_FALSE(table.rows.empty()) << Testing::MissingReference(name);
    std::vector<ReferencePhase> phases;
    if (table.rows.empty())
        return phases;
    const std::size_t phaseColumn = table.Column("phase"), ttColumn = table.Column("jd_tt"),
                      utColumn = table.Column("jd_ut"), isoColumn = table.Column("ut");
    for (const auto& row : table.rows)
        phases.push_back({ static_cast<int>(std::find(std::begin(kinds), std::end(kinds), row[phaseColumn])
                               - std::begin(kinds)),
            std::stod(row[ttColumn]), std::stod(row[utColumn]), Testing::YearOfInstant(row[isoColumn]) });
    return phases;
}

// The minute an instant in UT is shown at, counted from the Julian Day
// epoch's midnight.
std::int64_t ShownMinute(double julianDay)
{
    return std::llround((julianDay + 0.5) * 1440.0);
}

} // namespace

TEST(LunarMonth, APhaseNearMidnightIsOnTheDayOfItsMinute)
{
    // Every phase of the reference from 1900 to 2025 within 5 min of 0 h UT,
    // whose minute the rounding decides by more than the program's error
    // (0.2 s in dynamical time, ΔT within 1.2 s of the reference's): on
    // either side of midnight, the day and the minute shown are those of the
    // instant rounded to the nearest minute (the first quarter of 8 October
    // 1951 at 0:00:05 on the 8th at 0 h 00, the full moon of 14 March 1911
    // at 23:58:03 on the 14th at 23 h 58: 28 phases).
    constexpr double NearMidnightSeconds = 300.0;
    constexpr double UndecidedSeconds = 3.0;
    int before = 0, after = 0;
    for (const ReferencePhase& p : ReadReferencePhases()) {
        if (p.year < 1900 || p.year > 2025)
            continue;
        const double ofDay = (p.ut + 0.5 - std::floor(p.ut + 0.5)) * 86400.0;
        const double fromMidnight = ofDay > 43200.0 ? ofDay - 86400.0 : ofDay;
        const double ofMinute = std::fmod(ofDay, 60.0);
        if (std::fabs(fromMidnight) > NearMidnightSeconds || std::fabs(ofMinute - 30.0) < UndecidedSeconds)
            continue;
        (fromMidnight < 0 ? before : after) += 1;
        const std::int64_t minute = ShownMinute(p.ut);
        CalendarFromJulianDay(static_cast<double>(minute / 1440) - 0.5);
        const auto year = static_cast<std::int16_t>(*Data.CalYear),
                   month = static_cast<std::int16_t>(*Data.CalMonth);
        const int day = static_cast<int>(*Data.CalDay);
        SCOPED_TRACE(testing::Message() << "phase " << p.kind << " at " << fromMidnight
                                        << " s from 0 h, shown on " << day << "/" << month << "/" << year);
        const Almanac::LunarMonth lunar = Almanac::ComputeLunarMonth(year, month);
        const auto mark
            = std::find_if(lunar.phases.begin(), lunar.phases.end(), [&](const Almanac::PhaseMark& m) {
                  return static_cast<int>(m.phase) == p.kind && std::fabs(m.julianDay - p.ut) < 0.01;
              });
        ASSERT_NE(mark, lunar.phases.end());
        EXPECT_EQ(lunar.days[mark->dayIndex].day, day);
        EXPECT_EQ(mark->hour * 60 + mark->minute, minute % 1440);
    }
    std::printf("phases near midnight: %d before, %d after\n", before, after);
    EXPECT_GE(before, 5);
    EXPECT_GE(after, 5);
}

TEST(LunarMonth, TheFourPhasesAgreeWithTheReferenceEphemeris)
{
    // Against the Moon and the Sun of DE431 (tests/data). Measured: 1900-2100
    // in dynamical time 0.22 s at most (median 0.08 s, the truncation of the
    // two series 0.09" and some 0.05", and DE405 against DE431); the minute
    // shown in UT the reference's for 99.6 % of the phases of 1900-2025
    // (the others within a second of a half minute); the years 0, -500 and
    // -1000 within 3.6 s. The aims: 2 s, 99 %, 60 s.
    constexpr double MaxErrorSeconds = 0.5;
    constexpr double FarMaxErrorSeconds = 5.0;
    constexpr double SameMinuteShare = 0.99;
    const std::vector<ReferencePhase> reference = ReadReferencePhases();
    ASSERT_FALSE(reference.empty());

    std::vector<Almanac::PhaseMark> marked;
    const auto markYears = [&](int first, int last) {
        for (int year = first; year <= last; ++year)
            for (std::int16_t month = 1; month <= 12; ++month)
                for (const Almanac::PhaseMark& mark :
                    Almanac::ComputeLunarMonth(static_cast<std::int16_t>(year), month).phases)
                    marked.push_back(mark);
    };
    markYears(1900, 2100);
    // A month's phases are its own: the months of the years hold each phase once.
    std::vector<Almanac::PhaseMark> modern;
    for (const ReferencePhase& p : reference)
        if (p.year >= 1900)
            modern.push_back({ static_cast<Almanac::LunarPhase>(p.kind), p.ut, 0, 0, 0 });
    ASSERT_EQ(marked.size(), modern.size());

    std::vector<double> errors;
    int sameMinute = 0, shown = 0;
    std::size_t next = 0;
    for (const ReferencePhase& p : reference) {
        if (p.year < 1900)
            continue;
        const Almanac::PhaseMark& mark = marked[next++];
        ASSERT_EQ(static_cast<int>(mark.phase), p.kind);
        errors.push_back((DynamicalFromUniversal(mark.julianDay) - p.tt) * 86400.0);
        if (p.year <= 2025) {
            ++shown;
            sameMinute += ShownMinute(mark.julianDay) == ShownMinute(p.ut);
        }
    }
    const Testing::ErrorSummary s = Testing::Summarize(errors);
    const double share = static_cast<double>(sameMinute) / shown;
    std::printf("1900-2100, TT: max %.3f s, median %.3f s, mean %+.3f s; 1900-2025, minute shown as the "
                "reference's: %d of %d (%.2f %%)\n",
        s.maxAbs, s.medianAbs, s.mean, sameMinute, shown, 100 * share);
    EXPECT_LT(s.maxAbs, MaxErrorSeconds);
    EXPECT_GE(share, SameMinuteShare);

    // The years 0, -500 and -1000: the months around each year, each
    // reference phase matched with the mark of its kind nearest in time (the
    // reference's years are Gregorian, the months Julian).
    for (const int year : { 0, -500, -1000 }) {
        SCOPED_TRACE(year);
        marked.clear();
        markYears(year - 1, year + 1);
        double largest = 0.0;
        int matched = 0;
        for (const ReferencePhase& p : reference) {
            if (p.year != year)
                continue;
            double nearest = 1e9;
            for (const Almanac::PhaseMark& mark : marked)
                if (static_cast<int>(mark.phase) == p.kind)
                    nearest = std::fmin(
                        nearest, std::fabs(DynamicalFromUniversal(mark.julianDay) - p.tt) * 86400.0);
            largest = std::fmax(largest, nearest);
            ++matched;
        }
        std::printf("year %d, TT: max %.2f s over %d phases\n", year, largest, matched);
        EXPECT_GE(matched, 49);
        EXPECT_LT(largest, FarMaxErrorSeconds);
    }
}
