// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One press of "Tracer" on the satellites' paths window for 62 days: the
// chart's geometry, then its painting into an image of the window's size,
// each timed on its own and then together.
#include "JulianDay.h"
#include "SatellitePaths.h"
#include "SatellitePathsPainter.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// 0 h UT on 1 January 2001.
constexpr double Start = 2451910.5;

Almanac::SatellitePaths Compute(int days)
{
    double start = Start;
    benchmark::DoNotOptimize(start);
    return Almanac::ComputeSatellitePaths(start, days);
}

void Paint(const Almanac::SatellitePaths& paths, QImage& image)
{
    QPainter painter(&image);
    Ui::PaintSatellitePaths(painter, paths, Ui::ScreenLayout(paths));
}

QImage ImageFor(const Almanac::SatellitePaths& paths)
{
    return QImage(Ui::ScreenLayout(paths).size().toSize(), QImage::Format_ARGB32_Premultiplied);
}

void SatellitePathsGeometry(benchmark::State& state)
{
    for (auto _ : state) {
        Almanac::SatellitePaths paths = Compute(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(paths);
    }
}
BENCHMARK(SatellitePathsGeometry)->Arg(31)->Arg(62)->Unit(benchmark::kMillisecond);

void SatellitePathsPainting(benchmark::State& state)
{
    const Almanac::SatellitePaths paths = Compute(static_cast<int>(state.range(0)));
    QImage image = ImageFor(paths);
    for (auto _ : state) {
        Paint(paths, image);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SatellitePathsPainting)->Arg(31)->Arg(62)->Unit(benchmark::kMillisecond);

void SatellitePathsPress(benchmark::State& state)
{
    for (auto _ : state) {
        const Almanac::SatellitePaths paths = Compute(static_cast<int>(state.range(0)));
        QImage image = ImageFor(paths);
        Paint(paths, image);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(SatellitePathsPress)->Arg(62)->Unit(benchmark::kMillisecond);

} // namespace
