// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JulianDay.h"
#include "Data.h"
#include "Errors.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

using namespace Proc;

namespace {

struct Calendar {
    double year, month, day, hour;
    int minute;
};

Calendar Convert(double jd)
{
    CalendarFromJulianDay(jd);
    return { *Data.CalYear, *Data.CalMonth, *Data.CalDay, *Data.CalHour, Data.CalMinute };
}

std::int16_t I16(int v)
{
    return static_cast<std::int16_t>(v);
}

} // namespace

TEST(FractionalDay, WorkedValues)
{
    EXPECT_EQ(FractionalDay(15, 14, 30), 15 + 870 / 1440.0);
    EXPECT_EQ(FractionalDay(1, 24, 0), 2.0);
    EXPECT_EQ(FractionalDay(1, 0, 90), 1 + 90 / 1440.0);
    EXPECT_EQ(FractionalDay(1, -1, 0), 1 - 60 / 1440.0);
    EXPECT_EQ(FractionalDay(1, 546, 0), 23.75);
}

TEST(FractionalDay, MinutesOfDayLeaving16BitsOverflow)
{
    for (auto [hour, minute] :
        { std::pair { 547, 0 }, { -547, 0 }, { 546, 7 }, { -546, -9 }, { 0, 32767 } }) {
        SCOPED_TRACE(testing::Message() << hour << ":" << minute);
        if (hour * 60 + minute > 32767 || hour * 60 + minute < -32768) {
            try {
                FractionalDay(1, I16(hour), I16(minute));
                ADD_FAILURE() << "no overflow";
            } catch (const OverflowError& e) {
                EXPECT_EQ(e.quantity, Quantity::MinutesOfDay);
            }
        } else {
            EXPECT_NO_THROW(FractionalDay(1, I16(hour), I16(minute)));
        }
    }
}

TEST(JulianDay, WorkedValuesAndCalendarQuirks)
{
    EXPECT_EQ(JulianDay(1900, 1, 0.5), 2415020.0);
    EXPECT_EQ(JulianDay(1582, 10, 15.0), 2299160.5);
    // Day 29 of February in a common year is 1 March; day 0 of March is the
    // last day of February.
    EXPECT_EQ(JulianDay(2001, 2, 29.0), JulianDay(2001, 3, 1.0));
    EXPECT_EQ(JulianDay(2001, 3, 0.0), JulianDay(2001, 2, 28.0));
    // Month 0 is December of the previous year, 13 and 14 January and
    // February of the next.
    EXPECT_EQ(JulianDay(2001, 0, 10.0), JulianDay(2000, 12, 10.0));
    EXPECT_EQ(JulianDay(2001, 13, 10.0), JulianDay(2002, 1, 10.0));
    EXPECT_EQ(JulianDay(2001, 14, 10.0), JulianDay(2002, 2, 10.0));
    // Noon values are whole and exact: a common year is exactly 365 days.
    EXPECT_EQ(JulianDay(2002, 3, 1.5) - JulianDay(2001, 3, 1.5), 365.0);
}

TEST(JulianDay, SixteenBitStepsOverflow)
{
    try {
        JulianDay(-32768, 1, 1.0);
        ADD_FAILURE() << "no overflow";
    } catch (const OverflowError& e) {
        EXPECT_EQ(e.quantity, Quantity::Year);
    }
    try {
        JulianDay(2000, 32767, 1.0);
        ADD_FAILURE() << "no overflow";
    } catch (const OverflowError& e) {
        EXPECT_EQ(e.quantity, Quantity::Month);
    }
    EXPECT_NO_THROW(JulianDay(-32768, 3, 1.0));
    EXPECT_NO_THROW(JulianDay(32767, 32766, 1.0));
}

