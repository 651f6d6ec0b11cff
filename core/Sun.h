// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Mean anomaly of the Sun by the classical low-precision solar theory.
#pragma once

namespace Proc {

// Reads Data.JulianCenturies (T, Julian centuries of 36525 days from
// JD 2415020.0) and writes the Sun's mean anomaly M into Data.SunMeanAnomaly,
// in degrees, reduced into 0..360.
//
// ComputeMoon corrects SunMeanAnomaly in place and ComputeMoonPhase later
// overwrites it with working values, so ComputeSun must run again before
// every ComputeMoon.
// Raises DomainError(AngleReduction) beyond |T| of about 59,000 centuries.
void ComputeSun();

} // namespace Proc
