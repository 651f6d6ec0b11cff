// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The geometry of the satellites' paths: samples, runs in front of and behind
// the planet, the outline's crossings, the shadows and the day lines, checked
// against the satellite procedure itself, a finer sampling of it and a modern
// ephemeris.
#include "SatellitePaths.h"

#include "Angles.h"
#include "Data.h"
#include "DeltaT.h"
#include "Errors.h"
#include "GalileanApparent.h"
#include "GalileanOffsets.h"
#include "GalileanSatellites.h"
#include "JulianDay.h"
#include "ReferenceData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Proc;
using namespace Almanac;

namespace {

double StartOf(int year, int month, int day)
{
    return JulianDay(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
        FractionalDay(static_cast<std::int16_t>(day), 0, 0));
}

// The satellites seen at a UT instant, from the theories evaluated there.
ApparentOffsets OffsetsAt(double jd)
{
    return GalileanApparentOffsets(GalileanSceneAt(DynamicalFromUniversal(jd)));
}

double OutsideOutline(double x, double y, double ratio = JupiterPolarRatio)
{
    return x * x + (y / ratio) * (y / ratio) - 1;
}

const SatelliteOffsets& Seen(const ApparentOffsets& offsets, bool fromEarth)
{
    return fromEarth ? offsets.fromEarth : offsets.fromSun;
}

// The drawn run of a satellite that covers an instant, if any.
const PathSegment* RunAt(const SatellitePaths& paths, int satellite, double hours)
{
    for (const PathSegment& s : paths.segments)
        if (s.satellite == satellite && s.points.front().hours <= hours && hours <= s.points.back().hours)
            return &s;
    return nullptr;
}

// The phenomena of one satellite and kind, as (start, end) instants; a
// phenomenon under way at an end of the chart is cut there.
std::vector<std::pair<double, double>> Intervals(
    const SatellitePaths& paths, int satellite, PhenomenonKind kind)
{
    std::vector<std::pair<double, double>> intervals;
    std::optional<double> open;
    for (const ListedPhenomenon& p : paths.phenomena) {
        if (p.satellite != satellite || p.kind != kind)
            continue;
        if (p.start)
            open = p.julianDay;
        else
            intervals.push_back({ open.value_or(paths.startJulianDay), p.julianDay });
        if (!p.start)
            open.reset();
    }
    if (open)
        intervals.push_back({ *open, paths.startJulianDay + paths.days });
    return intervals;
}

} // namespace

