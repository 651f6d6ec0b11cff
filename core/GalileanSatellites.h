// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Positions of Jupiter's four great satellites (I Io, II Europa, III Ganymede,
// IV Callisto) by a short analytical theory counted in days from JD 2415020.0.
#pragma once

namespace Proc {

// jd: the instant, Julian Day in the theory's time, dynamical time (a caller
// holding Universal Time adds Delta T: DynamicalFromUniversal).
//
// Writes into Data, all on every call, in this order:
//   - SatelliteAngle1..4: u of satellites I..IV in their orbits, degrees in
//     0..360 (360 may stay 360), counted from inferior conjunction (the
//     satellite between Jupiter and the Earth), light time and the phase angle
//     at Jupiter included; first without, then with the periodic corrections;
//   - Satellite3MeanAnomaly, Satellite4MeanAnomaly: G and H, degrees in
//     0..360, the arguments of the periodic terms of III and IV;
//   - SatelliteRadius1..4: distances from Jupiter's centre, equatorial radii
//     of Jupiter, from the uncorrected angles;
//   - SatelliteX1..4: r sin u, the apparent coordinate along Jupiter's
//     equator in equatorial radii, positive toward celestial west.
// cos u > 0 puts a satellite on the Earth's side of the planet.
//
// Every periodic correction is formed from the uncorrected angles, so the
// correction of II does not see the corrected angle of I.
// Raises DomainError(AngleReduction), before writing anything, when an angle
// leaves the 32-bit reduction: dates more than about 28,900 years from 1900
// (or a non-finite jd).
void ComputeGalileanSatellites(double jd);

// The farthest from Jupiter's centre that the theory places a satellite, in
// equatorial radii: IV's mean distance and the whole of its periodic term.
inline constexpr double LargestSatelliteRadius = 26.3649 + 0.1944;

// Whether a satellite at orbit angle u (degrees from inferior conjunction) is
// on the far side of the planet: 90 <= u <= 270, both bounds counting as far.
inline constexpr bool OnFarSideOfJupiter(double u)
{
    return u >= 90.0 && u <= 270.0;
}

} // namespace Proc
