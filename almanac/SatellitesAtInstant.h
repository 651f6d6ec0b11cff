// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Jupiter's four great satellites at a Universal Time instant, as the Jupiter
// window and the satellites' paths place them.
#pragma once

#include <cstdint>

namespace Almanac {

// The years every instant of which the satellites' angles can be reduced at,
// in the Gregorian reading of a typed date: the limits below lie about seven
// months beyond the last year and eleven before the first, more than a date's
// hours can carry it.
inline constexpr std::int16_t FirstSatelliteYear = -27005;
inline constexpr std::int16_t LastSatelliteYear = 30804;

// julianDayUT: the instant, Julian Day, Universal Time.
//
// The satellites' theory counts dynamical time: it is handed the same
// instant plus Delta T (the light time it applies is its own). Writes the
// satellite fields of Data as ComputeGalileanSatellites does, all on every
// call, and raises its DomainError(AngleReduction), before writing anything,
// for an instant beyond its angle reduction (from 21 September 30805 and
// before 9 February -27006, UT, about a month inside the limits of the
// procedure's own time).
void ComputeSatellitesAt(double julianDayUT);

} // namespace Almanac