// Every sample is the satellites' places at the sample's instant in
// dynamical time: within the L1.2 theory's years as its scene evaluated
// there places them (within the interpolation's 0.5 km; the samples between
// the scenes computed every two hours too, and those at the ends, read from
// scenes beyond them), their angles u, the phase angle and the shadows'
// facing with them, before them the
// Jupiter window's procedure bit for bit; and every 0 h sample is the
// instant the Jupiter window computes for that date at 0:00.
TEST(SatellitePaths, SamplesAreTheSatelliteProcedureAtTheirInstants)
{
    struct Row {
        int year, month, day, days;
    };
    const Row rows[] = { { 1992, 12, 16, 31 }, { 2001, 1, 31, 62 }, { 1600, 2, 28, 3 }, { -500, 7, 1, 1 } };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.day << "/" << row.month << "/" << row.year);
        const double start = StartOf(row.year, row.month, row.day);
        const SatellitePaths paths = ComputeSatellitePaths(start, row.days);
        const SatelliteSamples& samples = paths.samples;
        ASSERT_EQ(samples.julianDays.size(), static_cast<std::size_t>(row.days * 48 + 1));
        EXPECT_EQ(samples.hours.back(), 24.0 * row.days);
        const bool precise = row.year > 1130;
        ASSERT_EQ(samples.precise, precise);
        const std::size_t count = samples.julianDays.size();
        for (std::size_t k = 0; k < count; k += (k < 8 || k + 9 >= count) ? 1 : 7) {
            if (precise) {
                const ApparentOffsets at = OffsetsAt(samples.julianDays[k]);
                for (int i = 0; i < 4; ++i) {
                    ASSERT_NEAR(samples.fromEarth.x[i][k], at.fromEarth.x[i], 1e-5) << "sample " << k;
                    ASSERT_NEAR(samples.fromEarth.y[i][k], at.fromEarth.y[i], 1e-5) << "sample " << k;
                    ASSERT_NEAR(samples.fromSun.x[i][k], at.fromSun.x[i], 1e-5) << "sample " << k;
                    ASSERT_NEAR(samples.fromSun.y[i][k], at.fromSun.y[i], 1e-5) << "sample " << k;
                    // 1e-4 degree: 1e-5 radius at Io's distance.
                    ASSERT_NEAR(
                        std::remainder(samples.fromEarth.angle[i][k] - at.fromEarth.angle[i], 360.0), 0, 1e-4)
                        << "sample " << k;
                    ASSERT_NEAR(
                        std::remainder(samples.fromSun.angle[i][k] - at.fromSun.angle[i], 360.0), 0, 1e-4)
                        << "sample " << k;
                    ASSERT_GE(samples.fromEarth.angle[i][k], 0.0);
                    ASSERT_LT(samples.fromEarth.angle[i][k], 360.0);
                    ASSERT_NEAR(samples.shadowFacing[i][k], at.shadowFacing[i], 5e-4) << "sample " << k;
                }
                ASSERT_NEAR(samples.phaseAngle[k], at.phaseAngle, 1e-4) << "sample " << k;
                continue;
            }
            ComputeGalileanSatellites(DynamicalFromUniversal(samples.julianDays[k]));
            const std::array<double, 4> x
                = { *Data.SatelliteX1, *Data.SatelliteX2, *Data.SatelliteX3, *Data.SatelliteX4 };
            const std::array<double, 4> u
                = { Data.SatelliteAngle1, Data.SatelliteAngle2, Data.SatelliteAngle3, Data.SatelliteAngle4 };
            for (int i = 0; i < 4; ++i) {
                ASSERT_EQ(samples.fromEarth.x[i][k], x[i]) << "sample " << k << ", satellite " << i + 1;
                ASSERT_EQ(samples.fromEarth.angle[i][k], u[i]) << "sample " << k << ", satellite " << i + 1;
            }
        }
        for (int d = 0; d <= row.days; ++d) {
            const std::size_t k = static_cast<std::size_t>(d) * 48;
            // The Jupiter window's instant for that date at 0:00, day counted on
            // past the end of the month as JulianDay allows.
            ASSERT_EQ(samples.julianDays[k], StartOf(row.year, row.month, row.day + d)) << "day " << d;
            ASSERT_EQ(samples.hours[k], 24.0 * d);
        }
    }
}

// Where each satellite, seen from the Earth and from the Sun, crosses the
// planet's outline (a shadow also where it comes round the limb the Earth
// sees), against the theories sampled every minute: the same crossings in
// the same order, entering and leaving alike, on the same side; and each
// refined instant within a second of the theories' own crossing.
TEST(SatellitePaths, OutlineCrossingsAgreeWithTheTheory)
{
    const double start = StartOf(2004, 3, 1);
    constexpr int Days = 31;
    const SatellitePaths paths = ComputeSatellitePaths(start, Days);
    std::vector<ApparentOffsets> everyMinute;
    for (int minute = 0; minute <= Days * 1440; ++minute)
        everyMinute.push_back(OffsetsAt(start + minute / 1440.0));
    double worstSeconds = 0;
    for (bool fromEarth : { true, false }) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message()
                << "satellite " << i + 1 << (fromEarth ? " from the Earth" : " from the Sun"));
            auto outside = [&](const ApparentOffsets& o) {
                const SatelliteOffsets& seen = Seen(o, fromEarth);
                const double measure
                    = OutsideOutline(seen.x[i], seen.y[i], fromEarth ? o.earthPolarRatio : o.sunPolarRatio);
                // A shadow counts while it faces the Earth.
                if (!fromEarth && CosDegrees(seen.angle[i]) > 0)
                    return std::max(measure, -o.shadowFacing[i]);
                return measure;
            };
            const std::vector<OutlineCrossing> found = FindOutlineCrossings(paths.samples, i, fromEarth);
            std::size_t n = 0;
            for (std::size_t minute = 1; minute < everyMinute.size(); ++minute) {
                const bool wasInside = outside(everyMinute[minute - 1]) < 0;
                const bool inside = outside(everyMinute[minute]) < 0;
                if (inside == wasInside)
                    continue;
                ASSERT_LT(n, found.size()) << "a crossing missed near minute " << minute;
                const OutlineCrossing& c = found[n++];
                EXPECT_EQ(c.entering, inside);
                const ApparentOffsets& over = everyMinute[inside ? minute : minute - 1];
                EXPECT_EQ(c.nearSide, CosDegrees(Seen(over, fromEarth).angle[i]) > 0);
                // The theory's own crossing, by bisection within the minute.
                double a = start + (minute - 1) / 1440.0, b = start + minute / 1440.0;
                for (int step = 0; step < 30; ++step) {
                    const double m = (a + b) / 2;
                    ((outside(OffsetsAt(m)) < 0) == wasInside ? a : b) = m;
                }
                worstSeconds = std::max(worstSeconds, std::fabs(c.julianDay - (a + b) / 2) * 86400);
            }
            EXPECT_EQ(found.size(), n);
            EXPECT_GT(n, 5u); // Callisto meets the outline some 7 times in 31 days
        }
    }
    std::printf("outline crossings: at most %.3f s from the theory's own\n", worstSeconds);
    EXPECT_LT(worstSeconds, 1.0);
}

