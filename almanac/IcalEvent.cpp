// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IcalEvent.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace Almanac {

namespace {

// Converts Julian Days in UT to UTC civil times by integer arithmetic and builds libical
// components from them. A document starts as a bare calendar and receives its events one by one,
// all carrying the same stamp, before being written out as text. An instant that has no valid date
// yields an empty time, which becomes a null event and then a false result for the whole batch.
constexpr double SecondsPerDay = 86400.0;
// The Julian Day of 0 h UT on 1 March of year 0 (proleptic Gregorian): the
// days are counted from there, with the leap day at the end of each year.
constexpr double MarchFirstOfYearZero = 1721119.5;
constexpr std::int64_t DaysPer400Years = 146097;

} // namespace

std::optional<icaltimetype> IcalUtcTimeOf(double julianDay)
{
    const double seconds = std::round((julianDay - MarchFirstOfYearZero) * SecondsPerDay);
    // Refuses NaN and infinities, and keeps the cast to a 64-bit integer within range.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e15)
        return std::nullopt;
    const auto total = static_cast<std::int64_t>(seconds);
    const std::int64_t secondsPerDay = static_cast<std::int64_t>(SecondsPerDay);
    std::int64_t days = total / secondsPerDay, ofDay = total % secondsPerDay;
    // Integer division truncates toward zero, so an instant before the origin needs a borrow: -1 s
    // gives day 0 and -1, corrected to day -1 and 86399.
    if (ofDay < 0) {
        ofDay += secondsPerDay;
        --days;
    }
    // Civil date from a count of days since 1 March of year 0.
    const std::int64_t era = (days >= 0 ? days : days - DaysPer400Years + 1) / DaysPer400Years;
    // The era was rounded down, so this stays in 0..146096 for negative days too.
    const std::int64_t dayOfEra = days - era * DaysPer400Years;
    // Takes the leap days out before dividing by 365. For Julian Day 2451545.0, days is 730425,
    // era 4 and dayOfEra 146037, giving yearOfEra 399, dayOfYear 306, monthFromMarch 10 and so 1
    // January 2000.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const std::int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    // January and February close a year counted from March, so they belong to the next civil year.
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    if (year < FirstIcalYear || year > LastIcalYear)
        return std::nullopt;

    icaltimetype time = icaltime_null_time();
    time.year = static_cast<int>(year);
    time.month = static_cast<int>(month);
    time.day = static_cast<int>(day);
    time.hour = static_cast<int>(ofDay / 3600);
    time.minute = static_cast<int>(ofDay / 60 % 60);
    time.second = static_cast<int>(ofDay % 60);
    time.is_date = 0;
    time.zone = icaltimezone_get_utc_timezone();
    return time;
}

icalcomponent* NewIcalEvent(const CalendarEvent& event, const icaltimetype& stamp)
{
    // Both instants are converted before anything is allocated, so the early returns leave nothing
    // to free.
    const std::optional<icaltimetype> start = IcalUtcTimeOf(event.start);
    std::optional<icaltimetype> end;
    if (event.end) {
        end = IcalUtcTimeOf(*event.end);
        if (!end)
            return nullptr;
    }
    if (!start)
        return nullptr;
    // The component takes ownership of the properties; the null pointer ends the variable argument
    // list.
    icalcomponent* component = icalcomponent_vanew(ICAL_VEVENT_COMPONENT,
        icalproperty_new_uid(event.uid.c_str()), icalproperty_new_dtstamp(stamp),
        icalproperty_new_dtstart(*start), icalproperty_new_summary(event.summary.c_str()), nullptr);
    if (end)
        icalcomponent_add_property(component, icalproperty_new_dtend(*end));
    if (!event.description.empty())
        icalcomponent_add_property(component, icalproperty_new_description(event.description.c_str()));
    icalcomponent_add_property(component, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return component;
}

IcalComponent NewIcalCalendar(const char* productId, const std::string& name)
{
    IcalComponent calendar(icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
        icalproperty_new_prodid(productId), icalproperty_new_calscale("GREGORIAN"),
        icalproperty_new_method(ICAL_METHOD_PUBLISH), nullptr));
    // The constructor sets only the value; the property's name is set separately.
    icalproperty* calendarName = icalproperty_new_x(name.c_str());
    icalproperty_set_x_name(calendarName, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), calendarName);
    return calendar;
}

icaltimetype IcalStamp(std::time_t stamp)
{
    // The 0 says this is a date with a time, not a date alone.
    return icaltime_from_timet_with_zone(stamp, 0, icaltimezone_get_utc_timezone());
}

bool AddIcalEvents(
    icalcomponent* calendar, const std::vector<CalendarEvent>& events, const icaltimetype& stamp)
{
    for (const CalendarEvent& e : events) {
        icalcomponent* event = NewIcalEvent(e, stamp);
        if (event == nullptr)
            return false;
        // The calendar now owns the event and frees it with itself.
        icalcomponent_add_component(calendar, event);
    }
    return true;
}

std::optional<std::string> IcalText(icalcomponent* calendar)
{
    char* text = icalcomponent_as_ical_string_r(calendar);
    if (text == nullptr)
        return std::nullopt;
    // Copied because libical's buffer belongs to the caller and is freed next.
    std::string document(text);
    std::free(text);
    return document;
}

} // namespace Almanac
