// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The instants of the Moon's phases from the positions of the Moon and the
// Sun: when the Moon's apparent geocentric ecliptic longitude of date runs
// 0, 90, 180 or 270 degrees ahead of the Sun's. The Moon from ELP/MPP02
// (ElpMpp02.h), the Sun from VSOP87 (Vsop87.h). All instants are dynamical
// time (TT), Julian Days. Values in, values out.
#pragma once

namespace Almanac {

// Apparent geocentric ecliptic longitudes, of the true equinox of date,
// radians in [0, 2 pi): the Moon as seen one light time (1.3 s) earlier, the
// Sun with its aberration, -20.4898" / R (R in au, the light time included),
// both with the nutation in longitude (IAU 2000B, Nutation.h).
double MoonApparentLongitude(double julianDayTT);
double SunApparentLongitude(double julianDayTT);

// The phases in the order of a lunation.
enum class Quarter { NewMoon, FirstQuarter, FullMoon, LastQuarter };

// The lunation method's instant of `quarter` of the lunation `lunation`
// (Proc::PhaseTime, Proc::QuarterTime), leaving Data as it was. Raises
// Proc::DomainError(AngleReduction) where an angle cannot be reduced.
double EstimatedPhaseInstant(double lunation, Quarter quarter);

// The instant of `quarter` of the lunation `lunation` (a whole number,
// counted from the new moon of January 1900 as the mean-lunation method
// counts it): the method's estimate (Proc::PhaseTime, Proc::QuarterTime, a
// few minutes off), then Newton's steps on the difference of the two
// longitudes until a step is under 2 s, which leaves it within some 20 ms
// of the positions' own instant. Leaves the shared record Data as it was.
// Raises Proc::DomainError(AngleReduction) where the estimate cannot be
// made, Proc::DomainError(LunationSearch) when the steps do not converge.
double PhaseInstant(double lunation, Quarter quarter);

} // namespace Almanac