TEST(JulianDay, AgreesWithErfaOnRandomGregorianDates)
{
    std::mt19937 rng(20261222);
    std::uniform_int_distribution<int> years(-4712, 4000), months(1, 12), days(1, 31);
    int compared = 0;
    while (compared < 100000) {
        const int y = years(rng), m = months(rng), d = days(rng);
        double djm0 = 0, djm = 0;
        if (eraCal2jd(y, m, d, &djm0, &djm) != 0)
            continue; // day beyond the month's end
        ASSERT_EQ(JulianDay(I16(y), I16(m), d), djm0 + djm) << y << "-" << m << "-" << d;
        ++compared;
    }
}

TEST(CenturiesSince1900, Epoch)
{
    EXPECT_EQ(CenturiesSince1900(2415020.0), 0.0);
    EXPECT_EQ(CenturiesSince1900(2415020.0 + 36525), 1.0);
}

TEST(CalendarFromJulianDay, WorkedValues)
{
    struct Row {
        double jd;
        Calendar expected;
        std::int32_t dayNumber;
    };
    const Row rows[] = {
        { 2415020.0, { 1899, 12, 31, 12.0, 0 }, 2415020 },
        { 2299161.0 - 0.5, { 1582, 10, 15, 0.0, 0 }, 2299161 }, // first Gregorian day
        { 2299161.0 - 1.5, { 1582, 10, 4, 0.0, 0 }, 2299160 }, // last Julian day
        { 2415020.5, { 1900, 1, 1, 0.0, 0 }, 2415021 },
        { 2415020.75, { 1900, 1, 1, 6.0, 0 }, 2415021 },
        { 0.0, { -4712, 1, 1, 12.0, 0 }, 0 },
        { -0.5, { -4712, 1, 1, 0.0, 0 }, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.jd);
        const Calendar c = Convert(row.jd);
        EXPECT_EQ(c.year, row.expected.year);
        EXPECT_EQ(c.month, row.expected.month);
        EXPECT_EQ(c.day, row.expected.day);
        EXPECT_EQ(c.hour, row.expected.hour);
        EXPECT_EQ(c.minute, row.expected.minute);
        EXPECT_EQ(Data.CalDayNumber, row.dayNumber);
    }
    Convert(2415020.0);
    EXPECT_EQ(Data.CalDayFraction, 0.5);
}

TEST(CalendarFromJulianDay, ReformSkippedDaysComeBackInTheJulianCalendar)
{
    // 10 October 1582 read as Gregorian is 30 September in the Julian calendar.
    const Calendar c = Convert(JulianDay(1582, 10, 10.0));
    EXPECT_EQ(c.month, 9);
    EXPECT_EQ(c.day, 30);
}

TEST(CalendarFromJulianDay, TimeIsRoundedToTheMillisecondBeforeCuttingTheMinute)
{
    // 12:01 carries a rounding error of some 1e-10 day; it still reads 12:01.
    Calendar c = Convert(JulianDay(2001, 4, FractionalDay(10, 12, 1)));
    EXPECT_EQ(c.hour >= 12.0 && c.hour < 13.0, true);
    EXPECT_EQ(c.minute, 1);
    // A ten-millionth of a day (8.64 ms) before noon is still 11:59.
    c = Convert(2451545.0 - 1e-7);
    EXPECT_LT(c.hour, 12.0);
    EXPECT_EQ(static_cast<int>(c.hour), 11);
    EXPECT_EQ(c.minute, 59);
}

TEST(CalendarFromJulianDay, TheYearsOneTo9999KeepTheMillisecond)
{
    // Any Julian Day of those years: the time of day is the fraction to the
    // nearest millisecond, however little it holds beyond it.
    std::mt19937 rng(9999);
    std::uniform_real_distribution<double> jds(1721423.5, 5373484.5);
    for (int i = 0; i < 100000; ++i) {
        const double jd = jds(rng);
        CalendarFromJulianDay(jd);
        const double x = jd + 0.5;
        const double fraction = x - std::floor(x);
        // Whole milliseconds, counted from the day number of the Julian Day
        // (which the rounding may have carried to the next one).
        const double ms = (Data.CalDayFraction + (Data.CalDayNumber - std::floor(x))) * 86400000.0;
        ASSERT_NEAR(ms, std::round(ms), 1e-6) << jd;
        ASSERT_LE(std::fabs(ms - fraction * 86400000.0), 0.5 + 1e-6) << jd;
    }
}