// Where each sample's line is drawn: nowhere when the satellite is over the
// disc behind the planet, over the band in front of it, beside or across the
// band when clear of the disc (above or below it when X alone is under 1).
// A run ends where a transit or an occultation starts or ends; the shadows
// are drawn during the shadow transits alone, over the band.
TEST(SatellitePaths, RunsFollowTheOutline)
{
    const SatellitePaths paths = ComputeSatellitePaths(StartOf(2000, 10, 1), 31);
    const SampledOffsets& seen = paths.samples.fromEarth;
    int hidden = 0, transits = 0, clearOverTheBand = 0;
    for (int i = 0; i < 4; ++i) {
        for (std::size_t k = 0; k < paths.samples.hours.size(); ++k) {
            const double x = seen.x[i][k], y = seen.y[i][k], u = seen.angle[i][k];
            const PathSegment* run = RunAt(paths, i, paths.samples.hours[k]);
            if (OverDiscFarSide(x, y, u)) {
                ++hidden;
                EXPECT_EQ(run, nullptr)
                    << "satellite " << i + 1 << " drawn behind the planet at sample " << k;
                continue;
            }
            ASSERT_NE(run, nullptr) << "satellite " << i + 1 << " missing at sample " << k;
            const bool overDisc = OverDiscNearSide(x, y, u);
            transits += overDisc;
            clearOverTheBand += !overDisc && std::fabs(x) < 1;
            EXPECT_EQ(run->side, overDisc ? PathSide::Transit : PathSide::Clear)
                << "satellite " << i + 1 << " at sample " << k;
        }
    }
    EXPECT_GT(hidden, 0);
    EXPECT_GT(transits, 0);
    EXPECT_GT(clearOverTheBand, 0); // Callisto passes above or below the disc that month
    auto isEdgeOf = [&](int satellite, double hours) {
        for (const ListedPhenomenon& p : paths.phenomena)
            if (p.satellite == satellite
                && (p.kind == PhenomenonKind::Transit || p.kind == PhenomenonKind::Occultation)
                && std::fabs((p.julianDay - paths.startJulianDay) * 24 - hours) < 1e-6)
                return true;
        return false;
    };
    for (const PathSegment& run : paths.segments) {
        ASSERT_GE(run.points.size(), 2u);
        if (run.points.front().hours > 0) {
            EXPECT_TRUE(isEdgeOf(run.satellite, run.points.front().hours));
        }
        if (run.points.back().hours < paths.samples.hours.back()) {
            EXPECT_TRUE(isEdgeOf(run.satellite, run.points.back().hours));
        }
    }
    ASSERT_FALSE(paths.shadows.empty());
    for (const PathSegment& run : paths.shadows) {
        EXPECT_EQ(run.side, PathSide::Shadow);
        const auto intervals = Intervals(paths, run.satellite, PhenomenonKind::Shadow);
        const double from = paths.startJulianDay + run.points.front().hours / 24;
        const double to = paths.startJulianDay + run.points.back().hours / 24;
        EXPECT_TRUE(std::any_of(intervals.begin(), intervals.end(),
            [&](const auto& interval) {
                return interval.first - 1e-9 <= from && to <= interval.second + 1e-9;
            }))
            << "shadow of " << run.satellite + 1 << " outside its transit at " << run.points.front().hours;
        for (const PathPoint& p : run.points)
            EXPECT_LE(std::fabs(p.x), 1.0);
    }
}

