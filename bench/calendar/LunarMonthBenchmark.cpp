// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One press of "Tracer" on the lunar calendar window: the month's computation
// (a phase window's press for each day, the phases marked) and the painting
// of its page into the kept image, measured apart and together.
#include "LunarMonth.h"
#include "LunarMonthPage.h"
#include "LunarMonthPress.h"

#include <QImage>
#include <QPainter>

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

// The page as the window keeps it, at a device pixel ratio of 1 or 2.
void Painting(benchmark::State& state)
{
    const Almanac::LunarMonth month = Almanac::ComputeLunarMonth(2026, 12);
    const qreal ratio = static_cast<qreal>(state.range(0));
    for (auto _ : state) {
        QImage page(Ui::LunarMonthPage::Size() * ratio, QImage::Format_ARGB32_Premultiplied);
        page.setDevicePixelRatio(ratio);
        QPainter painter(&page);
        Ui::LunarMonthPage::Paint(painter, month);
        painter.end();
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(Painting)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// From the field texts to the painted page.
void Press(benchmark::State& state)
{
    for (auto _ : state) {
        const auto outcome = Ui::PressLunarMonth(QStringLiteral("12"), QStringLiteral("2026"));
        const Almanac::LunarMonth& month = std::get<Almanac::LunarMonth>(outcome);
        QImage page(Ui::LunarMonthPage::Size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&page);
        Ui::LunarMonthPage::Paint(painter, month);
        painter.end();
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(Press)->Unit(benchmark::kMicrosecond);

} // namespace
