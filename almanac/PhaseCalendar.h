// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The phases of the Moon as an iCalendar document (RFC 5545), for a
// calendar program to import: one event a phase, at its instant in UTC.
#pragma once

#include "CalendarEvent.h"
#include "LunarMonth.h"

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace Almanac::PhaseCalendar {

// The years an iCalendar date can hold (four digits, the Gregorian calendar
// carried back before its reform).
inline constexpr int FirstYear = 1;
inline constexpr int LastYear = 9999;

// The document of `phases`, named `name` (shown by calendar programs as the
// calendar's name; the library writes it as it is, so it holds no comma,
// semicolon or backslash), made at `stamp` (each event's DTSTAMP). Each event has
// the phase's French name as summary (« Premier quartier »), its instant to
// the minute in UTC as start (the minute the page shows), no duration, and a UID made from its lunation
// and phase, so that exporting the same phase again gives the same event.
// The events `more` follow the phases (the moonrises and moonsets a user asks
// for). Nothing when a phase or an event falls outside FirstYear..LastYear
// in UTC.
std::optional<std::string> Write(const std::vector<PhaseMark>& phases, const std::string& name,
    std::time_t stamp, const std::vector<CalendarEvent>& more = {});

} // namespace Almanac::PhaseCalendar
