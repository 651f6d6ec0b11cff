// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SkyHours.h"

#include "PhenomenonVisibility.h"

#include <algorithm>
#include <cmath>

namespace Almanac {

namespace {

constexpr double MinutesPerHour = 60.0;
constexpr double HoursPerDay = 24.0;
constexpr double RadiansPerDegree = 3.14159265358979323846 / 180.0;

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
    return SkyHoursOf(SkySpan(startUT, startUT + hours / HoursPerDay), startUT, hours, place);
}

SkyHours SkyHoursOf(const SkySpan& sky, double startUT, double hours, const ObserverPlace& place)
{
    const int steps = static_cast<int>(std::ceil(hours * MinutesPerHour / SkyHoursStepMinutes));
    // The readings of step i: its hour, and the Sun's and Jupiter's
    // altitudes less their thresholds.
    struct Reading {
        double at, sun, jupiter;
    };
    auto read = [&](int i) {
        const double h = std::min(hours, i * SkyHoursStepMinutes / MinutesPerHour);
        const PhenomenonSky s = sky.SkyAt(startUT + h / HoursPerDay, place);
        return Reading { h, SunHighestAltitude - s.sunAltitude, s.jupiterAltitude - JupiterLowestAltitude };
    };
    // An apparent altitude changes by at most cos(latitude) times the
    // sky's turn of 15.04 deg an hour (the rate at the prime vertical), and
    // the Sun's and Jupiter's own motion adds under 0.05 deg an hour; the
    // refraction, which only slows it, drops to nothing once, by under
    // 0.6 deg, where a body sets. Between two readings an hour apart whose
    // values have the same sign and together stand farther from zero than
    // that reach allows twice over, no step between has the other sign: those
    // steps are not read, and the edges are those of every step read.
    const double rate = 15.5 * std::cos(place.latitude * RadiansPerDegree) + 0.5;
    constexpr double Drop = 1.0;
    auto apart = [&](double a, double b, double hoursApart) {
        return (a >= 0) == (b >= 0) && std::abs(a) + std::abs(b) > rate * hoursApart + 2.0 * Drop;
    };
    std::vector<Reading> readings;
    readings.reserve(static_cast<std::size_t>(steps) + 1);
    readings.push_back(read(0));
    for (int i = 0; i < steps;) {
        const int next = std::min(i + SkyHoursCoarseSteps, steps);
        const Reading a = readings.back(), b = read(next);
        if (!apart(a.sun, b.sun, b.at - a.at) || !apart(a.jupiter, b.jupiter, b.at - a.at))
            for (int k = i + 1; k < next; ++k)
                readings.push_back(read(k));
        readings.push_back(b);
        i = next;
    }
    std::vector<double> at;
    at.reserve(readings.size());
    for (const Reading& r : readings)
        at.push_back(r.at);
    return { Spans(at, [&](std::size_t i) { return readings[i].sun; }),
        Spans(at, [&](std::size_t i) { return readings[i].jupiter; }) };
}

} // namespace Almanac