TEST(CalendarFromJulianDay, TheRoundingUnitGrowsWithTheMagnitude)
{
    // Beyond 2^23 a Julian Day written with 15 digits no longer resolves the
    // millisecond; the time is rounded to 10 ms, beyond 10^8 to 100 ms,
    // beyond 10^9 to the second.
    struct Row {
        double midnight; // a Julian Day ending in .5
        double offsetMs; // added to it
        std::int32_t dayNumber;
        double expectedMs; // time of day after rounding
    };
    const Row rows[] = {
        { 1721423.5, 3, 1721424, 3 }, // 1 January of year 1
        { 5373484.5, 3, 5373485, 3 }, // 31 December 9999
        { 8388607.5, 3, 8388608, 3 }, // just below 2^23
        { -8388607.5, 3, -8388607, 3 },
        { 8388608.5, 3, 8388609, 0 }, // just above
        { -8388609.5, 3, -8388609, 0 },
        { 10000000.5, 7, 10000001, 10 },
        { 10000000.5, -3, 10000001, 0 }, // rounds up to midnight, the next day
        { 100000000.5, 30, 100000001, 0 },
        { 100000000.5, 70, 100000001, 100 },
        { 2000000000.5, 300, 2000000001, 0 },
        { 2000000000.5, 700, 2000000001, 1000 },
    };
    for (const Row& row : rows) {
        CalendarFromJulianDay(row.midnight + row.offsetMs / 86400000.0);
        EXPECT_EQ(Data.CalDayNumber, row.dayNumber) << row.midnight << " " << row.offsetMs;
        EXPECT_NEAR(Data.CalDayFraction * 86400000.0, row.expectedMs, 1e-6)
            << row.midnight << " " << row.offsetMs;
        EXPECT_NEAR(*Data.CalHour * 3600000.0, row.expectedMs, 1e-6) << row.midnight << " " << row.offsetMs;
    }
}

TEST(CalendarFromJulianDay, FractionJustBelowOneCarriesIntoTheNextDay)
{
    // Without the millisecond rounding this gave day 32 of December -4713.
    const Calendar c = Convert(-0.5000000000000001);
    EXPECT_EQ(c.year, -4712);
    EXPECT_EQ(c.month, 1);
    EXPECT_EQ(c.day, 1);
    EXPECT_EQ(c.hour, 0.0);
    EXPECT_EQ(c.minute, 0);
    EXPECT_EQ(Data.CalDayNumber, 0);
    EXPECT_EQ(Data.CalDayFraction, 0.0);
}

TEST(CalendarFromJulianDay, DayNumberLeaving32BitsOverflows)
{
    // The Gregorian branch forms Z + 1 in 32 bits, so the largest day number
    // it converts is 2^31 - 2; the smallest is -2^31.
    EXPECT_NO_THROW(CalendarFromJulianDay(2147483646.0));
    EXPECT_NO_THROW(CalendarFromJulianDay(-2147483648.0 - 0.5));
    // The bounds that the warnings state: the first converts and the double
    // below it does not; the last converts, and the next value written with
    // 15 significant digits, 2147483646.5, does not (near 2^31 the time of day
    // is rounded to the second: the last half second carries into a day
    // number whose Z + 1 leaves 32 bits).
    EXPECT_NO_THROW(CalendarFromJulianDay(FirstConvertibleJulianDay));
    EXPECT_NO_THROW(CalendarFromJulianDay(LastConvertibleJulianDay));
    const double beforeFirst = std::nextafter(FirstConvertibleJulianDay, -HUGE_VAL);
    const double halfSecondBeforeTheEnd = 2147483646.5 - 0.5 / 86400;
    for (double jd :
        { 2147483646.5, -2147483648.5 - 1e-6, 1e300, -1e300, beforeFirst, halfSecondBeforeTheEnd }) {
        CalendarFromJulianDay(2451545.25);
        try {
            CalendarFromJulianDay(jd);
            ADD_FAILURE() << "no overflow for " << jd;
        } catch (const OverflowError& e) {
            EXPECT_EQ(e.quantity, Quantity::DayNumber);
        }
        // The fields of the last conversion stay, the day number too.
        EXPECT_EQ(Data.CalDayNumber, 2451545) << jd;
        EXPECT_EQ(Data.CalDayFraction, 0.75) << jd;
        EXPECT_EQ(*Data.CalYear, 2000) << jd;
        EXPECT_EQ(Data.CalMinute, 0) << jd;
    }
}

