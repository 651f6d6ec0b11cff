// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A CalendarEvent made with libical: its instants in UTC, to the second.
#pragma once

#include "CalendarEvent.h"

#include <libical/ical.h>

#include <optional>

namespace Almanac {

// The instant of a Julian Day (UT) to the nearest second, in the proleptic
// Gregorian calendar, in UTC; none outside FirstIcalYear..LastIcalYear.
std::optional<icaltimetype> IcalUtcTimeOf(double julianDay);

// The VEVENT of `event`, made at `stamp` (its DTSTAMP), transparent (it
// takes no time from the user's agenda); the caller owns it. Null when an
// instant lies outside FirstIcalYear..LastIcalYear.
icalcomponent* NewIcalEvent(const CalendarEvent& event, const icaltimetype& stamp);

} // namespace Almanac
