// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The first and last quarters of the Moon by the mean-lunation method of the
// new and full moons, with the periodic terms of the quarters.
#pragma once

namespace Proc {

enum class Quarter {
    First, // a quarter of a lunation after the new moon: lit on the right
    Last, // three quarters after it: lit on the left
};

// Julian Day of a quarter of the lunation whose new moon has the whole
// lunation number `lunation` (counted from the new moon of January 1900, as
// for PhaseTime): the mean time of the phase at k = lunation + 1/4 (first)
// or + 3/4 (last), corrected by fifteen periodic terms and by the quarter's
// own term, added at first quarter and subtracted at last. In dynamical time.
// Reads and writes no shared state.
// Raises DomainError(AngleReduction) when an angle cannot be reduced.
double QuarterTime(double lunation, Quarter quarter);

} // namespace Proc
