// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One press of "Tracer" on the lunar calendar window: the month's computation
// (a phase window's press for each day, the four phases marked), a year's,
// and the painting of a page as the view keeps it, measured apart and
// together.
#include "LunarMonth.h"
#include "LunarMonthPage.h"
#include "LunarMonthPress.h"

#include <QPainter>
#include <QPixmap>
#include <QTimeZone>

#include <benchmark/benchmark.h>

namespace {

void Computation(benchmark::State& state)
{
    for (auto _ : state) {
        Almanac::LunarMonth month = Almanac::ComputeLunarMonth(2026, 12);
        benchmark::DoNotOptimize(month);
    }
}
BENCHMARK(Computation)->Unit(benchmark::kMicrosecond);

// A month whose phases the run has not solved yet: months 13 apart (a year
// and a month), so that no two share a lunation; and the months one after
// the other, as an observer pages through them, each sharing the lunations
// at its edges with the one before.
void MonthsFrom(benchmark::State& state, int step)
{
    int index = 0;
    for (auto _ : state) {
        const auto year = static_cast<std::int16_t>(1800 + index / 12 % 400);
        const auto month = static_cast<std::int16_t>(index % 12 + 1);
        benchmark::DoNotOptimize(Almanac::ComputeLunarMonth(year, month));
        index += step;
    }
}
void UnseenMonthComputation(benchmark::State& state)
{
    MonthsFrom(state, 13);
}
BENCHMARK(UnseenMonthComputation)->Unit(benchmark::kMicrosecond);
void NextMonthComputation(benchmark::State& state)
{
    MonthsFrom(state, 1);
}
BENCHMARK(NextMonthComputation)->Unit(benchmark::kMicrosecond);

// The twelve months of « Année ».
void YearComputation(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<Almanac::LunarMonth> year = Almanac::ComputeLunarYear(2026);
        benchmark::DoNotOptimize(year);
    }
}
BENCHMARK(YearComputation)->Unit(benchmark::kMicrosecond);

// The page as the view keeps it (a pixmap of the page at its own size), at a
// device pixel ratio of 1 or 2.
void PaintPage(const Almanac::LunarMonth& month, qreal ratio)
{
    QPixmap page(Ui::LunarMonthPage::Size() * ratio);
    page.setDevicePixelRatio(ratio);
    QPainter painter(&page);
    Ui::LunarMonthPage::Paint(painter, month);
    painter.end();
    benchmark::DoNotOptimize(page.cacheKey());
}

void Painting(benchmark::State& state)
{
    const Almanac::LunarMonth month = Almanac::ComputeLunarMonth(2026, 12);
    const qreal ratio = static_cast<qreal>(state.range(0));
    for (auto _ : state)
        PaintPage(month, ratio);
}
BENCHMARK(Painting)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// From the field texts to the painted page, at a device pixel ratio of 1 or 2.
void Press(benchmark::State& state)
{
    const qreal ratio = static_cast<qreal>(state.range(0));
    for (auto _ : state) {
        const auto outcome = Ui::PressLunarMonth(QStringLiteral("12"), QStringLiteral("2026"));
        PaintPage(std::get<Almanac::LunarMonth>(outcome), ratio);
    }
}
BENCHMARK(Press)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// « Année »: from the field text to the twelve months computed and the first
// page or all twelve painted (args: device pixel ratio, pages painted).
void YearPress(benchmark::State& state)
{
    const qreal ratio = static_cast<qreal>(state.range(0));
    const auto pages = static_cast<std::size_t>(state.range(1));
    for (auto _ : state) {
        const auto outcome = Ui::PressLunarYear(QStringLiteral("2026"));
        const auto& months = std::get<std::vector<Almanac::LunarMonth>>(outcome);
        for (std::size_t i = 0; i < pages; ++i)
            PaintPage(months[i], ratio);
    }
}
BENCHMARK(YearPress)->Args({ 1, 1 })->Args({ 2, 1 })->Args({ 1, 12 })->Args({ 2, 12 })->Unit(
    benchmark::kMicrosecond);

// At a place (Paris, local hours), where each day has its moonrise and
// moonset: a month's press, and the year's other eleven months computed
// once January's page is shown.
const Ui::LunarObserverFields& Paris()
{
    static const Ui::LunarObserverFields paris { QString::fromUtf8("48° 51′ N"),
        QString::fromUtf8("2° 21′ E"), { Ui::HoursShown::Local, QTimeZone("Europe/Paris") } };
    return paris;
}

void PressAtPlace(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Ui::PressLunarMonth(QStringLiteral("12"), QStringLiteral("2026"), Paris()));
}
BENCHMARK(PressAtPlace)->Unit(benchmark::kMillisecond);

void YearRestAtPlace(benchmark::State& state)
{
    const auto january = std::get<Almanac::LunarMonth>(
        Ui::PressLunarMonth(QStringLiteral("1"), QStringLiteral("2026"), Paris()));
    for (auto _ : state)
        benchmark::DoNotOptimize(Ui::PressLunarYear(QStringLiteral("2026"), Paris(), { january }));
}
BENCHMARK(YearRestAtPlace)->Unit(benchmark::kMillisecond);

void YearAtPlace(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Ui::PressLunarYear(QStringLiteral("2026"), Paris()));
}
BENCHMARK(YearAtPlace)->Unit(benchmark::kMillisecond);

} // namespace