// Where X alone would put Callisto over the disc, in front of or behind the
// planet, and its offset across the equator puts it clear above or below:
// the modern ephemeris has no phenomenon there either. The chart draws the
// line across the band and lists nothing.
TEST(SatellitePaths, CallistoClearOfTheDiscWhereXAloneWouldCrossIt)
{
    struct Case {
        int year, month, day; // the day of the conjunction, 0 h UT
        bool nearSide; // in front of the planet, or behind it
    };
    const Case cases[] = { { 1993, 1, 26, false }, { 2000, 10, 19, true }, { 2025, 3, 31, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << "/" << c.year);
        const SatellitePaths paths = ComputeSatellitePaths(StartOf(c.year, c.month, c.day), 1);
        const SampledOffsets& seen = paths.samples.fromEarth;
        bool xAloneOverDisc = false;
        for (std::size_t k = 0; k < seen.x[3].size(); ++k) {
            if (std::fabs(seen.x[3][k]) >= 1)
                continue;
            xAloneOverDisc = true;
            EXPECT_EQ(CosDegrees(seen.angle[3][k]) > 0, c.nearSide);
            EXPECT_FALSE(InsideJupiterOutline(seen.x[3][k], seen.y[3][k]));
            const PathSegment* run = RunAt(paths, 3, paths.samples.hours[k]);
            ASSERT_NE(run, nullptr);
            EXPECT_EQ(run->side, PathSide::Clear);
        }
        EXPECT_TRUE(xAloneOverDisc);
        for (const ListedPhenomenon& p : paths.phenomena)
            EXPECT_NE(p.satellite, 3) << "Callisto listed at JD " << p.julianDay;
    }
}

// 24 January 2015: the shadows of Io, Europa and Callisto on the disc
// together from 6:27 to 6:52 UT, a triple shadow transit. JPL's edges (UT,
// tests/data/galilean_phenomena.csv): Callisto 3:11:35 to 8:00:40, Io
// 4:34:31 to 6:51:59, Europa 6:27:16 to 9:21:55; the table shows each of
// them to the minute.
TEST(SatellitePaths, TripleShadowTransitOf24January2015)
{
    const SatellitePaths paths = ComputeSatellitePaths(StartOf(2015, 1, 24), 1);
    struct Shadow {
        int satellite;
        double startHours, endHours; // the ephemeris's
        double bound; // minutes
    };
    const Shadow shadows[] = { { 3, 3 + 11.58 / 60, 8 + 0.67 / 60, 0.1 },
        { 0, 4 + 34.52 / 60, 6 + 51.98 / 60, 0.1 }, { 1, 6 + 27.27 / 60, 9 + 21.92 / 60, 0.1 } };
    for (const Shadow& s : shadows) {
        SCOPED_TRACE(s.satellite + 1);
        const auto intervals = Intervals(paths, s.satellite, PhenomenonKind::Shadow);
        ASSERT_EQ(intervals.size(), 1u);
        EXPECT_NEAR((intervals[0].first - paths.startJulianDay) * 24 * 60, s.startHours * 60, s.bound);
        EXPECT_NEAR((intervals[0].second - paths.startJulianDay) * 24 * 60, s.endHours * 60, s.bound);
    }
    // At 6:40 the three shadows are drawn on the band together.
    const double hours = 6 + 40.0 / 60;
    int drawn = 0;
    for (const PathSegment& run : paths.shadows)
        drawn += run.points.front().hours <= hours && hours <= run.points.back().hours;
    EXPECT_EQ(drawn, 3);
    // The table lists a start and an end for each, at the minutes JPL's
    // edges round to (Callisto's within 25 s of the minute's half: without
    // the corrections fitted to JPL's ephemerides, the theory's Callisto runs
    // some 17 s ahead and lists 3:11 and 8:00).
    std::vector<std::pair<int, int>> listed;
    for (const ListedPhenomenon& p : paths.phenomena)
        if (p.kind == PhenomenonKind::Shadow)
            listed.push_back({ p.at.hour, p.at.minute });
    const std::vector<std::pair<int, int>> expected
        = { { 3, 12 }, { 4, 35 }, { 6, 27 }, { 6, 52 }, { 8, 1 }, { 9, 22 } };
    EXPECT_EQ(listed, expected);
}

// A Callisto transit that only grazes the disc's southern or northern edge:
// 27 May 2022, 22:54:30 to 23:26:00 UT by JPL's ephemerides, 31 minutes
// where a central transit lasts some 4 h 40 min. The short theory, with every
// orbit in Jupiter's equator, put Callisto clear of the disc and listed
// nothing. A grazing edge moves fast with the least error across the
// outline: within half a minute.
TEST(SatellitePaths, GrazingCallistoTransitOf27May2022)
{
    const SatellitePaths paths = ComputeSatellitePaths(StartOf(2022, 5, 27), 1);
    const auto intervals = Intervals(paths, 3, PhenomenonKind::Transit);
    ASSERT_EQ(intervals.size(), 1u);
    EXPECT_NEAR(intervals[0].first, 2459727.432632, 0.5 / 1440);
    EXPECT_NEAR(intervals[0].second, 2459727.454508, 0.5 / 1440);
}

