// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhenomenaCalendar.h"

#include "IcalEvent.h"

#include <libical/ical.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace Almanac::PhenomenaCalendar {

namespace {

constexpr const char* ProductId = "-//Caelix//Trajectoires des satellites//FR";

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

} // namespace

std::optional<std::string> Write(
    const std::vector<CalendarEvent>& events, const std::string& name, std::time_t stamp)
{
    const std::unique_ptr<icalcomponent, ComponentFree> calendar(icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT,
        icalproperty_new_version("2.0"), icalproperty_new_prodid(ProductId),
        icalproperty_new_calscale("GREGORIAN"), icalproperty_new_method(ICAL_METHOD_PUBLISH), nullptr));
    icalproperty* calendarName = icalproperty_new_x(name.c_str());
    icalproperty_set_x_name(calendarName, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), calendarName);

    const icaltimetype made = icaltime_from_timet_with_zone(stamp, 0, icaltimezone_get_utc_timezone());
    for (const CalendarEvent& e : events) {
        icalcomponent* event = NewIcalEvent(e, made);
        if (event == nullptr)
            return std::nullopt;
        icalcomponent_add_component(calendar.get(), event);
    }
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    if (text == nullptr)
        return std::nullopt;
    std::string document(text);
    std::free(text);
    return document;
}

} // namespace Almanac::PhenomenaCalendar
