// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Events spanning a time as an iCalendar document (RFC 5545), for a
// calendar program to import: the satellites' phenomena, each from its
// start to its end, in UTC.
#pragma once

#include "CalendarEvent.h"

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace Almanac::PhenomenaCalendar {

// The document of `events`, named `name` (the calendar's name in calendar
// programs), made at `stamp` (each event's DTSTAMP). Times to the second in
// UTC (with Z). Nothing when an instant falls outside the years 1..9999.
std::optional<std::string> Write(
    const std::vector<CalendarEvent>& events, const std::string& name, std::time_t stamp);

} // namespace Almanac::PhenomenaCalendar
