// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Mean anomaly and mean elongation of the Moon by the classical lunar theory,
// with the periodic corrections that also touch the Sun's mean anomaly.
#pragma once

namespace Proc {

// Reads Data.JulianCenturies (T, Julian centuries from JD 2415020.0) and
// Data.SunMeanAnomaly as ComputeSun left it (degrees). Writes, all in degrees:
//   - Data.SunMeanAnomaly: corrected in place by the long-period term; not
//     reduced again, so it may lie slightly below 0 or above 360;
//   - Data.MoonMeanAnomaly: M', reduced into 0..360;
//   - Data.MoonMeanElongation: D, not reduced (it grows by some 445,267
//     degrees a century and is negative before 1900).
//
// The correction of SunMeanAnomaly is applied to whatever the field holds: a
// second ComputeMoon without a new ComputeSun in between subtracts it twice.
// Call the two as the pair ComputeSun, ComputeMoon.
// Raises DomainError(AngleReduction) beyond |T| of about 4,500 centuries.
void ComputeMoon();

} // namespace Proc
