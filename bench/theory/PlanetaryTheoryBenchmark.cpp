// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One evaluation of each position of the planetary theory, of the nutation
// and of the precession, at instants a few hours apart over a century.
#include "Nutation.h"
#include "Precession.h"
#include "Vsop87.h"

#include <benchmark/benchmark.h>

using namespace Almanac;

namespace {

// 2000 January 1.5 TT, then 9 h 13 min further at each call: instants that
// the branch predictor and the caches cannot learn.
class Instants {
public:
    double next()
    {
        julianDay_ += 0.3843;
        if (julianDay_ > 2488070.0)
            julianDay_ = 2451545.0;
        return julianDay_;
    }

private:
    double julianDay_ = 2451545.0;
};

template <typename Result> void Run(benchmark::State& state, Result (*function)(double))
{
    Instants instants;
    for (auto _ : state)
        benchmark::DoNotOptimize(function(instants.next()));
}

void EarthOfDate(benchmark::State& state)
{
    Run(state, EarthEclipticOfDate);
}
BENCHMARK(EarthOfDate);

void JupiterOfDate(benchmark::State& state)
{
    Run(state, JupiterEclipticOfDate);
}
BENCHMARK(JupiterOfDate);

void EarthJ2000(benchmark::State& state)
{
    Run(state, EarthEquatorialJ2000);
}
BENCHMARK(EarthJ2000);

void JupiterJ2000(benchmark::State& state)
{
    Run(state, JupiterEquatorialJ2000);
}
BENCHMARK(JupiterJ2000);

void NutationOfDate(benchmark::State& state)
{
    Run(state, NutationAt);
}
BENCHMARK(NutationOfDate);

void PrecessionToDate(benchmark::State& state)
{
    Instants instants;
    const Vector3 jupiter = { -0.825, -4.816, -2.044 };
    for (auto _ : state)
        benchmark::DoNotOptimize(MeanEclipticOfDateFromIcrs(jupiter, instants.next()));
}
BENCHMARK(PrecessionToDate);

} // namespace
