// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The geometry of the satellites' paths: samples, runs in front of and behind
// the planet, the disc's edges, the mirrored view and the day lines, checked
// against the satellite procedure itself, a finer sampling of it and a modern
// ephemeris.
#include "SatellitePaths.h"

#include "Angles.h"
#include "Data.h"
#include "DeltaT.h"
#include "Errors.h"
#include "GalileanSatellites.h"
#include "JulianDay.h"
#include "ReferenceData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Proc;
using namespace Almanac;

namespace {

double StartOf(int year, int month, int day)
{
    return JulianDay(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
        FractionalDay(static_cast<std::int16_t>(day), 0, 0));
}

// The satellites' procedure at a UT instant: its theory counts dynamical
// time, Delta T ahead.
std::array<double, 4> XAt(double jd)
{
    ComputeGalileanSatellites(DynamicalFromUniversal(jd));
    return { *Data.SatelliteX1, *Data.SatelliteX2, *Data.SatelliteX3, *Data.SatelliteX4 };
}

std::array<double, 4> AnglesAt(double jd)
{
    ComputeGalileanSatellites(DynamicalFromUniversal(jd));
    return { Data.SatelliteAngle1, Data.SatelliteAngle2, Data.SatelliteAngle3, Data.SatelliteAngle4 };
}

// The drawn run of a satellite that covers an instant, if any.
const PathSegment* RunAt(const SatellitePaths& paths, int satellite, double hours)
{
    for (const PathSegment& s : paths.segments)
        if (s.satellite == satellite && s.points.front().hours <= hours && hours <= s.points.back().hours)
            return &s;
    return nullptr;
}

// A satellite at X and u by the chart of the Jupiter window: over the disc
// and on the far side, it cannot be seen.
bool HiddenByTheChartRule(double x, double u)
{
    return std::fabs(x) < 1 && OnFarSideOfJupiter(u);
}

} // namespace

// Every sample is the satellite procedure at the sample's instant, bit for
// bit, and every 0 h sample is the instant the Jupiter window computes for
// that date at 0:00.
TEST(SatellitePaths, SamplesAreTheSatelliteProcedureAtTheirInstants)
{
    struct Row {
        int year, month, day, days;
    };
    const Row rows[] = { { 1992, 12, 16, 31 }, { 2001, 1, 31, 62 }, { 1600, 2, 28, 3 }, { -500, 7, 1, 1 } };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.day << "/" << row.month << "/" << row.year);
        const double start = StartOf(row.year, row.month, row.day);
        const SatellitePaths paths = ComputeSatellitePaths(start, row.days, ChartView::Direct);
        ASSERT_EQ(paths.julianDays.size(), static_cast<std::size_t>(row.days * 48 + 1));
        EXPECT_EQ(paths.hours.back(), 24.0 * row.days);
        for (std::size_t k = 0; k < paths.julianDays.size(); k += 7) {
            const std::array<double, 4> x = XAt(paths.julianDays[k]);
            for (int i = 0; i < 4; ++i)
                ASSERT_EQ(paths.x[i][k], x[i]) << "sample " << k << ", satellite " << i + 1;
        }
        for (int d = 0; d <= row.days; ++d) {
            const std::size_t k = static_cast<std::size_t>(d) * 48;
            // The Jupiter window's instant for that date at 0:00, day counted on
            // past the end of the month as JulianDay allows.
            const double jupiterWindow = StartOf(row.year, row.month, row.day + d);
            ASSERT_EQ(paths.julianDays[k], jupiterWindow) << "day " << d;
            ASSERT_EQ(paths.hours[k], 24.0 * d);
        }
    }
}

// The instants where each line meets the disc's edge, against the satellite
// procedure sampled every minute: the same meetings, in the same order,
// entering and leaving alike, behind or in front alike, and each found well
// within one sample interval.
TEST(SatellitePaths, DiscEdgesAgreeWithAFinerSampling)
{
    const double start = StartOf(2004, 3, 1);
    const SatellitePaths paths = ComputeSatellitePaths(start, MaxPathDays, ChartView::Direct);
    std::vector<std::array<double, 4>> everyMinute;
    for (int minute = 0; minute <= MaxPathDays * 1440; ++minute)
        everyMinute.push_back(XAt(start + minute / 1440.0));
    double worstMinutes = 0;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        std::vector<DiscCrossing> expected;
        for (std::size_t minute = 1; minute < everyMinute.size(); ++minute) {
            const bool wasInside = std::fabs(everyMinute[minute - 1][i]) < 1;
            const bool inside = std::fabs(everyMinute[minute][i]) < 1;
            if (inside != wasInside)
                expected.push_back({ i, (minute - 0.5) / 60.0, inside, false });
        }
        // Behind or in front, by the chart's rule halfway across the disc,
        // where the satellite is farthest from the edges.
        for (std::size_t n = 0; n < expected.size(); ++n) {
            const bool entering = expected[n].entering;
            const double other = entering
                ? (n + 1 < expected.size() ? expected[n + 1].hours : 24.0 * MaxPathDays)
                : (n > 0 ? expected[n - 1].hours : 0.0);
            const double jd = start + (expected[n].hours + other) / 2 / 24;
            expected[n].behind = HiddenByTheChartRule(XAt(jd)[i], AnglesAt(jd)[i]);
        }

        std::vector<DiscCrossing> found;
        for (const DiscCrossing& c : paths.crossings)
            if (c.satellite == i)
                found.push_back(c);
        ASSERT_EQ(found.size(), expected.size());
        EXPECT_GT(found.size(), 10u); // Callisto crosses the disc some 14 times in 62 days
        for (std::size_t n = 0; n < found.size(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(found[n].entering, expected[n].entering);
            EXPECT_EQ(found[n].behind, expected[n].behind);
            EXPECT_NEAR(found[n].hours, expected[n].hours, PathStepHours);
            worstMinutes = std::max(worstMinutes, std::fabs(found[n].hours - expected[n].hours) * 60);
        }
    }
    std::printf("disc edges: at most %.2f min from the one-minute sampling\n", worstMinutes);
    // Measured: 0.54 minute for this chart, the one-minute sampling itself
    // placing an edge to half a minute.
    EXPECT_LT(worstMinutes, 2.0);
}

