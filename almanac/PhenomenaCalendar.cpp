// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhenomenaCalendar.h"

#include "IcalEvent.h"

namespace Almanac::PhenomenaCalendar {

namespace {

// Builds the calendar under the given name, adds the events with one shared stamp and returns its
// text; an event that cannot be added yields nothing, not a partial document.
constexpr const char* ProductId = "-//Caelix//Trajectoires des satellites//FR";

} // namespace

std::optional<std::string> Write(
    const std::vector<CalendarEvent>& events, const std::string& name, std::time_t stamp)
{
    const IcalComponent calendar = NewIcalCalendar(ProductId, name);
    if (!AddIcalEvents(calendar.get(), events, IcalStamp(stamp)))
        return std::nullopt;
    return IcalText(calendar.get());
}

} // namespace Almanac::PhenomenaCalendar
