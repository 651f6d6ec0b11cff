// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePaths.h"

#include "Angles.h"
#include "Data.h"
#include "Errors.h"
#include "GalileanOffsets.h"
#include "JulianDay.h"
#include "MutualPhenomena.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace Almanac {

using Proc::Data;

namespace {

constexpr int SatelliteCount = 4;
constexpr double MinutesPerDay = 1440.0;

// The runs of one line, opened and closed as it goes.
class RunBuilder {
public:
    RunBuilder(int satellite, std::vector<PathSegment>& runs)
        : satellite_(satellite)
        , runs_(runs)
    {
    }
    void open(std::optional<PathSide> side, PathPoint first)
    {
        close();
        if (side)
            run_ = PathSegment { satellite_, *side, { first } };
    }
    void add(PathPoint point)
    {
        if (run_)
            run_->points.push_back(point);
    }
    void close()
    {
        if (run_ && run_->points.size() >= 2)
            runs_.push_back(std::move(*run_));
        run_.reset();
    }

private:
    int satellite_;
    std::vector<PathSegment>& runs_;
    std::optional<PathSegment> run_;
};

double HoursAt(const SatelliteSamples& samples, const OutlineCrossing& c)
{
    return samples.hours[c.interval] + c.fraction * samples.stepHours;
}

// A satellite's line: drawn clear of the disc and in front of it, broken
// where it meets the outline, absent behind the planet.
void TraceSatellite(const SatelliteSamples& samples, int satellite,
    const std::vector<OutlineCrossing>& crossings, std::vector<PathSegment>& runs)
{
    const SampledOffsets& seen = samples.fromEarth;
    const std::vector<double>& x = seen.x[satellite];
    const double ratio = samples.earthPolarRatio;
    auto sideAt = [&](std::size_t k) -> std::optional<PathSide> {
        if (OverDiscFarSide(x[k], seen.y[satellite][k], seen.angle[satellite][k], ratio))
            return std::nullopt;
        if (OverDiscNearSide(x[k], seen.y[satellite][k], seen.angle[satellite][k], ratio))
            return PathSide::Transit;
        return PathSide::Clear;
    };
    auto crossing = crossings.begin();
    RunBuilder run(satellite, runs);
    run.open(sideAt(0), { x[0], samples.hours[0] });
    for (std::size_t k = 1; k < x.size(); ++k) {
        for (; crossing != crossings.end() && crossing->interval == k - 1; ++crossing) {
            const PathPoint edge { crossing->x, HoursAt(samples, *crossing) };
            run.add(edge);
            std::optional<PathSide> after = PathSide::Clear;
            if (crossing->entering)
                after = crossing->nearSide ? std::optional(PathSide::Transit) : std::nullopt;
            run.open(after, edge);
        }
        run.add({ x[k], samples.hours[k] });
    }
    run.close();
}

// Where the shadow cast on the disc, a point of the planet's surface, is
// seen from the Earth: the Sun's view turned about Jupiter's axis by the
// phase angle.
double ShadowSeenFromEarth(double x, double y, double phaseAngle, double polarRatio)
{
    const double across = y / polarRatio;
    const double towardSun = std::sqrt(std::max(0.0, 1.0 - x * x - across * across));
    return x * Proc::CosDegrees(phaseAngle) + towardSun * Proc::SinDegrees(phaseAngle);
}

// A satellite's shadow while it falls on the disc.
void TraceShadow(const SatelliteSamples& samples, int satellite,
    const std::vector<OutlineCrossing>& crossings, std::vector<PathSegment>& runs)
{
    const SampledOffsets& seen = samples.fromSun;
    const std::vector<double>& x = seen.x[satellite];
    const std::vector<double>& y = seen.y[satellite];
    const double ratio = samples.sunPolarRatio;
    auto pointAt = [&](std::size_t k) {
        return PathPoint { ShadowSeenFromEarth(x[k], y[k], samples.phaseAngle[k], ratio), samples.hours[k] };
    };
    // On the disc and facing the Earth.
    auto onDisc = [&](std::size_t k) {
        return OverDiscNearSide(x[k], y[k], seen.angle[satellite][k], ratio)
            && (!samples.precise || samples.shadowFacing[satellite][k] > 0);
    };
    auto crossing = crossings.begin();
    RunBuilder run(satellite, runs);
    if (onDisc(0))
        run.open(PathSide::Shadow, pointAt(0));
    for (std::size_t k = 1; k < x.size(); ++k) {
        for (; crossing != crossings.end() && crossing->interval == k - 1; ++crossing) {
            const PathPoint edge { crossing->x * Proc::CosDegrees(samples.phaseAngle[k]),
                HoursAt(samples, *crossing) };
            if (crossing->entering && crossing->nearSide) {
                run.open(PathSide::Shadow, edge);
            } else {
                run.add(edge);
                run.close();
            }
        }
        if (onDisc(k))
            run.add(pointAt(k));
    }
    run.close();
}

CivilMinute CalendarMinute(double julianDay)
{
    Proc::CalendarFromJulianDay(julianDay);
    return { static_cast<int>(*Data.CalYear), static_cast<int>(*Data.CalMonth),
        static_cast<int>(*Data.CalDay), static_cast<int>(std::floor(*Data.CalHour)), Data.CalMinute };
}

} // namespace