// Where each sample's line is drawn: nowhere when the satellite is behind the
// disc, over the band in front of it, beside it otherwise; the runs meet the
// disc's edge exactly.
TEST(SatellitePaths, RunsFollowTheJupiterChartsRule)
{
    struct Case {
        double x, u;
        bool hidden;
    };
    const Case cases[] = {
        { 0.5, 180, true },
        { -0.99, 90, true }, // both bounds of the far half count as behind
        { 0.2, 270, true },
        { 0.5, 89.999, false },
        { 0.5, 270.001, false },
        { 1.0, 180, false }, // on the edge: beside the disc, seen
        { -1.0, 180, false },
        { 0.0, 0, false },
        { 0.0, 360, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(HiddenBehindJupiter(c.x, c.u), c.hidden) << c.x << ", " << c.u;

    const SatellitePaths paths = ComputeSatellitePaths(StartOf(1997, 8, 1), 31, ChartView::Direct);
    int hidden = 0, transits = 0;
    for (int i = 0; i < 4; ++i) {
        for (std::size_t k = 0; k < paths.hours.size(); ++k) {
            const double x = paths.x[i][k], u = paths.angle[i][k];
            const PathSegment* run = RunAt(paths, i, paths.hours[k]);
            if (HiddenByTheChartRule(x, u)) {
                ++hidden;
                EXPECT_EQ(run, nullptr)
                    << "satellite " << i + 1 << " drawn behind the planet at sample " << k;
            } else {
                ASSERT_NE(run, nullptr) << "satellite " << i + 1 << " missing at sample " << k;
                const bool overDisc = std::fabs(x) < 1;
                transits += overDisc;
                EXPECT_EQ(run->side, overDisc ? PathSide::Transit : PathSide::Clear)
                    << "satellite " << i + 1 << " at sample " << k;
            }
        }
    }
    EXPECT_GT(hidden, 0);
    EXPECT_GT(transits, 0);
    for (const PathSegment& run : paths.segments) {
        ASSERT_GE(run.points.size(), 2u);
        for (const PathPoint& p : run.points) {
            if (run.side == PathSide::Transit) {
                EXPECT_LE(std::fabs(p.x), 1.0);
            } else {
                EXPECT_GE(std::fabs(p.x), 1.0);
            }
        }
        // A run that does not start or end with the chart starts or ends on
        // the disc's edge.
        if (run.points.front().hours > 0) {
            EXPECT_EQ(std::fabs(run.points.front().x), 1.0);
        }
        if (run.points.back().hours < paths.hours.back()) {
            EXPECT_EQ(std::fabs(run.points.back().x), 1.0);
        }
    }
}

// The telescope view is the direct one mirrored left to right: every X
// changes sign, and nothing else changes.
TEST(SatellitePaths, TelescopeViewMirrorsEveryX)
{
    const double start = StartOf(2008, 6, 10);
    const SatellitePaths direct = ComputeSatellitePaths(start, 20, ChartView::Direct);
    const SatellitePaths mirrored = ComputeSatellitePaths(start, 20, ChartView::Telescope);
    EXPECT_EQ(mirrored.julianDays, direct.julianDays);
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(mirrored.x[i].size(), direct.x[i].size());
        for (std::size_t k = 0; k < direct.x[i].size(); ++k)
            ASSERT_EQ(mirrored.x[i][k], -direct.x[i][k]);
        EXPECT_EQ(mirrored.angle[i], direct.angle[i]);
    }
    ASSERT_EQ(mirrored.segments.size(), direct.segments.size());
    for (std::size_t s = 0; s < direct.segments.size(); ++s) {
        const PathSegment& a = direct.segments[s];
        const PathSegment& b = mirrored.segments[s];
        EXPECT_EQ(b.satellite, a.satellite);
        EXPECT_EQ(b.side, a.side);
        ASSERT_EQ(b.points.size(), a.points.size());
        for (std::size_t p = 0; p < a.points.size(); ++p)
            EXPECT_EQ(b.points[p], (PathPoint { -a.points[p].x, a.points[p].hours }));
    }
    ASSERT_EQ(mirrored.crossings.size(), direct.crossings.size());
    for (std::size_t c = 0; c < direct.crossings.size(); ++c)
        EXPECT_EQ(mirrored.crossings[c].hours, direct.crossings[c].hours);
}

// Straight lines between half-hourly samples stay on the true paths: the
// largest gap to the procedure evaluated every minute, across X.
TEST(SatellitePaths, HalfHourlySamplesShowNoCorner)
{
    const double start = StartOf(1995, 5, 1);
    const SatellitePaths paths = ComputeSatellitePaths(start, MaxPathDays, ChartView::Direct);
    std::array<double, 4> worst {};
    for (std::size_t k = 0; k + 1 < paths.hours.size(); ++k) {
        for (int minute = 1; minute < 30; ++minute) {
            const double t = minute / 30.0;
            const std::array<double, 4> x = XAt(paths.julianDays[k] + minute / 1440.0);
            for (int i = 0; i < 4; ++i) {
                const double line = paths.x[i][k] + t * (paths.x[i][k + 1] - paths.x[i][k]);
                worst[i] = std::max(worst[i], std::fabs(line - x[i]));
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

// The line at each 0 h carries the day of the month of that date, through
// the end of a month and a leap day.
TEST(SatellitePaths, DayLinesAtEachMidnight)
{
    struct Row {
        int year, month, day, days;
        std::vector<int> numbers;
    };
    const Row rows[] = {
        { 2001, 1, 30, 3, { 30, 31, 1, 2 } }, { 2000, 2, 28, 2, { 28, 29, 1 } },
        { 1900, 2, 28, 1, { 28, 1 } }, { 2001, 1, 32, 1, { 1, 2 } }, // 32 January is 1 February
    };
    for (const Row& row : rows) {
        const SatellitePaths paths
            = ComputeSatellitePaths(StartOf(row.year, row.month, row.day), row.days, ChartView::Direct);
        std::vector<int> numbers;
        for (std::size_t d = 0; d < paths.dayLines.size(); ++d) {
            EXPECT_EQ(paths.dayLines[d].hours, 24.0 * d);
            numbers.push_back(paths.dayLines[d].day);
        }
        EXPECT_EQ(numbers, row.numbers) << row.day << "/" << row.month << "/" << row.year;
    }
}

TEST(SatellitePaths, RefusesWhatItCannotChart)
{
    for (int days : { 0, -1, 63 })
        EXPECT_THROW(ComputeSatellitePaths(2451544.5, days, ChartView::Direct), std::invalid_argument)
            << days;
    // The satellites' angles can be reduced up to 21 October 30805 in the
    // theory's time, which runs Delta T, a month there, ahead of UT: up to
    // 20 September 30805 UT.
    EXPECT_NO_THROW(ComputeSatellitePaths(StartOf(30805, 8, 20), 31, ChartView::Direct));
    try {
        ComputeSatellitePaths(StartOf(30805, 8, 22), 31, ChartView::Direct);
        ADD_FAILURE() << "a chart past the reduction's range";
    } catch (const DomainError& e) {
        EXPECT_EQ(e.quantity, Quantity::AngleReduction);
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
        const SatellitePaths paths
            = ComputeSatellitePaths(reference[next].jd, MaxPathDays, ChartView::Direct);
        const double end = reference[next].jd + MaxPathDays;
        for (; next < reference.size() && reference[next].jd <= end; ++next) {
            const double hours = (reference[next].jd - paths.startJulianDay) * 24;
            const std::size_t k = static_cast<std::size_t>(std::lround(hours / PathStepHours));
            ASSERT_EQ(paths.julianDays[k], reference[next].jd);
            for (int i = 0; i < 4; ++i)
                worst[i] = std::max(worst[i], std::fabs(paths.x[i][k] - reference[next].westX[i]));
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
// radius apart; the telescope view shows them the other way round.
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
        const SatellitePaths direct = ComputeSatellitePaths(jd, 1, ChartView::Direct);
        const SatellitePaths telescope = ComputeSatellitePaths(jd, 1, ChartView::Telescope);
        int pairs = 0;
        for (int a = 0; a < 4; ++a) {
            for (int b = a + 1; b < 4; ++b) {
                if (std::fabs(row->westX[a] - row->westX[b]) <= 0.3)
                    continue;
                ++pairs;
                // East on the left of the direct view: the smaller X, the
                // farther east.
                const bool aEastOfB = row->westX[a] < row->westX[b];
                EXPECT_EQ(direct.x[a][0] < direct.x[b][0], aEastOfB) << a + 1 << " and " << b + 1;
                EXPECT_EQ(telescope.x[a][0] > telescope.x[b][0], aEastOfB) << a + 1 << " and " << b + 1;
            }
        }
        EXPECT_GE(pairs, 4);
    }
}