// Straight lines between half-hourly samples stay on the true paths: the
// largest gap to the procedure evaluated every minute, across X.
TEST(SatellitePaths, HalfHourlySamplesShowNoCorner)
{
    const double start = StartOf(1995, 5, 1);
    const SatellitePaths paths = ComputeSatellitePaths(start, MaxPathDays);
    const SatelliteSamples& samples = paths.samples;
    std::array<double, 4> worst {};
    for (std::size_t k = 0; k + 1 < samples.hours.size(); k += 3) {
        for (int minute = 1; minute < 30; ++minute) {
            const double t = minute / 30.0;
            const ApparentOffsets o = OffsetsAt(samples.julianDays[k] + minute / 1440.0);
            for (int i = 0; i < 4; ++i) {
                const std::vector<double>& x = samples.fromEarth.x[i];
                const double line = x[k] + t * (x[k + 1] - x[k]);
                worst[i] = std::max(worst[i], std::fabs(line - o.fromEarth.x[i]));
            }
        }
    }
    std::printf("largest gap between the drawn lines and the paths: %.4f, %.4f, %.4f, %.4f radius\n",
        worst[0], worst[1], worst[2], worst[3]);
    // Measured 0.0041 radius for Io, less for the others: 0.04 pixel at 10
    // pixels a radius, where a pixel's quarter would begin to show a corner.
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(worst[i] * 10, 0.06) << "satellite " << i + 1;
}

// The line at each 0 h carries the date that begins there, through the end
// of a month and a leap day; each phenomenon its instant to the minute.
TEST(SatellitePaths, DatesOfTheDayLinesAndThePhenomena)
{
    struct Row {
        int year, month, day, days;
        std::vector<int> numbers;
        int lastMonth;
    };
    const Row rows[] = {
        { 2001, 1, 30, 3, { 30, 31, 1, 2 }, 2 },
        { 2000, 2, 28, 2, { 28, 29, 1 }, 3 },
        { 1900, 2, 28, 1, { 28, 1 }, 3 },
        { 2001, 1, 32, 1, { 1, 2 }, 2 }, // 32 January is 1 February
        { 2026, 12, 31, 1, { 31, 1 }, 1 },
    };
    for (const Row& row : rows) {
        const SatellitePaths paths = ComputeSatellitePaths(StartOf(row.year, row.month, row.day), row.days);
        std::vector<int> numbers;
        for (std::size_t d = 0; d < paths.dayLines.size(); ++d) {
            EXPECT_EQ(paths.dayLines[d].hours, 24.0 * d);
            numbers.push_back(paths.dayLines[d].day);
        }
        EXPECT_EQ(numbers, row.numbers) << row.day << "/" << row.month << "/" << row.year;
        EXPECT_EQ(paths.dayLines.back().month, row.lastMonth);
    }
    const SatellitePaths paths = ComputeSatellitePaths(StartOf(2015, 1, 24), 1);
    ASSERT_FALSE(paths.phenomena.empty());
    for (const ListedPhenomenon& p : paths.phenomena) {
        const double minutes = (p.julianDay - paths.startJulianDay) * 1440;
        const int rounded = static_cast<int>(std::lround(minutes));
        EXPECT_EQ(p.at, (CivilMinute { 2015, 1, 24 + rounded / 1440, rounded % 1440 / 60, rounded % 60 }));
    }
}

