// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Moonrise and moonset at a place: the instants when the Moon's upper limb
// meets the horizon, as the eye sees it over a level sea horizon.
#pragma once

#include "ObserverSky.h"

#include <optional>
#include <vector>

namespace Almanac {

// The refraction at the horizon, degrees: the almanacs' standard 34'.
inline constexpr double HorizonRefraction = 34.0 / 60.0;

// The Moon's rise and set within one day.
struct MoonRiseSet {
    std::optional<double> rise; // Julian Day (UT); none when the Moon does not rise that day
    std::optional<double> set; // Julian Day (UT); none when it does not set
    bool upAtStart; // the upper limb above the horizon when the day begins
};

// The rise and set of each day between consecutive instants of `bounds`
// (Julian Days, UT, never decreasing: day i runs from bounds[i], included,
// to bounds[i + 1], excluded; a local day of 23 or 25 hours is a day like
// any other, and one that a zone skipped, such as 30 December 2011 in
// Samoa, has no length and no event). Rise and set are the instants when the Moon's topocentric centre
// stands at -(HorizonRefraction + its topocentric semidiameter) of true
// altitude, seen from `place` (the Moon's parallax is in the topocentric
// place). When the Moon rises (or sets) twice in a day, which happens only
// in a day longer than 24 h or near the poles, the first is given. A graze
// of the horizon shorter than a few minutes may go unseen.
std::vector<MoonRiseSet> MoonRiseSetOfDays(const std::vector<double>& bounds, const ObserverPlace& place);

// The true altitude of the Moon's upper limb plus HorizonRefraction,
// degrees, at a Universal Time instant: positive while the Moon is up in
// the sense above, zero at its rise and set.
double MoonUpperLimbAboveHorizon(double julianDayUT, const ObserverPlace& place);

} // namespace Almanac
