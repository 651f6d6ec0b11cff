// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Jupiter and its four great satellites as an observer at the Earth's centre
// sees them at an instant: Jupiter from the planetary theory VSOP87 and the
// satellites from the L1.2 theory, each body where it was when the light that
// reaches the Earth left it (its own light time), displaced by the aberration
// of the Earth's motion; and the Sun's light as it meets each satellite, for
// the shadows on the planet and the eclipses in Jupiter's shadow.
//
// The scene is the positions; GalileanApparentOffsets turns them into the
// offsets against the planet's disc that the paths and the phenomena use.
#pragma once

#include "GalileanL12.h"
#include "GalileanOffsets.h"
#include "Vector3.h"

#include <array>
#include <optional>
#include <vector>

namespace Almanac {

// Jupiter's spheroid, km: the equatorial and polar radii of the IAU's report
// (the 1 bar level), and the astronomical unit.
inline constexpr double JupiterEquatorialRadiusKm = 71492.0;
inline constexpr double JupiterPolarRadiusKm = 66854.0;
inline constexpr double KilometresPerAu = 149597870.7;
// Light crosses one au in 499.004784 s.
inline constexpr double LightDaysPerAu = 499.004783836 / 86400.0;

struct GalileanScene {
    double julianDayTT = 0; // the instant the Earth sees, TT
    // From the Earth's centre, au, mean equator and equinox of J2000: the
    // direction in which the body is seen (light time and aberration) and
    // its distance when the light left it.
    Vector3 jupiter {};
    std::array<Vector3, 4> satellites {};
    // From Jupiter's centre when the light the Earth sees left it: the
    // Sun, au.
    Vector3 sun {};
    // Each satellite from Jupiter's centre, au, for the Sun's light: the
    // satellite where the Earth sees it against Jupiter's centre where the
    // Earth sees it, each at its own light time. (The light that casts a
    // shadow passed the satellite a few seconds before it reached the planet,
    // and the light an eclipse misses passed the planet before the
    // satellite: taken at the Earth's light times instead, as the published
    // tables take them, an edge moves by up to some 10 s for Callisto.)
    std::array<Vector3, 4> sunlit {};
    // Jupiter's north pole (the IAU's), a unit vector.
    Vector3 pole {};
    // The heliocentric velocities of the Earth at the instant and of Jupiter
    // when its light left, au a day.
    Vector3 earthVelocity {}, jupiterVelocity {};
};

// The scene at an instant, every theory evaluated there. julianDayTT within
// the L1.2 theory's years.
GalileanScene GalileanSceneAt(double julianDayTT);

// The scenes of a span of days, each theory evaluated at even steps and
// interpolated between (the planets every 4 days, the satellites' elements
// every 3 hours): within 0.5 km of GalileanSceneAt.
class GalileanSceneSpan {
public:
    GalileanSceneSpan(double firstTT, double lastTT);
    GalileanScene SceneAt(double julianDayTT) const;

private:
    double first_ = 0;
    std::vector<Vector3> earth_, jupiter_, pole_;
    L12Span satellites_;
};

// How the point of the planet where a satellite's shadow falls faces the
// Earth, as a function of the satellite's offsets x, y seen from the Sun: the
// pole's components along the Sun's north and toward the Sun, and the
// Earth's direction against the normals the west, north and Sunward steps
// add on the spheroid (see GalileanApparentOffsets).
struct ShadowFacingForm {
    double poleNorth, poleSun, westFacing, northFacing, sunFacing;
};

// The offsets against Jupiter's disc: from the Earth (the satellites in
// front of the disc or behind it) and from the Sun (their shadows on it, or
// their eclipses). X along Jupiter's equator as seen, positive toward
// celestial west, and Y toward its north pole, in equatorial radii; the angle
// u counted from the conjunction on the viewer's side (cos u > 0 between the
// viewer and the planet); the declination D of the viewer over Jupiter's
// equator.
struct ApparentOffsets {
    Proc::SatelliteOffsets fromEarth, fromSun;
    // The Sun's view turned into the Earth's about Jupiter's axis, degrees.
    double phaseAngle = 0;
    // The polar radius of the outline each viewer sees, in equatorial radii:
    // between 66854 / 71492 seen from the equator's plane and 1 from a pole.
    double earthPolarRatio = 0, sunPolarRatio = 0;
    // For each satellite, whether the point of the planet where the Sun's
    // light through it meets the spheroid (its shadow) faces the Earth:
    // positive when it does, a measure that changes smoothly with the
    // offsets; meaningful while the shadow is on the disc.
    std::array<double, 4> shadowFacing {};
    // What that measure is made of besides the satellite's offsets from the
    // Sun: numbers that change over days, not hours.
    ShadowFacingForm shadowForm {};
};
ApparentOffsets GalileanApparentOffsets(const GalileanScene& scene);

// The measure of ApparentOffsets::shadowFacing for a satellite whose
// offsets from the Sun are x, y.
double ShadowFacing(const ShadowFacingForm& form, double x, double y);

} // namespace Almanac
