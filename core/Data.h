// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared computation state: one record of module-level variables through
// which the procedures of Proc and the tool windows exchange every result that
// is not a single return value.
//
// Fields appear in their declaration order. Variant fields (std::optional) are
// empty until first written and from then on hold a double. Every numeric
// field starts at 0; nothing resets the record during a run.
#pragma once

#include <cstdint>
#include <optional>

namespace Proc {

struct DataRecord {
    // Calendar: written by the calendar windows and CalendarFromJulianDay.
    double DayValue = 0.0; // days: working day value of the calendar windows
    std::optional<double> CalYear; // year of the last date converted
    std::optional<double> CalMonth; // month, 1..12
    std::optional<double> CalDay; // day of the month, 1..31
    std::optional<double> CalHour; // hours since 0 h with their fraction, 0 <= h < 24
    std::int16_t CalMinute = 0; // whole minutes past the hour, cut off, 0..59
    std::int32_t CalDayNumber = 0; // whole part of (Julian Day + 0.5)
    double CalDayFraction = 0.0; // the fraction that goes with CalDayNumber

    // Sun and Moon.
    double JulianCenturies = 0.0; // T, Julian centuries from JD 2415020.0
    double YearStartJulianDay = 0.0; // 1 January 0 h of the year entered, Julian Day
    std::optional<double> NewMoonJulianDay; // the new moon found, Julian Day
    double FullMoonJulianDay = 0.0; // the full moon found, Julian Day
    double SunMeanAnomaly = 0.0; // M, degrees
    double MoonMeanElongation = 0.0; // D, degrees, not reduced
    double MoonMeanAnomaly = 0.0; // M', degrees
    double IlluminatedFraction = 0.0; // k (0..1); the dark fraction 1 - k after drawing
    std::int16_t NewMoonFirst = 0; // 1 when the new moon found precedes the full moon

    // Jupiter's satellites.
    double ChartAngle = 0.0; // degrees: working angle of the satellite chart
    double SatelliteAngle1 = 0.0; // u of I..IV from inferior conjunction, degrees
    double SatelliteAngle2 = 0.0;
    double SatelliteAngle3 = 0.0;
    double SatelliteAngle4 = 0.0;
    double SatelliteRadius1 = 0.0; // r of I..IV, equatorial radii of Jupiter
    double SatelliteRadius2 = 0.0;
    double SatelliteRadius3 = 0.0;
    double SatelliteRadius4 = 0.0;
    double Satellite3MeanAnomaly = 0.0; // G, degrees
    double Satellite4MeanAnomaly = 0.0; // H, degrees
    std::optional<double> SatelliteX1; // apparent X of I..IV along Jupiter's equator, radii
    std::optional<double> SatelliteX2;
    std::optional<double> SatelliteX3;
    std::optional<double> SatelliteX4;
    std::int16_t SatelliteChartY = 0; // pixels: vertical chart coordinate being drawn
};

// The one instance, alive for the whole run.
inline DataRecord Data;

} // namespace Proc
