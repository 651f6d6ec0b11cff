// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SkyHours.h"

#include "PhenomenonVisibility.h"

#include <cmath>

namespace Almanac {

namespace {

constexpr double MinutesPerHour = 60.0;
constexpr double HoursPerDay = 24.0;

// The spans where `above(i)` holds, from the readings' values minus their
// threshold at hours `at`: an edge where the value crosses zero, in
// proportion between the two readings.
template <typename Value> std::vector<HourSpan> Spans(const std::vector<double>& at, Value value)
{
    std::vector<HourSpan> spans;
    double from = 0;
    bool inside = value(0) >= 0;
    if (inside)
        from = at.front();
    for (std::size_t i = 1; i < at.size(); ++i) {
        const double before = value(i - 1), now = value(i);
        const bool in = now >= 0;
        if (in == inside)
            continue;
        const double edge = at[i - 1] + (at[i] - at[i - 1]) * before / (before - now);
        if (in)
            from = edge;
        else if (edge > from)
            spans.push_back({ from, edge });
        inside = in;
    }
    if (inside && at.back() > from)
        spans.push_back({ from, at.back() });
    return spans;
}

} // namespace

SkyHours SkyHoursOf(double startUT, double hours, const ObserverPlace& place)
{
    const int steps = static_cast<int>(std::ceil(hours * MinutesPerHour / SkyHoursStepMinutes));
    const SkySpan sky(startUT, startUT + hours / HoursPerDay);
    std::vector<double> at, sun, jupiter;
    at.reserve(static_cast<std::size_t>(steps) + 1);
    sun.reserve(at.capacity());
    jupiter.reserve(at.capacity());
    for (int i = 0; i <= steps; ++i) {
        const double h = std::min(hours, i * SkyHoursStepMinutes / MinutesPerHour);
        const PhenomenonSky s = sky.SkyAt(startUT + h / HoursPerDay, place);
        at.push_back(h);
        sun.push_back(SunHighestAltitude - s.sunAltitude);
        jupiter.push_back(s.jupiterAltitude - JupiterLowestAltitude);
    }
    return { Spans(at, [&](std::size_t i) { return sun[i]; }),
        Spans(at, [&](std::size_t i) { return jupiter[i]; }) };
}

} // namespace Almanac
