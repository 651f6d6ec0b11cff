// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Moon's apparent geocentric place as the observer's computations need
// it: a rectangular position on the true equator and equinox of date.
#pragma once

#include "Vector3.h"

namespace Almanac {

// The Moon's centre from the Earth's centre, km, on the axes of the true
// equator and equinox of date (its apparent ecliptic longitude, latitude
// and distance of date from ELP/MPP02, light time and nutation applied,
// turned by the true obliquity), at a dynamical time instant (Julian Day,
// TT).
Vector3 GeocentricMoonTrueEquator(double julianDayTT);

} // namespace Almanac
