// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MoonAtInstant.h"

#include "Data.h"
#include "DeltaT.h"
#include "JulianDay.h"
#include "Moon.h"
#include "MoonPhase.h"
#include "Sun.h"

namespace Almanac {

namespace {

// Runs one step of the arithmetic; an overflow or a domain error refuses
// `part` of the instant.
template <typename Step> auto For(InstantPart part, Step&& step) -> decltype(step())
{
    try {
        return step();
    } catch (const Proc::ComputationError& e) {
        throw RefusedInstant { part, e.quantity };
    }
}

// JulianDay for the Moon. Its search also takes 1 January of the year, so a
// year that overflows for one month (-32768, from January) does so for every
// month: the step that overflows first is still the one refused, so that a
// month that overflows with it is named before the year.
double MoonJulianDay(std::int16_t year, std::int16_t month, double fractionalDay)
{
    try {
        return Proc::JulianDay(year, month, fractionalDay);
    } catch (const Proc::ComputationError& e) {
        throw RefusedInstant { e.quantity == Proc::Quantity::Month ? InstantPart::Month : InstantPart::Year,
            e.quantity, e.quantity == Proc::Quantity::Year };
    }
}

double FractionalDay(std::int16_t day, std::int16_t hour, std::int16_t minute)
{
    return For(InstantPart::Hour, [&] { return Proc::FractionalDay(day, hour, minute); });
}

} // namespace

MoonAt ComputeMoonAt(const Instant& t)
{
    using Proc::Data;
    // The instant is typed in UT; the theory counts dynamical time, Delta T
    // ahead of it.
    const double instant = MoonJulianDay(t.year, t.month, FractionalDay(t.day, t.hour, t.minute));
    Data.JulianCenturies = Proc::CenturiesSince1900(Proc::DynamicalFromUniversal(instant));
    For(InstantPart::Year, [] {
        Proc::ComputeSun();
        Proc::ComputeMoon();
    });

    // The fraction at that instant; the new and full moon searched from 0 h
    // UT of the date: a phase on or after that instant in dynamical time is on
    // or after it in UT, and its time is read back in UT.
    const double dateJulianDay
        = Proc::DynamicalFromUniversal(MoonJulianDay(t.year, t.month, FractionalDay(t.day, 0, 0)));
    Data.YearStartJulianDay = Proc::DynamicalFromUniversal(MoonJulianDay(t.year, 1, 1.0));
    For(InstantPart::Year, [&] { Proc::ComputeMoonPhase(t.year, dateJulianDay, Data.YearStartJulianDay); });
    return { Data.IlluminatedFraction, Data.NewMoonFirst,
        Proc::UniversalFromDynamical(*Data.NewMoonJulianDay),
        Proc::UniversalFromDynamical(Data.FullMoonJulianDay) };
}

} // namespace Almanac
