// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every day from 1 January -4712 (Julian Day 0) to 31 December 9999, there
// and back: JulianDay of the Gregorian date, then CalendarFromJulianDay,
// gives the same Gregorian date from the reform on and the Julian-calendar
// date of the same day before it.
//
// The expected dates come from two calendars stepped one day at a time with
// their own leap-year rules, each checked on every day against the classic
// integer day-number formulas (valid for years from -4800 on).
#include "Data.h"
#include "JulianDay.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace Proc;

namespace {

struct Date {
    int year, month, day;
};

bool operator==(const Date& a, const Date& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

std::ostream& operator<<(std::ostream& out, const Date& d)
{
    return out << d.year << "-" << d.month << "-" << d.day;
}

// Day number of a date by the integer formulas: the months counted from
// March, the years from -4800, so that every division is of a positive value.
long DayNumber(const Date& d, bool gregorian)
{
    const long a = (14 - d.month) / 12;
    const long y = d.year + 4800 - a;
    const long m = d.month + 12 * a - 3;
    const long common = d.day + (153 * m + 2) / 5 + 365 * y + y / 4;
    return gregorian ? common - y / 100 + y / 400 - 32045 : common - 32083;
}

// A calendar that moves on one day at a time.
class Calendar {
public:
    Calendar(Date start, bool gregorian)
        : date_(start)
        , gregorian_(gregorian)
    {
    }
    const Date& date() const { return date_; }
    void next()
    {
        if (++date_.day > daysInMonth()) {
            date_.day = 1;
            if (++date_.month > 12) {
                date_.month = 1;
                ++date_.year;
            }
        }
    }

private:
    bool leap() const
    {
        const int y = date_.year;
        const bool everyFourth = ((y % 4) + 4) % 4 == 0;
        if (!gregorian_)
            return everyFourth;
        return everyFourth && (y % 100 != 0 || y % 400 == 0);
    }
    int daysInMonth() const
    {
        static constexpr int Days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
        return date_.month == 2 && leap() ? 29 : Days[date_.month - 1];
    }
    Date date_;
    bool gregorian_;
};

std::int16_t I16(int v)
{
    return static_cast<std::int16_t>(v);
}

} // namespace

TEST(CalendarRoundTrip, EveryDayFromJulianDayZeroToTheEndOf9999)
{
    constexpr long LastDayNumber = 5373484; // 31 December 9999, Gregorian
    // Day number 0 is 1 January -4712 in the Julian calendar and
    // 24 November -4713 in the Gregorian calendar.
    Calendar gregorian({ -4713, 11, 24 }, true);
    Calendar julian({ -4712, 1, 1 }, false);
    long checked = 0;
    for (long n = 0; n <= LastDayNumber; ++n, gregorian.next(), julian.next()) {
        const Date& g = gregorian.date();
        const Date& j = julian.date();
        if (DayNumber(g, true) != n || DayNumber(j, false) != n)
            FAIL() << "the test's calendars disagree at day number " << n << ": " << g << " / " << j;

        // 0 h of the Gregorian date is the day number less half a day.
        const double midnight = JulianDay(I16(g.year), I16(g.month), g.day);
        if (midnight != n - 0.5)
            FAIL() << g << " gives " << midnight << ", not " << n - 0.5;

        // A different minute of the day on each day: the time comes back too.
        const int minutes = static_cast<int>(n % 1440);
        const double jd = JulianDay(
            I16(g.year), I16(g.month), FractionalDay(I16(g.day), I16(minutes / 60), I16(minutes % 60)));
        CalendarFromJulianDay(jd);
        const Date back { static_cast<int>(*Data.CalYear), static_cast<int>(*Data.CalMonth),
            static_cast<int>(*Data.CalDay) };
        const Date& expected = n >= FirstGregorianDayNumber ? g : j;
        if (!(back == expected) || Data.CalDayNumber != n || static_cast<int>(*Data.CalHour) != minutes / 60
            || Data.CalMinute != minutes % 60)
            FAIL() << g << " at minute " << minutes << " of the day came back as " << back << " "
                   << *Data.CalHour << " h " << Data.CalMinute << " min (day number " << Data.CalDayNumber
                   << "), expected " << expected;
        ++checked;
    }
    EXPECT_EQ(gregorian.date(), (Date { 10000, 1, 1 }));
    EXPECT_EQ(checked, LastDayNumber + 1);
}
