// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SkyHours.h"

#include "PhenomenonVisibility.h"

#include <gtest/gtest.h>

namespace {

using Almanac::HourSpan;
using Almanac::ObserverPlace;

constexpr double HoursPerDay = 24.0;
// Half a minute, hours: the edges' stated reach.
constexpr double Reach = 0.5 / 60;

// Whether the Sun is dark enough and Jupiter high enough, from the full
// computation at each instant.
bool Dark(double jd, const ObserverPlace& place)
{
    return Almanac::SkyAt(jd, place).sunAltitude <= Almanac::SunHighestAltitude;
}
bool JupiterUp(double jd, const ObserverPlace& place)
{
    return Almanac::SkyAt(jd, place).jupiterAltitude >= Almanac::JupiterLowestAltitude;
}

// Each span holds where the condition holds and nowhere else: inside a
// span half a minute past its edges it holds, between spans it does not,
// every quarter of an hour and at the edges themselves.
void CheckSpans(const std::vector<HourSpan>& spans, double start, double hours, const ObserverPlace& place,
    bool (*holds)(double, const ObserverPlace&))
{
    auto inside = [&](double h) {
        for (const HourSpan& s : spans)
            if (h >= s.from && h <= s.to)
                return true;
        return false;
    };
    for (std::size_t i = 0; i < spans.size(); ++i) {
        EXPECT_LT(spans[i].from, spans[i].to);
        if (i > 0)
            EXPECT_LT(spans[i - 1].to, spans[i].from);
        for (const double edge : { spans[i].from, spans[i].to }) {
            if (edge <= 0 || edge >= hours)
                continue;
            const double in = edge == spans[i].from ? edge + Reach : edge - Reach;
            const double out = edge == spans[i].from ? edge - Reach : edge + Reach;
            EXPECT_TRUE(holds(start + in / HoursPerDay, place)) << edge;
            EXPECT_FALSE(holds(start + out / HoursPerDay, place)) << edge;
        }
    }
    for (double h = 0; h <= hours; h += 0.25) {
        bool nearEdge = false;
        for (const HourSpan& s : spans)
            nearEdge = nearEdge || std::abs(h - s.from) < Reach || std::abs(h - s.to) < Reach;
        if (!nearEdge)
            EXPECT_EQ(inside(h), holds(start + h / HoursPerDay, place)) << h;
    }
}

// The night and Jupiter's hours above the horizon over a few days, at
// middle latitudes north and south, and in the polar night and the
// midnight sun, where a span covers the days whole or none is found.
TEST(SkyHours, MarksTheNightAndJupiterUpWithinHalfAMinute)
{
    struct Case {
        const char* name;
        ObserverPlace place;
        double start; // Julian Day, UT
        double days;
        std::size_t darkSpans; // how many nights, counted by hand
    };
    const Case cases[] = {
        { "Paris, janvier 2015", { 48.85, 2.35 }, 2457046.5, 3, 4 },
        { "Sydney, juillet 2026", { -33.87, 151.21 }, 2461222.5, 3, 3 },
        { "Longyearbyen, décembre 2026", { 78.22, 15.65 }, 2461390.5, 3, 1 },
        { "Longyearbyen, juin 2026", { 78.22, 15.65 }, 2461207.5, 3, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double hours = c.days * HoursPerDay;
        const Almanac::SkyHours sky = Almanac::SkyHoursOf(c.start, hours, c.place);
        EXPECT_EQ(sky.dark.size(), c.darkSpans);
        CheckSpans(sky.dark, c.start, hours, c.place, Dark);
        CheckSpans(sky.jupiterUp, c.start, hours, c.place, JupiterUp);
        if (c.darkSpans == 1) {
            EXPECT_EQ(sky.dark.front().from, 0);
            EXPECT_EQ(sky.dark.front().to, hours);
        }
    }
}

} // namespace
