// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhaseCalendar.h"

#include "IcalEvent.h"

#include <libical/ical.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace Almanac::PhaseCalendar {

namespace {

constexpr const char* ProductId = "-//Caelix//Calendrier lunaire//FR";

// Lunation numbers as the phase times count them, from the new moon of
// January 1900 (its mean time), a mean lunation apart.
constexpr double NewMoonOfJanuary1900 = 2415020.75933;
constexpr double MeanLunation = 29.53058868;

// The UID's mark of a phase, and where it falls in its lunation.
struct Naming {
    const char* code;
    double ofLunation;
};

Naming NamingOf(LunarPhase phase)
{
    switch (phase) {
    case LunarPhase::NewMoon:
        return { "nl", 0.0 };
    case LunarPhase::FirstQuarter:
        return { "pq", 0.25 };
    case LunarPhase::FullMoon:
        return { "pl", 0.5 };
    case LunarPhase::LastQuarter:
        return { "dq", 0.75 };
    }
    return { "", 0.0 };
}

} // namespace

std::optional<std::string> Write(const std::vector<PhaseMark>& phases, const std::string& name,
    std::time_t stamp, const std::vector<CalendarEvent>& more)
{
    const IcalComponent calendar = NewIcalCalendar(ProductId, name);
    const icaltimetype made = IcalStamp(stamp);
    for (const PhaseMark& mark : phases) {
        const std::optional<icaltimetype> start = IcalUtcTimeOf(ShownInstant(mark.julianDay));
        if (!start)
            return std::nullopt;
        const Naming naming = NamingOf(mark.phase);
        const long lunation
            = std::lround((mark.julianDay - NewMoonOfJanuary1900) / MeanLunation - naming.ofLunation);
        const std::string uid = "lunaison-" + std::to_string(lunation) + "-" + naming.code + "@caelix.lune";
        icalcomponent* event = icalcomponent_vanew(ICAL_VEVENT_COMPONENT, icalproperty_new_uid(uid.c_str()),
            icalproperty_new_dtstamp(made), icalproperty_new_dtstart(*start),
            icalproperty_new_summary(PhaseName(mark.phase).c_str()),
            icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT), nullptr);
        icalcomponent_add_component(calendar.get(), event);
    }
    if (!AddIcalEvents(calendar.get(), more, made))
        return std::nullopt;
    return IcalText(calendar.get());
}

} // namespace Almanac::PhaseCalendar
