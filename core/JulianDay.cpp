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

double CenturiesSince1900(double julianDay)
{
    return (julianDay - JulianDayOf1900Jan0Noon) / DaysPerJulianCentury;
}

void CalendarFromJulianDay(double julianDay)
{
    const double x = julianDay + 0.5;
    std::int32_t z = WholeToInt<std::int32_t>(std::floor(x), Quantity::DayNumber);

    // Time of day to the nearest millisecond; 24 h carries into the next day.
    std::int64_t ms = static_cast<std::int64_t>(std::nearbyint((x - z) * MillisecondsPerDay));
    if (ms >= MillisecondsPerDay) {
        ms -= MillisecondsPerDay;
        z = CheckedAdd<std::int32_t>(z, 1, Quantity::DayNumber);
    }
    Data.CalDayNumber = z;
    Data.CalDayFraction = static_cast<double>(ms) / MillisecondsPerDay;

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
