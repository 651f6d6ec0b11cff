// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Moon at a date and time of day as the phase window computes it: the
// Sun and the Moon at that instant, the illuminated fraction and the lit
// side, and the next new and full moon searched from 0 h of the date.
//
// The instant and the phases' times are Universal Time; the procedures are
// handed dynamical time (UT + Delta T), so Data holds their own values, in
// dynamical time. Values in, values out; the procedures' working values stay
// in Data as the computation leaves them, for the drawing that follows.
#pragma once

#include "Errors.h"

#include <cstdint>

namespace Almanac {

// A date and a time of day, as typed (astronomical year, any day, hour and
// minute: the arithmetic carries them over).
struct Instant {
    std::int16_t year, month, day, hour, minute;
};

// The part of the instant that a step that cannot be carried out comes from:
// the hour for the minutes of the day, the month for a month that overflows,
// the year for everything else.
enum class InstantPart { Hour, Month, Year };

// Thrown when a step cannot be carried out. `everyMonth`: the year cannot be
// computed whatever the month (year -32768, whose 1 January the search
// needs, or a year that overflows for every month of a calendar).
struct RefusedInstant {
    InstantPart part;
    Proc::Quantity quantity;
    bool everyMonth = false;
};

struct MoonAt {
    double illuminatedFraction; // k at the instant, 0 new moon .. 1 full moon
    std::int16_t newMoonFirst; // 1: the new moon comes first (waning), 0 otherwise
    double newMoonJulianDay; // the next new moon on or after 0 h UT of the date, UT
    double fullMoonJulianDay; // the next full moon on or after 0 h UT of the date, UT
};

// Writes into Data, in this order: JulianCenturies; the Sun's and the Moon's
// mean elements; YearStartJulianDay (dynamical time); the fraction and the
// two phases (ComputeMoonPhase, dynamical time). Throws RefusedInstant.
MoonAt ComputeMoonAt(const Instant& instant);

} // namespace Almanac
