// The computing steps of one press on the Moon phase window, for the tests.
#pragma once

#include "Data.h"
#include "JulianDay.h"
#include "Moon.h"
#include "MoonPhase.h"
#include "Sun.h"

#include <cstdint>

namespace Proc::Testing {

// The Sun and Moon at the typed instant, then the phase search from the typed
// date at 0 h UT. Returns that date's Julian Day.
inline double ComputeMoonPhaseAsTheWindowDoes(
    std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour, std::int16_t minute)
{
    const double instant = JulianDay(year, month, FractionalDay(day, hour, minute));
    Data.JulianCenturies = CenturiesSince1900(instant);
    ComputeSun();
    ComputeMoon();
    const double dateJulianDay = JulianDay(year, month, FractionalDay(day, 0, 0));
    Data.YearStartJulianDay = JulianDay(year, 1, 1.0);
    ComputeMoonPhase(year, dateJulianDay, Data.YearStartJulianDay);
    return dateJulianDay;
}

} // namespace Proc::Testing
