// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The mutual phenomena of Jupiter's four great satellites: one passing in
// front of another as seen from the Earth (a mutual occultation), or one
// passing through the shadow that another casts (a mutual eclipse). They
// happen only in the season around Jupiter's equinox, when the Earth and the
// Sun stand near the plane of the orbits, every six years.
//
// Found from the satellites' places sampled at even steps of time, which
// the caller computes from its theory; nothing here evaluates a theory.
#pragma once

#include "GalileanApparent.h"
#include "Vector3.h"

#include <array>
#include <vector>

namespace Almanac {

// The satellites' radii, km: uniform discs of these sizes.
inline constexpr std::array<double, 4> SatelliteRadiusKm = { 1821.6, 1560.8, 2631.2, 2410.3 };
inline constexpr double SunRadiusKm = 695700.0;
inline constexpr double JupiterRadiusKm = 71492.0; // equatorial, the unit of the places below

// The four satellites seen from one viewpoint at one instant: each one's
// place relative to Jupiter's centre, in equatorial radii of Jupiter, with Z
// along the line from Jupiter's centre toward the viewer and X, Y across it
// (any right-handed pair), the satellite where it was when the light that
// reaches the Earth at the instant left it.
struct ViewedSatellites {
    std::array<Vector3, 4> place;
    double distance; // from the viewer to Jupiter's centre, equatorial radii
    // Jupiter's velocity relative to the viewer in the same axes, equatorial
    // radii a day: what carries a place read at another time back to
    // Jupiter's centre of this instant (used in the Sun's view).
    Vector3 motion;
};

// The samples of one viewpoint at one instant from the vectors a theory
// gives, au, in any one frame: from the viewer to Jupiter's centre and to
// each satellite (each where it was when its light left toward the Earth;
// seen from the Earth, the apparent vectors), and Jupiter's velocity
// relative to the viewer (au a day). Z is turned toward the viewer, X across
// it along the frame's equator (the frame's pole x Z), Y = Z x X.
ViewedSatellites ViewedFrom(
    const Vector3& jupiter, const std::array<Vector3, 4>& satellites, const Vector3& jupiterVelocity);

// Samples at even steps of Universal Time: the first at startJulianDay, the
// k-th stepDays x k later; at least four, in each viewpoint the same count.
// Between samples each coordinate is read on the cubic through the four
// around: from a modern ephemeris's places, every half hour gives the
// ephemeris's instants within 0.2 s, every hour within 0.7 s, every two hours
// within 13 s (the 2026-2027 season).
struct MutualSamples {
    double startJulianDay = 0; // Julian Day, UT
    double stepDays = 0;
    std::vector<ViewedSatellites> fromEarth; // the Earth's centre at the instant
    std::vector<ViewedSatellites> fromSun; // the Sun's centre when its light left toward Jupiter
};

enum class MutualKind {
    Occultation, // the active satellite in front of the passive one, seen from the Earth
    Eclipse, // the passive satellite in the active one's shadow
};

struct MutualPhenomenon {
    MutualKind kind;
    int active; // 0 for I (Io) .. 3 for IV (Callisto): in front, or casting the shadow
    int passive; // hidden, or eclipsed
    // Julian Days, UT: the first contact, the maximum, the last contact.
    double start, maximum, end;
    // The fraction of the passive satellite's light lost at the maximum, 0..1.
    double depth;
    // The least separation of the centres over the sum of the apparent radii
    // (seen from the Earth for an occultation, from the Sun for an eclipse).
    double impact;
};

// The samples from the scenes of the satellites' theory (GalileanApparent.h),
// added one a step in time order from startJulianDay (UT): seen from the
// Earth, the apparent places; seen from the Sun, each satellite as the Sun's
// light meets it, Jupiter's motion about the Sun from one scene to the next.
// An hour's step gives the instants within a second of the scenes' own.
class MutualSampler {
public:
    MutualSampler(double startJulianDay, double stepDays);
    void Add(const GalileanScene& scene);
    const MutualSamples& Samples() const { return samples_; }

private:
    MutualSamples samples_;
    Vector3 lastJupiter_ {}; // from the Sun, au
};

// Every mutual phenomenon whose contacts both lie within the samples, in
// order of their maxima.
//
// An occultation lasts while the two apparent discs overlap; its maximum is
// the least apparent separation of their centres, its depth the fraction of
// the passive satellite's disc hidden then. An eclipse lasts while the
// passive satellite touches the active one's penumbra, the cone tangent
// outside to the Sun (a uniform disc) and the active satellite; its maximum
// is the least separation of the two seen from the Sun, its depth the share
// of sunlight the passive satellite loses then (the Sun's disc hidden by the
// active satellite, seen from each point of the passive one's disc, averaged
// over it). The active satellite casts the shadow at the instant the
// sunlight reaching the passive one passed it: the samples are read at the
// times the differences of light time give.
//
// Contacts and maxima are found to half a second of the interpolated
// places. Pairs whose sampled separations keep them clear are passed over
// many samples at a time: 62 days of hourly samples take about 0.07 ms out of
// season and 0.21 ms at its height (October 2026, 117 phenomena); adding the
// 1489 scenes to a MutualSampler about 0.1 ms.
std::vector<MutualPhenomenon> FindMutualPhenomena(const MutualSamples& samples);

} // namespace Almanac
