// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A CalendarEvent made with libical: its instants in UTC, to the second;
// and the calendar document that holds such events.
#pragma once

#include "CalendarEvent.h"

#include <libical/ical.h>

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Almanac {

// The instant of a Julian Day (UT) to the nearest second, in the proleptic
// Gregorian calendar, in UTC; none outside FirstIcalYear..LastIcalYear.
std::optional<icaltimetype> IcalUtcTimeOf(double julianDay);

// The VEVENT of `event`, made at `stamp` (its DTSTAMP), transparent (it
// takes no time from the user's agenda); the caller owns it. Null when an
// instant lies outside FirstIcalYear..LastIcalYear.
icalcomponent* NewIcalEvent(const CalendarEvent& event, const icaltimetype& stamp);

struct IcalComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using IcalComponent = std::unique_ptr<icalcomponent, IcalComponentFree>;

// An iCalendar 2.0 document published by `productId`, Gregorian, named
// `name` for the agenda that shows it (X-WR-CALNAME); no event yet.
IcalComponent NewIcalCalendar(const char* productId, const std::string& name);

// The DTSTAMP of events made at `stamp`, seconds of the Unix epoch, in UTC.
icaltimetype IcalStamp(std::time_t stamp);

// Adds a VEVENT of each of `events`, made at `stamp`, in their order; false,
// with the events before it added, when an instant lies outside
// FirstIcalYear..LastIcalYear.
bool AddIcalEvents(
    icalcomponent* calendar, const std::vector<CalendarEvent>& events, const icaltimetype& stamp);

// The document's text (CRLF lines, folded as iCalendar wants them); none
// when libical cannot write it.
std::optional<std::string> IcalText(icalcomponent* calendar);

} // namespace Almanac
