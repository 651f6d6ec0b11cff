// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computing part of one press of the action button: the Moon phase
// window, the Jupiter window, and a date converted there and back. Each press
// runs through the window's own press model, from the typed values or from the
// texts of its fields.
#include "JupiterPress.h"
#include "PhasePress.h"
#include "Proc.h"

#include <benchmark/benchmark.h>

#include <cstdint>

using namespace Proc;

namespace {

// A typed date and time: 10 April 2001, 21:30 UT.
Ui::TypedInstant TypedFields()
{
    Ui::TypedInstant t { 2001, 4, 10, 21, 30 };
    benchmark::DoNotOptimize(t);
    return t;
}

// The same instant as the five fields hold it.
const Ui::DateTimeFields FieldTexts { QStringLiteral("10"), QStringLiteral("4"), QStringLiteral("2001"),
    QStringLiteral("21"), QStringLiteral("30") };

void MoonPhasePress(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ui::PhaseAt(TypedFields()));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MoonPhasePress);

void MoonPhasePressFromTheFields(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ui::PressPhase(FieldTexts));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MoonPhasePressFromTheFields);

void JupiterPressFromTheFields(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ui::PressJupiter(FieldTexts));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(JupiterPressFromTheFields);

void JulianDayThereAndBack(benchmark::State& state)
{
    for (auto _ : state) {
        const Ui::TypedInstant t = TypedFields();
        CalendarFromJulianDay(JulianDay(t.year, t.month, t.day + 0.5));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(JulianDayThereAndBack);

} // namespace