TEST(CalendarFromJulianDay, AgreesWithErfaFromTheReformOn)
{
    std::mt19937 rng(1582);
    std::uniform_real_distribution<double> jds(2299160.5, 5373484.5); // up to year 9999
    for (int i = 0; i < 100000; ++i) {
        const double jd = jds(rng);
        int iy = 0, im = 0, id = 0;
        double fd = 0;
        ASSERT_EQ(eraJd2cal(jd, 0.0, &iy, &im, &id, &fd), 0);
        const Calendar c = Convert(jd);
        const bool nearMidnight = fd < 1e-8 || fd > 1 - 1e-8;
        if (nearMidnight)
            continue; // the two round the last bits differently at 0 h
        ASSERT_EQ(c.year, iy) << jd;
        ASSERT_EQ(c.month, im) << jd;
        ASSERT_EQ(c.day, id) << jd;
        ASSERT_NEAR(c.hour, fd * 24, 1e-6) << jd;
    }
}

TEST(CalendarFromJulianDay, EveryMinuteOfADayRoundTrips)
{
    struct Day {
        int year, month, day;
    };
    // A recent day, one before the reform (read back in the Julian calendar,
    // ten days earlier) and one with a negative Julian Day.
    for (Day d : { Day { 2001, 4, 10 }, Day { 1200, 6, 17 }, Day { -4713, 3, 5 } }) {
        CalendarFromJulianDay(JulianDay(I16(d.year), I16(d.month), d.day + 0.5));
        const double y = *Data.CalYear, m = *Data.CalMonth, dd = *Data.CalDay;
        for (int minutes = 0; minutes < 1440; ++minutes) {
            const double jd = JulianDay(
                I16(d.year), I16(d.month), FractionalDay(I16(d.day), I16(minutes / 60), I16(minutes % 60)));
            const Calendar c = Convert(jd);
            ASSERT_EQ(c.year, y) << d.year << " " << minutes;
            ASSERT_EQ(c.month, m) << d.year << " " << minutes;
            ASSERT_EQ(c.day, dd) << d.year << " " << minutes;
            ASSERT_EQ(static_cast<int>(c.hour), minutes / 60) << d.year << " " << minutes;
            ASSERT_EQ(c.minute, minutes % 60) << d.year << " " << minutes;
        }
    }
}

TEST(DayOfWeek, KnownDatesAcrossTheReformAndBeforeDayZero)
{
    struct Row {
        std::int32_t dayNumber;
        int weekday; // 0 = Sunday
        const char* date;
    };
    const Row rows[] = {
        { 2451545, 6, "1 January 2000, Saturday" },
        { 2299161, 5, "15 October 1582, Friday, first Gregorian day" },
        { 2299160, 4, "4 October 1582, Thursday, last Julian day" },
        { 2369916, 4, "4 July 1776, Thursday" },
        { 2440423, 0, "20 July 1969, Sunday" },
        { 0, 1, "1 January 4713 BC (Julian), Monday" },
        { -1, 0, "the day before, Sunday" },
        { -7, 1, "a week before day 0, Monday" },
        { -8, 0, "Sunday" },
        // The ends of the 32-bit range: 2147483646 = 7 x 306783378 is a Monday.
        { INT32_MIN, 6, "-2147483648, Saturday" },
        { INT32_MAX, 2, "2147483647, Tuesday" },
    };
    for (const Row& row : rows)
        EXPECT_EQ(DayOfWeek(row.dayNumber), row.weekday) << row.date;
}
