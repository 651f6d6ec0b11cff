// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the observer's almanac adds to a press: a month's and a year's
// moonrises and moonsets, and the skies of a 62-day chart (the phenomena's
// altitudes, the nights and Jupiter's times up).
#include "MoonRiseSet.h"
#include "PhenomenonVisibility.h"
#include "SkyHours.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Almanac;

namespace {

constexpr double JulianDayOf2026Jan1 = 2461041.5;
const ObserverPlace Paris { 48.85, 2.35 };

void MoonRiseSetDays(benchmark::State& state)
{
    std::vector<double> bounds;
    for (int d = 0; d <= state.range(0); ++d)
        bounds.push_back(JulianDayOf2026Jan1 + d);
    for (auto _ : state)
        benchmark::DoNotOptimize(MoonRiseSetOfDays(bounds, Paris));
}
BENCHMARK(MoonRiseSetDays)->Arg(31)->Arg(366)->Unit(benchmark::kMillisecond);

// The skies of 62 days and 600 phenomena in them, as a chart has, read from
// one span as the press does.
void ChartSkies(benchmark::State& state)
{
    const double first = JulianDayOf2026Jan1, last = first + 62.0;
    for (auto _ : state) {
        const SkySpan span(first, last);
        double sum = 0.0;
        for (int i = 0; i < 600; ++i)
            sum += span.SkyAt(first + i * 0.1033, Paris).jupiterAltitude;
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(SkyHoursOf(span, first, 62.0 * 24.0, Paris));
    }
}
BENCHMARK(ChartSkies)->Unit(benchmark::kMillisecond);

// Its parts: the span's nodes, and the hours read from them.
void SkySpanNodes(benchmark::State& state)
{
    const double first = JulianDayOf2026Jan1;
    for (auto _ : state)
        benchmark::DoNotOptimize(SkySpan(first, first + 62.0));
}
BENCHMARK(SkySpanNodes)->Unit(benchmark::kMillisecond);

void SkyHoursFromSpan(benchmark::State& state)
{
    const double first = JulianDayOf2026Jan1;
    const SkySpan span(first, first + 62.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(SkyHoursOf(span, first, 62.0 * 24.0, Paris));
}
BENCHMARK(SkyHoursFromSpan)->Unit(benchmark::kMillisecond);

} // namespace
