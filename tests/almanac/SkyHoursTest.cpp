// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SkyHours.h"

#include "PhenomenonVisibility.h"

#include <gtest/gtest.h>

#include <cmath>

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
        if (i > 0) {
            EXPECT_LT(spans[i - 1].to, spans[i].from);
        }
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
        if (!nearEdge) {
            EXPECT_EQ(inside(h), holds(start + h / HoursPerDay, place)) << h;
        }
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

// The spans from every step of SkyHoursStepMinutes read, an edge placed in
// proportion between the two readings around it.
std::vector<HourSpan> EveryStepSpans(double start, double hours, const ObserverPlace& place, bool sun)
{
    const Almanac::SkySpan sky(start, start + hours / HoursPerDay);
    const int steps = static_cast<int>(std::ceil(hours * 60 / Almanac::SkyHoursStepMinutes));
    std::vector<HourSpan> spans;
    double from = 0, beforeAt = 0, before = 0;
    bool inside = false;
    for (int i = 0; i <= steps; ++i) {
        const double h = std::min(hours, i * Almanac::SkyHoursStepMinutes / 60);
        const Almanac::PhenomenonSky s = sky.SkyAt(start + h / HoursPerDay, place);
        const double now = sun ? Almanac::SunHighestAltitude - s.sunAltitude
                               : s.jupiterAltitude - Almanac::JupiterLowestAltitude;
        const bool in = now >= 0;
        if (i == 0)
            inside = in;
        else if (in != inside) {
            const double edge = beforeAt + (h - beforeAt) * before / (before - now);
            if (in)
                from = edge;
            else if (edge > from)
                spans.push_back({ from, edge });
            inside = in;
        }
        beforeAt = h;
        before = now;
    }
    if (inside && hours > from)
        spans.push_back({ from, hours });
    return spans;
}

// The steps left unread between the hourly readings change no edge: the
// same spans to the last bit as from every step, at every latitude (where
// the sky turns fastest, at the poles, where the Sun and Jupiter graze
// their thresholds for days) and in every season, over 62 days.
TEST(SkyHours, SameEdgesAsFromEveryStep)
{
    const double latitudes[] = { 0.0, 23.4, -33.87, 48.85, -55.0, 64.0, 71.0, 78.22, -89.9 };
    const double starts[] = { 2457046.5, 2458300.25, 2461207.5, 2461375.5 };
    for (const double latitude : latitudes)
        for (const double start : starts) {
            const ObserverPlace place { latitude, 2.35 - latitude };
            const double hours = 62 * HoursPerDay - 0.3;
            SCOPED_TRACE(::testing::Message() << latitude << " " << start);
            const Almanac::SkyHours sky = Almanac::SkyHoursOf(start, hours, place);
            EXPECT_EQ(sky.dark, EveryStepSpans(start, hours, place, true));
            EXPECT_EQ(sky.jupiterUp, EveryStepSpans(start, hours, place, false));
        }
}

} // namespace
