// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Delta T = TT - UT: how far the uniform time of the ephemerides (dynamical
// time, TT) runs ahead of Universal Time, the time of the Earth's rotation
// that the clock and the user's fields give.
//
// The theories of the Moon and of Jupiter's satellites count dynamical time;
// a caller that holds a UT instant hands them DynamicalFromUniversal of it,
// and turns an instant they return back with UniversalFromDynamical.
#pragma once

namespace Proc {

// Julian Day of 2000 January 1, 0 h: the start of the decimal year 2000.0.
inline constexpr double JulianDayOf2000Jan1 = 2451544.5;
// Days in a mean Gregorian year: the length of one decimal year.
inline constexpr double DaysPerGregorianYear = 365.2425;
inline constexpr double SecondsPerDay = 86400.0;

// Decimal year of a Julian Day: 2000.0 at 2000 January 1, 0 h, counted on in
// mean Gregorian years, so that the middle of a month falls near
// year + (month - 0.5) / 12 as the Delta T model counts it (proleptic
// Gregorian years before 1582).
//
// Given:  julianDay  Julian Day (days)
// Returned:          decimal year (astronomical: year 0 precedes year 1)
double DecimalYear(double julianDay);

// Delta T in seconds at a decimal year.
//
// Given:  decimalYear  astronomical decimal year, any finite value
// Returned:            TT - UT, seconds
//
// Notes:
// 1. From FirstObservedYear to LastObservedYear: the values observed at the
//    start of each year (DeltaTRecord.h names the sources), read along a
//    straight line between them (every second year before 1656).
// 2. Before: the polynomial expressions of F. Espenak and J. Meeus (NASA,
//    Five Millennium Canon of Solar Eclipses, 2006), fitted to the values of
//    L. V. Morrison and F. R. Stephenson (2004); before -500 and outside
//    -1999..3000 the long-term parabola -20 + 32 u^2 seconds, u = (y - 1820)
//    / 100 centuries from 1820. Over the 20 years before the record the
//    polynomial is eased into its first value (25.6 s above it at 1620),
//    without a jump. Before 1600 the uncertainty of Delta T itself, about
//    0.8 u^2 seconds, dominates: 4 min at year 0, 7 min at -500, 11 min at
//    -1000, an hour near -4900.
// 3. After: a prediction, the last value observed plus the change of the
//    same polynomials (their extrapolation of 2005-2050, the parabola from
//    2150) since that year; it starts from the last value without a jump and
//    stays 5.96 s below the polynomials. Its error grows by about a second a
//    year or two at first (the Earth's rotation changes unpredictably).
// 4. The pieces meet with jumps of at most 0.25 s (at 1600; 0.16 s at 1700
//    before the record, none where the record begins or ends).
// 5. The value reaches 44.3 days at the year -32768 and 35.5 days at 32767:
//    whatever a 16-bit year makes stays a Julian Day well within a double.
double DeltaTSeconds(double decimalYear);

// The first and the last year of the observed record (its values are those
// of 1 January).
int FirstObservedYear();
int LastObservedYear();

// Dynamical time (TT) of a Universal Time instant.
//
// Given:  julianDayUT  Julian Day, Universal Time
// Returned:            Julian Day, dynamical time: julianDayUT + Delta T
double DynamicalFromUniversal(double julianDayUT);

// Universal Time of a dynamical time instant: the inverse of
// DynamicalFromUniversal, by iteration on Delta T taken at the UT instant.
//
// Given:  julianDayTT  Julian Day, dynamical time
// Returned:            Julian Day, Universal Time, such that
//                      DynamicalFromUniversal of it gives julianDayTT back
//                      to a few microseconds (the spacing of the doubles
//                      near today's Julian Days is 40 microseconds)
double UniversalFromDynamical(double julianDayTT);

} // namespace Proc