SatellitePaths ComputeSatellitePaths(double startJulianDay, int days)
{
    return ComputeSatellitePaths(startJulianDay, days, days * HoursPerDay);
}

namespace {

SatellitePaths Compute(double startJulianDay, int days, double hours, std::optional<double> openingHours)
{
    if (days < 1 || days > MaxPathDays)
        throw std::invalid_argument("day count out of range");
    if (!(hours > (days - 1) * HoursPerDay && hours < (days + 1) * HoursPerDay))
        throw std::invalid_argument("chart length out of range");
    // Samples to the end, the last one at it or within a step past it.
    const int steps = static_cast<int>(std::ceil(hours / PathStepHours));
    // An opening's samples a day past its hours: a mutual phenomenon lasts
    // some hours at most.
    std::optional<int> computed;
    if (openingHours)
        computed
            = std::min(steps, static_cast<int>(std::ceil((*openingHours + HoursPerDay) / PathStepHours))) + 1;

    SatellitePaths paths;
    paths.startJulianDay = startJulianDay;
    paths.days = days;
    // The mutual phenomena from hourly places: within 0.7 s of the
    // half-hourly ones.
    constexpr int MutualEvery = 2;
    MutualSampler mutual(startJulianDay, MutualEvery * PathStepHours / HoursPerDay);
    paths.samples
        = SampleSatellites(startJulianDay, PathStepHours, steps + 1, &mutual, MutualEvery, computed);
    const SatelliteCrossings crossings = FindAllCrossings(paths.samples);
    for (int i = 0; i < SatelliteCount; ++i) {
        TraceSatellite(paths.samples, i, crossings.fromEarth[i], paths.segments);
        TraceShadow(paths.samples, i, crossings.fromSun[i], paths.shadows);
    }
    std::vector<Phenomenon> phenomena = PhenomenaOf(crossings);
    if (mutual.Samples().fromEarth.size() >= 4) {
        for (const MutualPhenomenon& m : FindMutualPhenomena(mutual.Samples())) {
            if (m.depth < ListedMutualDepth)
                continue;
            const PhenomenonKind kind = m.kind == MutualKind::Occultation ? PhenomenonKind::MutualOccultation
                                                                          : PhenomenonKind::MutualEclipse;
            phenomena.push_back({ m.start, m.active, kind, true, false, m.passive, m.depth });
            phenomena.push_back({ m.maximum, m.active, kind, false, true, m.passive, m.depth });
            phenomena.push_back({ m.end, m.active, kind, false, false, m.passive, m.depth });
        }
        std::stable_sort(phenomena.begin(), phenomena.end(),
            [](const Phenomenon& a, const Phenomenon& b) { return a.julianDay < b.julianDay; });
    }

    // The dates last, once every instant has been computed, and only when
    // every day converts: the days run on from the first, so the first and
    // the last tell (to the nearest minute, as the phenomena are listed).
    const double end = startJulianDay + hours / HoursPerDay;
    // Those found in the last step past the end are beyond the chart.
    if (steps * PathStepHours > hours)
        std::erase_if(phenomena, [end](const Phenomenon& p) { return p.julianDay > end; });
    if (openingHours) {
        const double opening = startJulianDay + *openingHours / HoursPerDay;
        std::erase_if(phenomena, [opening](const Phenomenon& p) { return p.julianDay > opening; });
    }
    const double last = std::max(end, startJulianDay + days) + 1 / MinutesPerDay;
    if (!(startJulianDay >= Proc::FirstConvertibleJulianDay && last <= Proc::LastConvertibleJulianDay))
        throw Proc::OverflowError(Proc::Quantity::DayNumber);
    paths.dayLines.reserve(days + 1);
    for (int d = 0; d <= days; ++d) {
        const CivilMinute date = CalendarMinute(startJulianDay + d);
        paths.dayLines.push_back({ d < days ? d * HoursPerDay : hours, date.year, date.month, date.day });
        for (int h = 1; d < days && h < HoursPerDay && d * HoursPerDay + h < hours; ++h)
            paths.hourTicks.push_back({ d * HoursPerDay + h, h });
    }
    paths.phenomena.reserve(phenomena.size());
    for (const Phenomenon& p : phenomena) {
        const double minute = std::round((p.julianDay + 0.5) * MinutesPerDay);
        paths.phenomena.push_back({ p, CalendarMinute(minute / MinutesPerDay - 0.5) });
    }
    return paths;
}

} // namespace

SatellitePaths ComputeSatellitePaths(double startJulianDay, int days, double hours)
{
    return Compute(startJulianDay, days, hours, std::nullopt);
}

SatellitePaths ComputeSatellitePathsOpening(
    double startJulianDay, int days, double hours, double openingHours)
{
    return Compute(startJulianDay, days, hours, openingHours);
}

} // namespace Almanac
