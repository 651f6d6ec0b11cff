// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One press of "Tracer" on the satellites' paths window for 62 days: the
// chart's geometry with its phenomena, then the painting of the part the
// window shows (ten days, at the scales of the window grown after the press)
// into an image at a device pixel ratio of 1 and of 2, each timed on its own
// and then together.
#include "JulianDay.h"
#include "SatellitePaths.h"
#include "SatellitePathsPainter.h"
#include "SatellitePathsPress.h"

#include <QImage>
#include <QPainter>
#include <QTimeZone>

#include <benchmark/benchmark.h>

namespace {

// 0 h UT on 1 January 2001.
constexpr double Start = 2451910.5;

// The start read where the compiler cannot see it. (Not through
// benchmark::DoNotOptimize on the double: with GCC its "+m,r" operand gave
// the computation another start, outside the years of the satellites'
// precise theory, so that the geometry was timed on the short one.)
double Unseen(double julianDay)
{
    volatile double unseen = julianDay;
    return unseen;
}

Almanac::SatellitePaths Compute(int days)
{
    return Almanac::ComputeSatellitePaths(Unseen(Start), days);
}

// The chart's part of the window grown after a press at the start size on a
// 1280 x 1024 screen: ten days at 3 pixels an hour beside the table.
const QSize Viewport(338, 738);

void Paint(const Almanac::SatellitePaths& paths, QImage& image)
{
    QPainter painter(&image);
    // The window paints what is exposed: the part in view.
    painter.setClipRect(QRect(QPoint(0, 0), Viewport));
    Ui::PaintSatellitePaths(painter, paths, Ui::ViewLayout(paths, Viewport));
}

QImage ImageFor(int ratio)
{
    QImage image(Viewport * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    return image;
}

void SatellitePathsGeometry(benchmark::State& state)
{
    for (auto _ : state) {
        Almanac::SatellitePaths paths = Compute(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(paths);
    }
}
BENCHMARK(SatellitePathsGeometry)->Arg(31)->Arg(62)->Unit(benchmark::kMillisecond);

// The same from 1 December 2026, in the season of the mutual phenomena: 62
// days with some 40 of them.
void SatellitePathsGeometryMutualSeason(benchmark::State& state)
{
    for (auto _ : state) {
        Almanac::SatellitePaths paths
            = Almanac::ComputeSatellitePaths(Unseen(2461375.5), static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(paths);
    }
}
BENCHMARK(SatellitePathsGeometryMutualSeason)->Arg(62)->Unit(benchmark::kMillisecond);

void SatellitePathsPainting(benchmark::State& state)
{
    const Almanac::SatellitePaths paths = Compute(static_cast<int>(state.range(0)));
    QImage image = ImageFor(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        Paint(paths, image);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SatellitePathsPainting)->Args({ 62, 1 })->Args({ 62, 2 })->Unit(benchmark::kMillisecond);

void SatellitePathsPress(benchmark::State& state)
{
    for (auto _ : state) {
        const Almanac::SatellitePaths paths = Compute(static_cast<int>(state.range(0)));
        QImage image = ImageFor(static_cast<int>(state.range(1)));
        Paint(paths, image);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(SatellitePathsPress)->Args({ 62, 1 })->Args({ 62, 2 })->Unit(benchmark::kMillisecond);

// The whole press from the fields, 62 days from 1 December 2026, with and
// without a place (Paris, in its local hours): the geometry, the sky hours
// and each phenomenon's sky, its minute and its zone's name.
void PressFromFields(benchmark::State& state)
{
    const bool placed = state.range(0) != 0;
    const Ui::SatellitePathsFields fields { QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("2026"),
        QStringLiteral("62"), Almanac::ChartView::Direct, placed ? QStringLiteral("48.85N") : QString(),
        placed ? QStringLiteral("2.35e") : QString(), { Ui::HoursShown::Local, QTimeZone("Europe/Paris") } };
    for (auto _ : state)
        benchmark::DoNotOptimize(Ui::PressSatellitePaths(fields));
}
BENCHMARK(PressFromFields)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same press's first view, the days the window shows before the rest
// (ten, and one below for the view's margin).
void PressFirstView(benchmark::State& state)
{
    const bool placed = state.range(0) != 0;
    const Ui::SatellitePathsFields fields { QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("2026"),
        QStringLiteral("62"), Almanac::ChartView::Direct, placed ? QStringLiteral("48.85N") : QString(),
        placed ? QStringLiteral("2.35e") : QString(), { Ui::HoursShown::Local, QTimeZone("Europe/Paris") } };
    for (auto _ : state)
        benchmark::DoNotOptimize(Ui::PressSatellitePathsOpening(fields, 11));
}
BENCHMARK(PressFirstView)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
