// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An event of the iCalendar documents (RFC 5545) Caelix writes.
#pragma once

#include <optional>
#include <string>

namespace Almanac {

// The years an iCalendar date can hold (four digits, the Gregorian calendar
// carried back before its reform).
inline constexpr int FirstIcalYear = 1;
inline constexpr int LastIcalYear = 9999;

// One event; texts in UTF-8.
struct CalendarEvent {
    std::string uid; // stable: the same event exported again gives the same UID
    std::string summary;
    std::string description; // none when empty
    double start; // Julian Day (UT)
    std::optional<double> end; // Julian Day (UT); none for an event of one instant
};

} // namespace Almanac
