// The computing part of one press of the action button: the Moon phase
// window, the Jupiter window, and a date converted there and back.
#include "Proc.h"

#include <benchmark/benchmark.h>

#include <cstdint>

using namespace Proc;

namespace {

// A typed date and time: 10 April 2001, 21:30 UT.
struct Typed {
    std::int16_t year = 2001, month = 4, day = 10, hour = 21, minute = 30;
};

Typed TypedFields()
{
    Typed t;
    benchmark::DoNotOptimize(t);
    return t;
}

void MoonPhasePress(benchmark::State& state)
{
    for (auto _ : state) {
        const Typed t = TypedFields();
        const double instant = JulianDay(t.year, t.month, FractionalDay(t.day, t.hour, t.minute));
        Data.JulianCenturies = CenturiesSince1900(instant);
        ComputeSun();
        ComputeMoon();
        const double dateJulianDay = JulianDay(t.year, t.month, FractionalDay(t.day, 0, 0));
        Data.YearStartJulianDay = JulianDay(t.year, 1, 1.0);
        ComputeMoonPhase(t.year, dateJulianDay, Data.YearStartJulianDay);
        CalendarFromJulianDay(*Data.NewMoonJulianDay);
        CalendarFromJulianDay(Data.FullMoonJulianDay);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MoonPhasePress);

void JupiterPress(benchmark::State& state)
{
    for (auto _ : state) {
        const Typed t = TypedFields();
        ComputeGalileanSatellites(JulianDay(t.year, t.month, FractionalDay(t.day, t.hour, t.minute)));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(JupiterPress);

void JulianDayThereAndBack(benchmark::State& state)
{
    for (auto _ : state) {
        const Typed t = TypedFields();
        CalendarFromJulianDay(JulianDay(t.year, t.month, t.day + 0.5));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(JulianDayThereAndBack);

} // namespace
