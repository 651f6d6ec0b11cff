// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatelliteSamples.h"

#include "DeltaT.h"
#include "GalileanApparent.h"
#include "GalileanOffsets.h"

#include <optional>

namespace Almanac {

namespace {

constexpr int SatelliteCount = 4;
constexpr double HoursPerDay = 24.0;

void Reserve(SampledOffsets& offsets, int count)
{
    for (int i = 0; i < SatelliteCount; ++i) {
        offsets.x[i].reserve(count);
        offsets.y[i].reserve(count);
        offsets.angle[i].reserve(count);
    }
}

void Append(SampledOffsets& offsets, const Proc::SatelliteOffsets& seen)
{
    for (int i = 0; i < SatelliteCount; ++i) {
        offsets.x[i].push_back(seen.x[i]);
        offsets.y[i].push_back(seen.y[i]);
        offsets.angle[i].push_back(seen.angle[i]);
    }
}

} // namespace

SatelliteSamples SampleSatellites(
    double startJulianDay, double stepHours, int count, MutualSampler* mutual, int mutualEvery)
{
    SatelliteSamples samples;
    samples.startJulianDay = startJulianDay;
    samples.stepHours = stepHours;
    samples.julianDays.reserve(count);
    samples.hours.reserve(count);
    Reserve(samples.fromEarth, count);
    Reserve(samples.fromSun, count);
    samples.phaseAngle.reserve(count);
    const double lastJulianDay = startJulianDay + (count - 1) * stepHours / HoursPerDay;
    const double firstTT = Proc::DynamicalFromUniversal(startJulianDay);
    const double lastTT = Proc::DynamicalFromUniversal(lastJulianDay);
    samples.precise = firstTT >= L12PreciseFirstJulianDay && lastTT < L12PreciseEndJulianDay;
    std::optional<GalileanSceneSpan> span;
    if (samples.precise) {
        span.emplace(firstTT, lastTT);
        for (auto& facing : samples.shadowFacing)
            facing.reserve(count);
    } else {
        samples.earthPolarRatio = samples.sunPolarRatio = Proc::JupiterPolarRatio;
    }
    int deltaDay = -1;
    double deltaBefore = 0, deltaAfter = 0;
    for (int k = 0; k < count; ++k) {
        const double hours = k * stepHours;
        // Every whole day from the start is startJulianDay plus a whole number
        // of days, exactly.
        const double jd = startJulianDay + hours / HoursPerDay;
        // With L1.2, Delta T at the whole days around the instant, along a
        // straight line between them: it changes by a few milliseconds a day
        // at most. The short theory keeps the Jupiter window's own instants.
        const int day = static_cast<int>(k * stepHours / HoursPerDay);
        if (span && day != deltaDay) {
            deltaDay = day;
            deltaBefore = Proc::DynamicalFromUniversal(startJulianDay + day) - (startJulianDay + day);
            deltaAfter = Proc::DynamicalFromUniversal(startJulianDay + day + 1) - (startJulianDay + day + 1);
        }
        const double tt = span ? jd + deltaBefore + (deltaAfter - deltaBefore) * (jd - (startJulianDay + day))
                               : Proc::DynamicalFromUniversal(jd);
        samples.julianDays.push_back(jd);
        samples.hours.push_back(hours);
        if (span) {
            const GalileanScene scene = span->SceneAt(tt);
            const ApparentOffsets offsets = GalileanApparentOffsets(scene);
            if (mutual && k % mutualEvery == 0)
                mutual->Add(scene);
            Append(samples.fromEarth, offsets.fromEarth);
            Append(samples.fromSun, offsets.fromSun);
            samples.phaseAngle.push_back(offsets.phaseAngle);
            for (int i = 0; i < SatelliteCount; ++i)
                samples.shadowFacing[i].push_back(offsets.shadowFacing[i]);
            if (k == count / 2) {
                samples.earthPolarRatio = offsets.earthPolarRatio;
                samples.sunPolarRatio = offsets.sunPolarRatio;
            }
        } else {
            const Proc::GalileanOffsets offsets = Proc::ComputeGalileanOffsets(tt);
            Append(samples.fromEarth, offsets.fromEarth);
            Append(samples.fromSun, offsets.fromSun);
            samples.phaseAngle.push_back(offsets.phaseAngle);
        }
    }
    return samples;
}

} // namespace Almanac
