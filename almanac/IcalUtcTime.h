// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An instant as the iCalendar documents write it: a date and time in UTC,
// to the second, for libical.
#pragma once

#include <libical/ical.h>

#include <optional>

namespace Almanac {

// The years an iCalendar date can hold (four digits, the Gregorian calendar
// carried back before its reform).
inline constexpr int FirstIcalYear = 1;
inline constexpr int LastIcalYear = 9999;

// The instant of a Julian Day (UT) to the nearest second, in the proleptic
// Gregorian calendar, in UTC; none outside FirstIcalYear..LastIcalYear.
std::optional<icaltimetype> IcalUtcTimeOf(double julianDay);

} // namespace Almanac