// A chart of days that are not all 24 hours long (a local time whose clocks
// change) is the longer chart cut at its end: the same samples up to it, one
// at or just past it, the phenomena up to it, the last line there.
TEST(SatellitePaths, AChartOfSomeHoursEndsWhereItsHoursDo)
{
    const double start = StartOf(2026, 10, 24) - 2.0 / 24;
    const SatellitePaths whole = ComputeSatellitePaths(start, 3);
    for (const double hours : { 49.0, 71.0, 48.25 }) {
        SCOPED_TRACE(hours);
        const SatellitePaths cut = ComputeSatellitePaths(start, 2, hours);
        const std::size_t samples = static_cast<std::size_t>(std::ceil(hours / PathStepHours)) + 1;
        ASSERT_EQ(cut.samples.hours.size(), samples);
        for (std::size_t k = 0; k < samples; ++k)
            EXPECT_EQ(cut.samples.fromEarth.x[0][k], whole.samples.fromEarth.x[0][k]) << k;
        std::vector<double> expected;
        for (const auto& p : whole.phenomena)
            if (p.julianDay <= start + hours / 24)
                expected.push_back(p.julianDay);
        // The same instants, within a millisecond: the outline's polar radii
        // are read at the chart's middle sample, which moves with its length
        // (by 2e-8 of the radius here), and an edge may move by 1e-4 s.
        ASSERT_EQ(cut.phenomena.size(), expected.size());
        for (std::size_t p = 0; p < expected.size(); ++p)
            EXPECT_NEAR(cut.phenomena[p].julianDay, expected[p], 1e-3 / 86400) << p;
        ASSERT_EQ(cut.dayLines.size(), 3u);
        EXPECT_EQ(cut.dayLines[1].hours, 24);
        EXPECT_EQ(cut.dayLines[2].hours, hours);
        // Until a press that knows the days' clocks places them, 23 ticks a day.
        ASSERT_EQ(cut.hourTicks.size(), 46u);
        EXPECT_EQ(cut.hourTicks[23], (HourTick { 25, 1 }));
    }
    for (const double hours : { 24.0, 72.0, 0.0 })
        EXPECT_THROW(ComputeSatellitePaths(start, 2, hours), std::invalid_argument) << hours;
}

namespace {

// A chart's runs cut at `hours`: each run's satellite, side and points up to there.
std::vector<std::pair<std::pair<int, PathSide>, std::vector<PathPoint>>> RunsUpTo(
    const std::vector<PathSegment>& runs, double hours)
{
    std::vector<std::pair<std::pair<int, PathSide>, std::vector<PathPoint>>> cut;
    for (const PathSegment& run : runs) {
        std::vector<PathPoint> points;
        for (const PathPoint& p : run.points)
            if (p.hours <= hours)
                points.push_back(p);
        if (!points.empty())
            cut.push_back({ { run.satellite, run.side }, points });
    }
    return cut;
}

} // namespace

