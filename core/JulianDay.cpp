// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JulianDay.h"

#include "CheckedInt.h"
#include "Data.h"

#include <cmath>

namespace Proc {

namespace {
constexpr std::int16_t MinutesPerHour = 60;
constexpr double MinutesPerDay = 1440.0;
// Julian Day of the (proleptic) origin of the month-and-year formula.
constexpr double CalendarFormulaOrigin = 1720994.5;
constexpr double MeanMonthLength = 30.6001; // days, with the bias that makes floor() exact
constexpr double JulianYearLength = 365.25; // days
constexpr double GregorianCycleOrigin = 1867216.25;
constexpr double GregorianCenturyLength = 36524.25;
constexpr std::int64_t MillisecondsPerDay = 86'400'000;
constexpr double MillisecondsPerHour = 3'600'000.0;
constexpr std::int64_t MillisecondsPerMinute = 60'000;
// Significant digits of a Julian Day written as text (LocaleNumberText).
constexpr int WrittenDigits = 15;
constexpr int DaysPerWeek = 7;
// Weekday of day number 0, counted from Sunday: a Monday.
constexpr int WeekdayOfDayNumberZero = 1;
} // namespace

double FractionalDay(std::int16_t day, std::int16_t hour, std::int16_t minute)
{
    // Minutes since 0 h, in 16-bit arithmetic.
    const std::int16_t hourMinutes = CheckedMul<std::int16_t>(hour, MinutesPerHour, Quantity::MinutesOfDay);
    const std::int16_t minutes = CheckedAdd<std::int16_t>(hourMinutes, minute, Quantity::MinutesOfDay);
    return minutes / MinutesPerDay + day;
}

double JulianDay(std::int16_t year, std::int16_t month, double fractionalDay)
{
    // January and February count as months 13 and 14 of the previous year.
    std::int16_t y = year;
    std::int16_t m = month;
    if (m < 3) {
        y = CheckedSub<std::int16_t>(y, 1, Quantity::Year);
        m = CheckedAdd<std::int16_t>(m, 12, Quantity::Month);
    }
    // Gregorian correction, applied to every date.
    const double a = std::floor(y / 100.0);
    const double b = (2 - a) + std::floor(a / 4.0);
    const double c = std::floor(y * JulianYearLength);
    const std::int16_t nextMonth = CheckedAdd<std::int16_t>(m, 1, Quantity::Month);
    const double d = std::floor(nextMonth * MeanMonthLength);
    return (((c + d) + fractionalDay) + CalendarFormulaOrigin) + b;
}

namespace {

// The unit, in milliseconds, to which CalendarFromJulianDay rounds the time of
// day before it cuts the minute: a whole minute that went through the text of
// "Date -> Jour Julien" must come back as typed, and two errors add up on the
// way. The text is off by up to half a unit of its fifteenth significant digit
// (0.43 ms with seven whole digits, 4.3 ms with eight), and forming the day
// fraction in double precision adds about half the spacing of the doubles at
// that magnitude (0.02 ms near today's 2.45 million, 0.08 ms beyond
// 8,388,608 = 2^23). The unit is the smallest power of ten of milliseconds
// whose half exceeds that sum: the millisecond below 2^23 (every date of the
// years -27679 to 18254, so of 1 to 9999), 10 ms from there up to 10^8,
// 100 ms and then 1 s towards the 32-bit limit of the day number. A minute
// is a whole number of each of these units, so the rounding never moves a
// minute boundary.
std::int64_t TimeOfDayUnit(double julianDay)
{
    const double magnitude = std::fabs(julianDay);
    double lastDigit = 1.0; // unit of the last written digit, in days
    for (int digit = 1; digit < WrittenDigits; ++digit)
        lastDigit /= 10;
    for (double whole = 10; magnitude >= whole; whole *= 10)
        lastDigit *= 10;
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    const double spacing = std::ldexp(1.0, exponent - 53); // between doubles next to the magnitude
    const double errorMs = (lastDigit / 2 + spacing / 2) * static_cast<double>(MillisecondsPerDay);
    std::int64_t unit = 1;
    while (errorMs >= unit / 2.0 && unit < MillisecondsPerMinute / 6)
        unit *= 10;
    return unit;
}

} // namespace

double CenturiesSince1900(double julianDay)
{
    return (julianDay - JulianDayOf1900Jan0Noon) / DaysPerJulianCentury;
}

void CalendarFromJulianDay(double julianDay)
{
    const double x = julianDay + 0.5;
    std::int32_t z = WholeToInt<std::int32_t>(std::floor(x), Quantity::DayNumber);

    // Time of day to the nearest unit of TimeOfDayUnit (the millisecond for
    // the years 1 to 9999); 24 h carries into the next day.
    const std::int64_t unit = TimeOfDayUnit(julianDay);
    const double unitsPerDay = static_cast<double>(MillisecondsPerDay / unit);
    std::int64_t ms = static_cast<std::int64_t>(std::nearbyint((x - z) * unitsPerDay)) * unit;
    if (ms >= MillisecondsPerDay) {
        ms -= MillisecondsPerDay;
        z = CheckedAdd<std::int32_t>(z, 1, Quantity::DayNumber);
    }
    // Gregorian calendar from the reform on, Julian calendar before it.
    double a = z;
    if (z >= FirstGregorianDayNumber) {
        const double alpha = std::floor((z - GregorianCycleOrigin) / GregorianCenturyLength);
        a = ((CheckedAdd<std::int32_t>(z, 1, Quantity::DayNumber) + alpha) - std::floor(alpha / 4.0));
    }
    const double b = a + 1524;
    const double c = std::floor((b - 122.1) / JulianYearLength);
    const double d = std::floor(c * JulianYearLength);
    const double e = std::floor((b - d) / MeanMonthLength);
    const double day = (b - d) - std::floor(e * MeanMonthLength);
    const double month = e < 13.5 ? e - 1 : e - 13;
    const double year = month > 2.5 ? c - 4716 : c - 4715;

    // Written only once every step has succeeded, so that a day number that
    // overflows leaves the fields of the last conversion in place.
    Data.CalDayNumber = z;
    Data.CalDayFraction = static_cast<double>(ms) / MillisecondsPerDay;
    Data.CalYear = year;
    Data.CalMonth = month;
    Data.CalDay = day;
    Data.CalHour = static_cast<double>(ms) / MillisecondsPerHour;
    Data.CalMinute = static_cast<std::int16_t>((ms / MillisecondsPerMinute) % 60);
}

int DayOfWeek(std::int32_t dayNumber)
{
    // Floor modulo: day numbers before 0 continue the same cycle backwards.
    const int sinceMonday = (dayNumber % DaysPerWeek + DaysPerWeek) % DaysPerWeek;
    return (sinceMonday + WeekdayOfDayNumberZero) % DaysPerWeek;
}

} // namespace Proc
