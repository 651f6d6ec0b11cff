// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where Jupiter's four great satellites stand against the planet's disc, seen
// from the Earth and seen from the Sun, by the short analytical theory of
// ComputeGalileanSatellites: beside X along Jupiter's equator, the offset Y
// across it, which the Earth's and the Sun's jovicentric declinations give.
// Values in, values out: the shared record Data is not touched.
#pragma once

#include <array>

namespace Proc {

// Jupiter's polar radius in equatorial radii: the disc's outline is the
// ellipse X^2 + (Y / 0.935)^2 = 1.
inline constexpr double JupiterPolarRatio = 0.935;

// The four satellites, I..IV, seen from one point.
struct SatelliteOffsets {
    // u from the conjunction on the viewer's side, after the periodic
    // corrections, degrees in 0..360; cos u > 0 puts the satellite between
    // the viewer and Jupiter.
    std::array<double, 4> angle {};
    std::array<double, 4> radius {}; // r, equatorial radii of Jupiter
    std::array<double, 4> x {}; // r sin u, along the equator, positive toward celestial west
    std::array<double, 4> y {}; // -r cos u sin D, across it, positive toward Jupiter's north
    double declination = 0; // D, the viewer's jovicentric declination, degrees
};

struct GalileanOffsets {
    // As the Earth sees them: light time and the phase angle at Jupiter
    // included. Angles, radii and X are bit for bit those that
    // ComputeGalileanSatellites writes for the same instant.
    SatelliteOffsets fromEarth;
    // As the Sun sees them at the instant whose light reaches the Earth at
    // jd: no phase angle. A satellite over the disc seen from here is its
    // shadow on the planet (cos u > 0) or its eclipse in Jupiter's shadow
    // (cos u < 0).
    SatelliteOffsets fromSun;
    double phaseAngle = 0; // psi, degrees, the angle Sun-Jupiter-Earth, signed
    // G and H, degrees in 0..360: the arguments of the periodic terms of III
    // and IV.
    double satellite3MeanAnomaly = 0;
    double satellite4MeanAnomaly = 0;
};

// jd: the instant, Julian Day in the theory's time (dynamical time).
// Raises DomainError(AngleReduction) when an angle leaves the 32-bit
// reduction, as ComputeGalileanSatellites does.
GalileanOffsets ComputeGalileanOffsets(double jd);

// Whether a point of offsets x, y (equatorial radii) lies strictly inside
// Jupiter's flattened outline.
bool InsideJupiterOutline(double x, double y);

} // namespace Proc
