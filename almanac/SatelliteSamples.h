// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Jupiter's four great satellites sampled at even steps of Universal Time
// over some days: where each stands against the disc seen from the Earth and
// seen from the Sun, from which the paths chart and the phenomena are drawn.
#pragma once

#include "MutualPhenomena.h"

#include <array>
#include <optional>
#include <vector>

namespace Almanac {

// One viewpoint's offsets of the four satellites at every sample, equatorial
// radii of Jupiter, with X positive toward celestial west and Y toward
// Jupiter's north, and the angle u (degrees; cos u > 0 on the viewer's side).
struct SampledOffsets {
    std::array<std::vector<double>, 4> x, y, angle;
};

struct SatelliteSamples {
    double startJulianDay = 0; // the first instant, Julian Day (UT)
    double stepHours = 0;
    // The sampled instants: startJulianDay + hours / 24, Julian Days in UT.
    std::vector<double> julianDays;
    std::vector<double> hours;
    SampledOffsets fromEarth, fromSun;
    // The phase angle at Jupiter, degrees: the Sun's view turned into the
    // Earth's about Jupiter's axis.
    std::vector<double> phaseAngle;
    // Whether the samples come from the L1.2 theory with the planets' places
    // (within its years), or from the short theory of the Jupiter window.
    bool precise = false;
    // The polar radius of the outline that the Earth and the Sun see,
    // equatorial radii, at the middle of the samples (it changes by less
    // than 1e-4 over two months).
    double earthPolarRatio = 0, sunPolarRatio = 0;
    // For each satellite's shadow, the cosine of the angle between the
    // Earth's direction and the planet's surface where the shadow falls:
    // a shadow counts while it faces the Earth (always 1 with the short
    // theory, which has no such point).
    std::array<std::vector<double>, 4> shadowFacing;
};

// `count` samples every `stepHours` from `startJulianDay` (UT), each the
// satellites' offsets at its instant in dynamical time (UT + Delta T): from
// the L1.2 theory when every sample lies within its years, from the short
// theory otherwise. With L1.2 the whole scene is computed every two hours
// and the samples between are read from the scenes around them, within
// 0.5 km of the scene computed at their own instants. Data is not touched.
// Raises DomainError(AngleReduction) when an instant lies beyond the
// satellites' angle reduction.
//
// With `mutual`, and within the L1.2 theory's years, also every
// `mutualEvery`-th sample's scene added to it for the mutual phenomena (the
// sampler made with the same start and a step of `mutualEvery` samples):
// between the two-hourly scenes, a scene of the places the sampler reads
// (Jupiter, the satellites, the Sun and the satellites' sunlit vectors),
// read as the offsets are.
//
// With `computed` (from 1 to `count`), only the first `computed` samples, the
// same to the last bit as those of all `count`: the theory and the outlines'
// polar ratios are those of the whole, and the last instant is evaluated too,
// so that what the whole would refuse is refused.
SatelliteSamples SampleSatellites(double startJulianDay, double stepHours, int count,
    MutualSampler* mutual = nullptr, int mutualEvery = 1, std::optional<int> computed = std::nullopt);

} // namespace Almanac
