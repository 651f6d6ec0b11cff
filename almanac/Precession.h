// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The precession of the equator and the ecliptic, IAU 2006 (Capitaine,
// Wallace & Chapront 2003, in the four angles of Fukushima & Williams as
// Capitaine & Wallace 2006 give them), the frame bias between the ICRS and
// the mean equator and equinox of J2000.0 included.
#pragma once

#include "Vector3.h"

namespace Almanac {

// A direction or position on the axes of the ICRS (the equator and equinox
// of J2000.0, within the frame bias of some 0.02"), turned to the mean
// ecliptic and equinox of the date: x towards the mean equinox, z towards the
// ecliptic's north pole. julianDayTT: dynamical time, Julian Day. Against
// the long-term model of Vondrak et al. (2011): within 0.001" over
// 1900-2100, 0.06" over 1000-3000, 0.34" in the year 0, 1.3" in -1000 and
// 24" in -4000.
Vector3 MeanEclipticOfDateFromIcrs(const Vector3& icrs, double julianDayTT);

} // namespace Almanac
