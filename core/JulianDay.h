// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Julian Day arithmetic: calendar date and time of day (Universal Time) to the
// continuous day count, and back.
//
// Years are astronomical (year 0 precedes year 1). A Julian Day begins at noon,
// so 0 h of a civil day ends in .5. No time zone is applied.
#pragma once

#include <cstdint>

namespace Proc {

// Julian Day of 1900 January 0.5 (noon of 31 December 1899), epoch of T.
inline constexpr double JulianDayOf1900Jan0Noon = 2415020.0;
// Days in a Julian century.
inline constexpr double DaysPerJulianCentury = 36525.0;
// Day number of 15 October 1582, the first day of the Gregorian calendar.
inline constexpr std::int32_t FirstGregorianDayNumber = 2299161;
// The Julian Days that CalendarFromJulianDay converts: from 0 h of day number
// -2^31 up to just before 0 h of day number 2^31 - 1, for which the Gregorian
// step would form Z + 1 beyond 32 bits. Near that end the time of day is
// rounded to the second, and the last half second already carries into the
// day that cannot be converted: the last Julian Day written with 15
// significant digits that converts is 2147483646.49999.
inline constexpr double FirstConvertibleJulianDay = -2147483648.5;
inline constexpr double LastConvertibleJulianDay = 2147483646.49999;

// Day of the month plus the elapsed fraction of the day:
// (hour x 60 + minute) / 1440 + day. Hours and minutes are not limited
// (hour 24 is the next day, a negative hour goes back into the previous day).
// Raises OverflowError(MinutesOfDay) when hour x 60 + minute leaves 16 bits.
double FractionalDay(std::int16_t day, std::int16_t hour, std::int16_t minute);

// Julian Day of a date read in the Gregorian calendar whatever the year.
// Month 13 and 14 are January and February of the next year, month 0 is
// December of the previous year; the fractional day is not limited.
// Raises OverflowError(Year) or OverflowError(Month) on a 16-bit overflow.
double JulianDay(std::int16_t year, std::int16_t month, double fractionalDay);

// Julian centuries T since JD 2415020.0.
double CenturiesSince1900(double julianDay);

// Converts a Julian Day into a calendar date and time of day, written into
// Data: CalDayNumber, CalDayFraction, CalYear, CalMonth, CalDay, CalHour and
// CalMinute, all on every call. The Julian calendar is used below day number
// 2299161, the Gregorian calendar from there on.
//
// The time of day is rounded (carrying into the next day number at 24 h) so
// that a Julian Day written with 15 significant digits reads back to the
// minute it was made from: to the millisecond for magnitudes below 2^23 (the
// years -27679 to 18254), to 10 ms beyond, up to 1 s next to the 32-bit limit,
// as the error of the text and of the arithmetic grows with the magnitude.
// The date comes from the whole day number alone, the hour and the cut-off
// minute from the rounded time.
// Raises OverflowError(DayNumber) when the day number leaves 32 bits, the
// rounding included (see FirstConvertibleJulianDay).
void CalendarFromJulianDay(double julianDay);

// Day of the week of a day number (CalDayNumber, the whole part of Julian
// Day + 0.5): 0 = Sunday, 1 = Monday ... 6 = Saturday. The week runs on
// unbroken through every calendar reform, so the weekday follows the day
// number alone, whichever calendar the date is written in: day number 0
// (1 January 4713 BC in the Julian calendar) was a Monday, 2451545
// (1 January 2000) a Saturday.
int DayOfWeek(std::int32_t dayNumber);

} // namespace Proc