// The opening of a chart, which a window shows while the rest is computed,
// is the whole chart as far as it goes, to the last bit: in a season of
// mutual phenomena, across a change of the clocks, beyond L1.2's years.
TEST(SatellitePaths, AnOpeningIsTheWholeChartAsFarAsItGoes)
{
    struct Case {
        double start;
        int days;
        double hours;
        double opening;
    };
    const double autumn = StartOf(2026, 10, 24) - 2.0 / 24;
    const Case cases[] = {
        { StartOf(2027, 1, 4), 62, 62 * 24.0, 11 * 24.0 },
        { StartOf(2026, 12, 20), 31, 31 * 24.0, 11 * 24.0 },
        // Local hours: a day of 25 hours in the first ten.
        { autumn, 31, 31 * 24.0 + 1, 11 * 24.0 + 1 },
        // The opening's day past it reaches the chart's end.
        { StartOf(2015, 1, 20), 12, 12 * 24.0, 11 * 24.0 },
        // The middle sample, whose outlines the chart takes, beyond the opening.
        { StartOf(2027, 2, 1), 62, 62 * 24.0, 5.5 },
        { StartOf(3000, 6, 1), 40, 40 * 24.0, 11 * 24.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const SatellitePaths whole = ComputeSatellitePaths(c.start, c.days, c.hours);
        const SatellitePaths opening = ComputeSatellitePathsOpening(c.start, c.days, c.hours, c.opening);
        EXPECT_EQ(opening.days, whole.days);
        EXPECT_EQ(opening.samples.precise, whole.samples.precise);
        EXPECT_EQ(opening.samples.earthPolarRatio, whole.samples.earthPolarRatio);
        EXPECT_EQ(opening.samples.sunPolarRatio, whole.samples.sunPolarRatio);
        const std::size_t samples = opening.samples.hours.size();
        ASSERT_GE(samples, static_cast<std::size_t>(c.opening / PathStepHours) + 1);
        ASSERT_LE(samples, whole.samples.hours.size());
        for (std::size_t k = 0; k < samples; ++k)
            for (int i = 0; i < 4; ++i) {
                ASSERT_EQ(opening.samples.fromEarth.x[i][k], whole.samples.fromEarth.x[i][k]) << k;
                ASSERT_EQ(opening.samples.fromSun.y[i][k], whole.samples.fromSun.y[i][k]) << k;
            }
        EXPECT_EQ(RunsUpTo(opening.segments, c.opening), RunsUpTo(whole.segments, c.opening));
        EXPECT_EQ(RunsUpTo(opening.shadows, c.opening), RunsUpTo(whole.shadows, c.opening));
        std::vector<ListedPhenomenon> expected;
        for (const ListedPhenomenon& p : whole.phenomena)
            if (p.julianDay <= c.start + c.opening / 24)
                expected.push_back(p);
        ASSERT_EQ(opening.phenomena.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const ListedPhenomenon &a = opening.phenomena[i], &b = expected[i];
            EXPECT_TRUE(a.julianDay == b.julianDay && a.satellite == b.satellite && a.kind == b.kind
                && a.start == b.start && a.maximum == b.maximum && a.other == b.other && a.depth == b.depth
                && a.at == b.at)
                << i;
        }
        ASSERT_EQ(opening.dayLines.size(), whole.dayLines.size());
        for (std::size_t d = 0; d < whole.dayLines.size(); ++d)
            EXPECT_EQ(opening.dayLines[d].hours, whole.dayLines[d].hours) << d;
        EXPECT_EQ(opening.hourTicks, whole.hourTicks);
    }
    // What the whole refuses, the opening refuses: 62 days from 1 September
    // 30805 reach past the satellites' angle reduction.
    EXPECT_THROW(ComputeSatellitePathsOpening(StartOf(30805, 9, 1), 62, 62 * 24.0, 24.0), DomainError);
    EXPECT_NO_THROW(ComputeSatellitePathsOpening(StartOf(30805, 8, 19), 31, 31 * 24.0, 24.0));
}

TEST(SatellitePaths, RefusesWhatItCannotChartAndLeavesDataAsItWas)
{
    for (int days : { 0, -1, 63 })
        EXPECT_THROW(ComputeSatellitePaths(2451544.5, days), std::invalid_argument) << days;
    // The satellites' angles can be reduced up to 21 October 30805 in the
    // theory's time, Delta T (31 days then) earlier in UT: on 20 September.
    EXPECT_NO_THROW(ComputeSatellitePaths(StartOf(30805, 8, 19), 31));
    EXPECT_THROW(ComputeSatellitePaths(StartOf(30805, 8, 21), 31), DomainError);
    ComputeGalileanSatellites(2448972.5);
    CalendarFromJulianDay(2448972.5);
    const DataRecord before = Data;
    for (int day : { 1, 21 }) {
        try {
            // From 1 September, 62 days reach past the reduction's range; a
            // chart from 21 October starts beyond it.
            ComputeSatellitePaths(StartOf(30805, day == 1 ? 9 : 10, day), MaxPathDays);
            ADD_FAILURE() << "a chart past the reduction's range";
        } catch (const DomainError& e) {
            EXPECT_EQ(e.quantity, Quantity::AngleReduction);
        }
        EXPECT_EQ(*Data.SatelliteX1, *before.SatelliteX1);
        EXPECT_EQ(*Data.SatelliteX4, *before.SatelliteX4);
        EXPECT_EQ(Data.SatelliteAngle2, before.SatelliteAngle2);
        EXPECT_EQ(*Data.CalDay, *before.CalDay);
        EXPECT_EQ(Data.CalDayNumber, before.CalDayNumber);
    }
}

namespace {

struct ReferenceRow {
    double jd;
    std::array<double, 4> westX; // the reference's X turned toward celestial west, as the chart's
};

std::vector<ReferenceRow> ReadSatelliteReference()
{
    const Testing::ReferenceTable table = Testing::ReadReferenceTable("galilean.csv");
    std::vector<ReferenceRow> rows;
    if (table.rows.empty())
        return rows;
    const std::size_t jd = table.Column("jd_ut");
    const std::array<std::size_t, 4> xs
        = { table.Column("X1"), table.Column("X2"), table.Column("X3"), table.Column("X4") };
    for (const auto& fields : table.rows) {
        ReferenceRow row { std::stod(fields[jd]), {} };
        // The table counts X toward celestial east.
        for (int i = 0; i < 4; ++i)
            row.westX[i] = -std::stod(fields[xs[i]]);
        rows.push_back(row);
    }
    return rows;
}

} // namespace

// The curves against a modern ephemeris, every three days at 0 h from 1990
// to 2009: within the bounds of the Jupiter window's measured accuracy.
TEST(SatellitePathsAccuracy, CurvesFrom1990To2009)
{
    const std::vector<ReferenceRow> reference = ReadSatelliteReference();
    ASSERT_FALSE(reference.empty()) << Testing::MissingReference("galilean.csv");
    // Largest error of X measured for the satellite procedure, I to IV, with
    // the same margin as its own accuracy test.
    constexpr std::array<double, 4> XMaxError = { 0.06, 0.06, 0.10, 0.16 };

    std::array<double, 4> worst {};
    std::size_t compared = 0, next = 0;
    while (next < reference.size()) {
        const SatellitePaths paths = ComputeSatellitePaths(reference[next].jd, MaxPathDays);
        const SatelliteSamples& samples = paths.samples;
        const double end = reference[next].jd + MaxPathDays;
        for (; next < reference.size() && reference[next].jd <= end; ++next) {
            const double hours = (reference[next].jd - paths.startJulianDay) * 24;
            const std::size_t k = static_cast<std::size_t>(std::lround(hours / PathStepHours));
            ASSERT_EQ(samples.julianDays[k], reference[next].jd);
            for (int i = 0; i < 4; ++i)
                worst[i]
                    = std::max(worst[i], std::fabs(samples.fromEarth.x[i][k] - reference[next].westX[i]));
            ++compared;
        }
    }
    EXPECT_EQ(compared, reference.size());
    std::printf("curves against the ephemeris: X within %.3f, %.3f, %.3f, %.3f radius\n", worst[0], worst[1],
        worst[2], worst[3]);
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(worst[i], XMaxError[i]) << "satellite " << i + 1;
}

// On three dates of the ephemeris, the satellites from east to west across
// the chart come in the ephemeris's order wherever two are more than 0.3
// radius apart.
TEST(SatellitePathsAccuracy, EastToWestOrderOnThreeDates)
{
    const std::vector<ReferenceRow> reference = ReadSatelliteReference();
    ASSERT_FALSE(reference.empty()) << Testing::MissingReference("galilean.csv");
    // 1 January 1990, 16 December 1992, and the last date of the table.
    const double dates[] = { 2447892.5, 2448972.5, reference.back().jd };
    for (double jd : dates) {
        SCOPED_TRACE(testing::Message() << "JD " << jd);
        const auto row = std::find_if(
            reference.begin(), reference.end(), [jd](const ReferenceRow& r) { return r.jd == jd; });
        ASSERT_NE(row, reference.end());
        const SatellitePaths paths = ComputeSatellitePaths(jd, 1);
        const SampledOffsets& seen = paths.samples.fromEarth;
        int pairs = 0;
        for (int a = 0; a < 4; ++a) {
            for (int b = a + 1; b < 4; ++b) {
                if (std::fabs(row->westX[a] - row->westX[b]) <= 0.3)
                    continue;
                ++pairs;
                // East on the left of the direct view: the smaller X, the
                // farther east.
                const bool aEastOfB = row->westX[a] < row->westX[b];
                EXPECT_EQ(seen.x[a][0] < seen.x[b][0], aEastOfB) << a + 1 << " and " << b + 1;
            }
        }
        EXPECT_GE(pairs, 4);
    }
}

// The L1.2 theory for days within 1131-2761 (in dynamical time), the short
// theory of the Jupiter window beyond, whose charts say « précision réduite
// avant 1131 et après 2761 »: a chart that reaches outside by a day takes
// the short theory whole. (The dates typed are Gregorian; the years, as the
// chart writes its dates, Julian before 1582: 6 January 1131 typed is 30
// December 1130.)
TEST(SatellitePaths, TheShortTheoryBeyondTheYearsOfL12)
{
    struct Row {
        int year, month, day, days;
        bool precise;
    };
    const Row rows[] = { { 1131, 1, 6, 2, false }, { 1131, 1, 9, 31, true }, { 2761, 12, 1, 30, true },
        { 2761, 12, 2, 31, false }, { 1000, 6, 1, 31, false }, { 3000, 6, 1, 31, false } };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.day << "/" << row.month << "/" << row.year);
        const SatellitePaths paths = ComputeSatellitePaths(StartOf(row.year, row.month, row.day), row.days);
        EXPECT_EQ(paths.samples.precise, row.precise);
        if (row.precise)
            continue;
        // Bit for bit the Jupiter window's procedure at each sample's
        // instant.
        for (std::size_t k = 0; k < paths.samples.julianDays.size(); k += 97) {
            ComputeGalileanSatellites(DynamicalFromUniversal(paths.samples.julianDays[k]));
            ASSERT_EQ(paths.samples.fromEarth.x[0][k], *Data.SatelliteX1);
            ASSERT_EQ(paths.samples.fromEarth.x[3][k], *Data.SatelliteX4);
        }
    }
}
