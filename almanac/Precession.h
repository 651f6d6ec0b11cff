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
// ecliptic's north pole. julianDayTT: dynamical time, Julian Day. The
// polynomials hold to better than 0.1" within a thousand years of 2000 and
// drift slowly further away (a few arcseconds by -4000).
Vector3 MeanEclipticOfDateFromIcrs(const Vector3& icrs, double julianDayTT);

} // namespace Almanac
