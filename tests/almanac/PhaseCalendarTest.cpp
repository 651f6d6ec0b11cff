// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The phases of a month as an iCalendar document, read back with the same
// library as a calendar program would read it.
#include "PhaseCalendar.h"
#include "LunarMonth.h"

#include <libical/ical.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Almanac;

namespace {

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

struct Event {
    std::string summary, uid;
    icaltimetype start;
};

std::vector<Event> EventsOf(const std::string& document)
{
    const Component calendar(icalparser_parse_string(document.c_str()));
    EXPECT_NE(calendar, nullptr);
    std::vector<Event> events;
    if (!calendar)
        return events;
    EXPECT_EQ(icalcomponent_isa(calendar.get()), ICAL_VCALENDAR_COMPONENT);
    // What the library finds wrong in the document, as X-LIC-ERROR properties.
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
    for (icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT))
        events.push_back({ icalcomponent_get_summary(event), icalcomponent_get_uid(event),
            icalcomponent_get_dtstart(event) });
    return events;
}

} // namespace

TEST(PhaseCalendar, OneEventAPhaseAtTheMinuteThePageShowsInUtcWithItsFrenchName)
{
    // The months of 2026 (December has two last quarters), and the months
    // of a first quarter at 0:00:05 UT (8 October 1951) and of a full moon
    // at 23:58:03 UT (14 March 1911): each event starts at the date, hour
    // and minute the page writes, to the second.
    std::vector<std::pair<std::int16_t, std::int16_t>> months = { { 1951, 10 }, { 1911, 3 } };
    for (std::int16_t month = 1; month <= 12; ++month)
        months.push_back({ 2026, month });
    for (const auto& [year, number] : months) {
        SCOPED_TRACE(testing::Message() << number << "/" << year);
        const LunarMonth month = ComputeLunarMonth(year, number);
        const std::optional<std::string> document
            = PhaseCalendar::Write(month.phases, "Phases de la Lune de décembre 2026", 1766620800);
        ASSERT_TRUE(document.has_value());
        const std::vector<Event> events = EventsOf(*document);
        ASSERT_EQ(events.size(), month.phases.size());
        for (std::size_t i = 0; i < events.size(); ++i) {
            const PhaseMark& mark = month.phases[i];
            SCOPED_TRACE(PhaseMarkText(mark));
            const icaltimetype& start = events[i].start;
            EXPECT_TRUE(icaltime_is_utc(start));
            EXPECT_FALSE(start.is_date);
            EXPECT_EQ(start.year, year);
            EXPECT_EQ(start.month, number);
            EXPECT_EQ(start.day, month.days[mark.dayIndex].day);
            EXPECT_EQ(start.hour, mark.hour);
            EXPECT_EQ(start.minute, mark.minute);
            EXPECT_EQ(start.second, 0);
            const char* names[] = { "Nouvelle lune", "Premier quartier", "Pleine lune", "Dernier quartier" };
            EXPECT_EQ(events[i].summary, names[static_cast<int>(mark.phase)]);
        }
        // The calendar's name as calendar programs show it, French letters
        // kept; lines end in CR LF.
        EXPECT_NE(
            document->find("\r\nX-WR-CALNAME:Phases de la Lune de décembre 2026\r\n"), std::string::npos);
    }
}

TEST(PhaseCalendar, TheSamePhaseHasTheSameUidInEveryExportAndEveryPhaseItsOwn)
{
    // The full moon of 24 December 2026 exported with its month, and with
    // the year around it at another time.
    std::vector<PhaseMark> year;
    for (std::int16_t month = 1; month <= 12; ++month)
        for (const PhaseMark& mark : ComputeLunarMonth(2026, month).phases)
            year.push_back(mark);
    const std::vector<Event> ofYear = EventsOf(*PhaseCalendar::Write(year, "2026", 0));
    const std::vector<Event> ofMonth
        = EventsOf(*PhaseCalendar::Write(ComputeLunarMonth(2026, 12).phases, "12/2026", 1766620800));
    ASSERT_EQ(ofYear.size(), year.size());
    for (const Event& event : ofMonth) {
        const auto same = std::find_if(ofYear.begin(), ofYear.end(),
            [&](const Event& e) { return icaltime_compare(e.start, event.start) == 0; });
        ASSERT_NE(same, ofYear.end());
        EXPECT_EQ(same->uid, event.uid);
    }
    for (std::size_t i = 0; i < ofYear.size(); ++i)
        for (std::size_t j = i + 1; j < ofYear.size(); ++j)
            EXPECT_NE(ofYear[i].uid, ofYear[j].uid);
}

TEST(PhaseCalendar, NothingForAPhaseBeyondTheYearsICalendarWrites)
{
    // 1 January of year 1 is written, and a phase shown at that minute; a
    // phase shown in year 0 or 10000 is not.
    const PhaseMark first { LunarPhase::NewMoon, 1721425.5 - 29.0 / 86400, 0, 0, 0 };
    const PhaseMark before { LunarPhase::NewMoon, 1721425.5 - 31.0 / 86400, 0, 0, 0 };
    const PhaseMark after { LunarPhase::FullMoon, 5373484.5, 0, 0, 0 };
    const std::optional<std::string> written = PhaseCalendar::Write({ first }, "1", 0);
    ASSERT_TRUE(written.has_value());
    const std::vector<Event> events = EventsOf(*written);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::string(icaltime_as_ical_string(events[0].start)), "00010101T000000Z");
    EXPECT_FALSE(PhaseCalendar::Write({ before }, "0", 0).has_value());
    EXPECT_FALSE(PhaseCalendar::Write({ after }, "10000", 0).has_value());
}
