// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The phenomena of Jupiter's four great satellites over a span of sampled
// instants: the starts and ends of their transits across the disc, of their
// shadows on it, of their occultations behind it and of their eclipses in
// Jupiter's shadow.
#pragma once

#include "GalileanOffsets.h"
#include "SatelliteSamples.h"

#include <array>
#include <cstddef>
#include <vector>

namespace Almanac {

enum class PhenomenonKind {
    Transit, // the satellite in front of the disc, seen from the Earth
    Shadow, // its shadow on the disc
    Occultation, // the satellite behind the disc
    Eclipse, // the satellite in Jupiter's shadow
    MutualOccultation, // the satellite in front of another, seen from the Earth
    MutualEclipse, // another satellite in the satellite's shadow
};

struct Phenomenon {
    double julianDay; // the instant, Julian Day (UT)
    int satellite; // 0 for I (Io) .. 3 for IV (Callisto)
    PhenomenonKind kind;
    bool start; // its start, or its end
    // A mutual phenomenon has three instants, its first contact (start),
    // its maximum (maximum) and its last contact: `satellite` is the one in
    // front or casting the shadow, `other` the one hidden or eclipsed, and
    // `depth` the share of the other's light lost at the maximum, 0..1.
    bool maximum = false;
    int other = -1;
    double depth = 0;
};

// Where one satellite, seen from one viewpoint, crosses Jupiter's flattened
// outline: between samples `interval` and `interval` + 1, at `fraction` of
// the way.
struct OutlineCrossing {
    std::size_t interval;
    double fraction;
    double julianDay; // the instant, Julian Day (UT)
    double x; // the satellite's X there, equatorial radii
    bool entering; // from clear of the disc to over it
    bool nearSide; // over the disc on the viewer's side (cos u > 0)
};

// What a satellite over the disc is, by viewpoint and side.
PhenomenonKind KindOf(bool fromEarth, bool nearSide);

// Whether a satellite seen at offsets x, y and angle u stands over the disc
// on the viewer's side (in front of it, or casting its shadow on it), the
// outline's polar radius `polarRatio` equatorial radii.
bool OverDiscNearSide(double x, double y, double angle, double polarRatio = Proc::JupiterPolarRatio);
// Over the disc on the far side (hidden behind it, or eclipsed).
bool OverDiscFarSide(double x, double y, double angle, double polarRatio = Proc::JupiterPolarRatio);

// Every crossing of one satellite seen from the Earth or from the Sun, in
// time order. A crossing is the instant when the satellite's centre, or the
// line from the Sun through it, meets Jupiter's outline, or when the shadow
// it casts on the planet comes round the limb the Earth sees: found between two
// samples on the cubic through the four samples around them (X and Y apart),
// solved by regula falsi; against the theory evaluated at the instant itself
// the crossings lie within a second. A passage that grazes the outline
// between two samples is found from the closest approach on the same cubics.
std::vector<OutlineCrossing> FindOutlineCrossings(
    const SatelliteSamples& samples, int satellite, bool fromEarth);

// The crossings of the four satellites, I..IV, from both viewpoints.
struct SatelliteCrossings {
    std::array<std::vector<OutlineCrossing>, 4> fromEarth, fromSun;
};
SatelliteCrossings FindAllCrossings(const SatelliteSamples& samples);

// Every start and end of the crossings, in time order (by satellite at the
// same instant). A phenomenon under way at the first sample has no start in
// the list, one under way at the last no end.
std::vector<Phenomenon> PhenomenaOf(const SatelliteCrossings& crossings);

// The phenomena within the samples: PhenomenaOf(FindAllCrossings(samples)).
std::vector<Phenomenon> FindSatellitePhenomena(const SatelliteSamples& samples);

} // namespace Almanac
