// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The satellites' mutual occultations and eclipses found from sampled places:
// from the places of a modern ephemeris every half hour over four days of the
// 2026-2027 season, against the same ephemeris's list of the season, and on
// hand-made geometries.
#include "MutualPhenomena.h"

#include "DeltaT.h"
#include "GalileanApparent.h"
#include "ReferenceData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace Almanac;

namespace {

constexpr double SecondsPerDay = 86400.0;

// The reference's mutual phenomena.
std::vector<MutualPhenomenon> ReadMutual(const std::string& name)
{
    const Proc::Testing::ReferenceTable table = Proc::Testing::ReadReferenceTable(name);
    std::vector<MutualPhenomenon> events;
    if (table.rows.empty())
        return events;
    const std::size_t kind = table.Column("kind"), active = table.Column("active"),
                      passive = table.Column("passive"), start = table.Column("start_jd_ut"),
                      maximum = table.Column("maximum_jd_ut"), end = table.Column("end_jd_ut"),
                      depth = table.Column("depth"), impact = table.Column("impact");
    for (const auto& row : table.rows)
        events.push_back({ row[kind] == "eclipse" ? MutualKind::Eclipse : MutualKind::Occultation,
            std::stoi(row[active]) - 1, std::stoi(row[passive]) - 1, std::stod(row[start]),
            std::stod(row[maximum]), std::stod(row[end]), std::stod(row[depth]), std::stod(row[impact]) });
    return events;
}

// The ephemeris's places every half hour, as the finder takes them.
MutualSamples ReadSamples(const std::string& name)
{
    const Proc::Testing::ReferenceTable table = Proc::Testing::ReadReferenceTable(name);
    MutualSamples samples;
    if (table.rows.size() < 2)
        return samples;
    const std::size_t jd = table.Column("jd_ut"), earth = table.Column("earth_distance"),
                      sun = table.Column("sun_distance"), ev = table.Column("earth_vx"),
                      sv = table.Column("sun_vx"), e1 = table.Column("earth_x1"), s1 = table.Column("sun_x1");
    const auto vector = [](const std::vector<std::string>& row, std::size_t c) {
        return Vector3 { std::stod(row[c]), std::stod(row[c + 1]), std::stod(row[c + 2]) };
    };
    samples.startJulianDay = std::stod(table.rows[0][jd]);
    // The step from the whole span: the instants are written to a tenth of a
    // second.
    samples.stepDays = (std::stod(table.rows.back()[jd]) - samples.startJulianDay)
        / static_cast<double>(table.rows.size() - 1);
    for (const auto& row : table.rows) {
        ViewedSatellites fromEarth {}, fromSun {};
        fromEarth.distance = std::stod(row[earth]);
        fromSun.distance = std::stod(row[sun]);
        fromEarth.motion = vector(row, ev);
        fromSun.motion = vector(row, sv);
        for (std::size_t i = 0; i < 4; ++i) {
            fromEarth.place[i] = vector(row, e1 + 3 * i);
            fromSun.place[i] = vector(row, s1 + 3 * i);
        }
        samples.fromEarth.push_back(fromEarth);
        samples.fromSun.push_back(fromSun);
    }
    return samples;
}

const char* KindName(MutualKind kind)
{
    return kind == MutualKind::Eclipse ? "eclipse" : "occultation";
}

} // namespace

// From the ephemeris's own places, the finder gives the ephemeris's list: the
// same events, their instants within a second (measured: 0.2 s; the sampling,
// the interpolation and the active satellite read at another time cost that
// much) and their depths within a thousandth (measured: 0.0001).
TEST(MutualPhenomena, FromTheEphemerisPlacesTheEphemerisList)
{
    const std::string listName = "galilean_mutual_2026_2027.csv", samplesName = "galilean_mutual_samples.csv";
    const std::vector<MutualPhenomenon> reference = ReadMutual(listName);
    ASSERT_FALSE(reference.empty()) << Proc::Testing::MissingReference(listName);
    const MutualSamples samples = ReadSamples(samplesName);
    ASSERT_GT(samples.fromEarth.size(), 100u) << Proc::Testing::MissingReference(samplesName);
    const double first = samples.startJulianDay;
    const double last = first + samples.stepDays * static_cast<double>(samples.fromEarth.size() - 1);

    std::vector<MutualPhenomenon> expected;
    for (const MutualPhenomenon& e : reference)
        if (e.start > first && e.end < last)
            expected.push_back(e);
    ASSERT_GE(expected.size(), 10u);
    bool bothKinds[2] = {};
    for (const MutualPhenomenon& e : expected)
        bothKinds[e.kind == MutualKind::Eclipse] = true;
    ASSERT_TRUE(bothKinds[0] && bothKinds[1]);

    const std::vector<MutualPhenomenon> found = FindMutualPhenomena(samples);
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
        const MutualPhenomenon &f = found[k], &e = expected[k];
        SCOPED_TRACE(std::string(KindName(e.kind)) + " of " + std::to_string(e.passive + 1) + " by "
            + std::to_string(e.active + 1) + " at JD " + std::to_string(e.maximum));
        EXPECT_EQ(f.kind, e.kind);
        EXPECT_EQ(f.active, e.active);
        EXPECT_EQ(f.passive, e.passive);
        EXPECT_NEAR(f.maximum, e.maximum, 1 / SecondsPerDay);
        EXPECT_NEAR(f.start, e.start, 1 / SecondsPerDay);
        EXPECT_NEAR(f.end, e.end, 1 / SecondsPerDay);
        EXPECT_NEAR(f.depth, e.depth, 0.001);
        EXPECT_NEAR(f.impact, e.impact, 0.001);
    }
}

// The program's own places (the L1.2 theory with VSOP87's planets, sampled
// every hour) over the season, against the ephemeris's list: every
// phenomenon hiding a tenth of the light or more found, and none of that
// depth the ephemeris lacks; their maxima within a minute but for a few
// slow ones. Measured: 199 such phenomena, maxima 4.8 s from the
// ephemeris's at the median, 42 s at the 95th percentile; four beyond a
// minute (62 to 105 s), all occultations of Ganymede by Io or Europa lasting
// half an hour to more than an hour, the pair drifting past each other at 2
// to 5 km/s while the theory's Ganymede stands 100 to 200 km from the
// ephemeris's.
TEST(MutualPhenomena, TheSeasonFromTheTheory)
{
    const std::string name = "galilean_mutual_2026_2027.csv";
    const std::vector<MutualPhenomenon> reference = ReadMutual(name);
    ASSERT_FALSE(reference.empty()) << Proc::Testing::MissingReference(name);
    const double first = 2461192.5, last = 2461406.5 + 365; // 2026-06-01 .. 2028-01-01, 0 h UT
    const double step = 1.0 / 24;
    const GalileanSceneSpan span(Proc::DynamicalFromUniversal(first), Proc::DynamicalFromUniversal(last));
    MutualSampler sampler(first, step);
    const int count = static_cast<int>(std::lround((last - first) / step));
    for (int k = 0; k <= count; ++k)
        sampler.Add(span.SceneAt(Proc::DynamicalFromUniversal(first + k * step)));
    const std::vector<MutualPhenomenon> found = FindMutualPhenomena(sampler.Samples());

    constexpr double Deep = 0.1;
    constexpr double Minute = 60 / SecondsPerDay;
    const auto same = [](const MutualPhenomenon& a, const MutualPhenomenon& b) {
        return a.kind == b.kind && a.active == b.active && a.passive == b.passive
            && std::fabs(a.maximum - b.maximum) < 10 * Minute;
    };
    std::vector<double> gaps; // seconds, at the maxima
    double depthGap = 0;
    int deep = 0;
    for (const MutualPhenomenon& e : reference) {
        if (e.depth < Deep)
            continue;
        ++deep;
        const auto f = std::find_if(found.begin(), found.end(), [&](const auto& c) { return same(c, e); });
        if (f == found.end()) {
            ADD_FAILURE() << "missing: " << KindName(e.kind) << " of " << e.passive + 1 << " by "
                          << e.active + 1 << " at JD " << e.maximum;
            continue;
        }
        gaps.push_back(std::fabs(f->maximum - e.maximum) * SecondsPerDay);
        depthGap = std::max(depthGap, std::fabs(f->depth - e.depth));
        EXPECT_LT(std::fabs(f->maximum - e.maximum), 2 * Minute)
            << KindName(e.kind) << " at JD " << e.maximum;
    }
    for (const MutualPhenomenon& f : found)
        if (f.depth >= Deep
            && std::none_of(reference.begin(), reference.end(), [&](const auto& e) { return same(f, e); }))
            ADD_FAILURE() << "extra: " << KindName(f.kind) << " of " << f.passive + 1 << " by "
                          << f.active + 1 << " at JD " << f.maximum;
    EXPECT_GT(deep, 150);
    std::sort(gaps.begin(), gaps.end());
    const auto withinAMinute = std::lower_bound(gaps.begin(), gaps.end(), 60.0) - gaps.begin();
    EXPECT_GE(static_cast<double>(withinAMinute), 0.95 * static_cast<double>(gaps.size()));
    if (!gaps.empty())
        std::printf("mutual phenomena of depth >= 10%%: %d; maxima against the ephemeris, s: median %.1f, "
                    "95th percentile %.1f, largest %.1f; depths within %.4f; %zu found in all, %zu listed\n",
            deep, gaps[gaps.size() / 2],
            gaps[static_cast<std::size_t>(0.95 * static_cast<double>(gaps.size()))], gaps.back(), depthGap,
            found.size(), reference.size());
}

const double IoRadius = SatelliteRadiusKm[0] / JupiterRadiusKm;
const double EuropaRadius = SatelliteRadiusKm[1] / JupiterRadiusKm;
constexpr double Start = 2461400.5;

// Two days of half-hourly samples, the viewers far enough for the
// perspective to vanish: Io where `io` places it (seen from the Earth, in
// front of Europa, which stays at the centre), Ganymede and Callisto far off;
// seen from the Sun the four stand apart, clear of each other's shadows.
template <class F> MutualSamples SamplesOf(F io)
{
    MutualSamples samples;
    samples.startJulianDay = Start;
    samples.stepDays = 0.5 / 24;
    for (int k = 0; k <= 96; ++k) {
        const double hours = 0.5 * k;
        ViewedSatellites earth {}, sun {};
        earth.distance = 1e9;
        sun.distance = 1e9;
        earth.place = { io(hours), Vector3 { 0.0, 0.0, -5.0 }, Vector3 { -15.0, 0.0, 0.0 },
            Vector3 { 25.0, 0.0, 0.0 } };
        for (std::size_t i = 0; i < 4; ++i)
            sun.place[i] = { earth.place[i].x, 3.0 * static_cast<double>(i), earth.place[i].z };
        samples.fromEarth.push_back(earth);
        samples.fromSun.push_back(sun);
    }
    return samples;
}

// Io crossing Europa on a straight line: contacts and maximum where the
// geometry puts them, the nearer one the active one, and a pass under way at
// the first sample or too wide left out.
TEST(MutualPhenomena, StraightPassesSeenFromTheEarth)
{
    struct Case {
        double miss; // the least separation, equatorial radii
        double hour; // of the least separation, after the first sample
        bool listed;
    };
    const double reach = IoRadius + EuropaRadius;
    const Case cases[] = {
        { 0.0, 10.0, true }, // central: Io, larger, hides Europa whole
        { 0.5 * reach, 20.0, true }, { 1.02 * reach, 20.0, false }, // clear
        { 0.0, 0.05, false }, // under way at the first sample
    };
    const double speed = 0.3; // radii an hour, Io relative to Europa
    for (const Case& c : cases) {
        SCOPED_TRACE("miss " + std::to_string(c.miss) + " at hour " + std::to_string(c.hour));
        const std::vector<MutualPhenomenon> found = FindMutualPhenomena(SamplesOf([&](double hours) {
            return Vector3 { speed * (hours - c.hour), c.miss, 5.0 };
        }));
        ASSERT_EQ(found.size(), c.listed ? 1u : 0u);
        if (!c.listed)
            continue;
        const MutualPhenomenon& m = found[0];
        EXPECT_EQ(m.kind, MutualKind::Occultation);
        EXPECT_EQ(m.active, 0);
        EXPECT_EQ(m.passive, 1);
        const double half = std::sqrt(reach * reach - c.miss * c.miss) / speed; // hours
        const double maximum = Start + c.hour / 24;
        EXPECT_NEAR(m.maximum, maximum, 1 / SecondsPerDay);
        EXPECT_NEAR(m.start, maximum - half / 24, 1 / SecondsPerDay);
        EXPECT_NEAR(m.end, maximum + half / 24, 1 / SecondsPerDay);
        EXPECT_NEAR(m.impact, c.miss / reach, 0.002);
        if (c.miss == 0)
            EXPECT_DOUBLE_EQ(m.depth, 1.0);
        else
            EXPECT_GT(m.depth, 0.3);
    }
}

// Io slowing, turning back and passing Europa again three hours later, as
// two satellites moving nearly together do (Io and Europa on 7 June 2026):
// two occultations, each with its own contacts.
TEST(MutualPhenomena, TwoApproachesInOnePass)
{
    // x = c ((t - 12)^2 - 9): over Europa's centre at 9 h and 15 h, 0.06
    // radius away between (the discs clear by 0.013 radius).
    const double c = 0.06 / 9, reach = IoRadius + EuropaRadius;
    const std::vector<MutualPhenomenon> found = FindMutualPhenomena(SamplesOf([&](double hours) {
        return Vector3 { c * ((hours - 12) * (hours - 12) - 9), 0.0, 5.0 };
    }));
    ASSERT_EQ(found.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        const double hour = k == 0 ? 9.0 : 15.0;
        // |x| = reach at (t - 12)^2 = 9 -+ reach / c.
        const double inner = std::sqrt(9 - reach / c), outer = std::sqrt(9 + reach / c);
        EXPECT_NEAR(found[k].maximum, Start + hour / 24, 1 / SecondsPerDay);
        EXPECT_NEAR(found[k].start, Start + (k == 0 ? 12 - outer : 12 + inner) / 24, 1 / SecondsPerDay);
        EXPECT_NEAR(found[k].end, Start + (k == 0 ? 12 - inner : 12 + outer) / 24, 1 / SecondsPerDay);
    }
}

// The places seen from a viewer, from vectors in another frame: Z toward
// the viewer, X along the frame's equator, Y toward its north, radii.
TEST(MutualPhenomena, PlacesFromVectors)
{
    constexpr double AuKm = 149597870.7;
    const double radius = JupiterRadiusKm / AuKm;
    // Jupiter 5 au away along the frame's X: the places' Z is the frame's
    // -X, their X (the pole x Z) its -Y, their Y its Z.
    const Vector3 jupiter { 5.0, 0.0, 0.0 };
    const std::array<Vector3, 4> satellites
        = { jupiter + Vector3 { 0.0, 3.0, 0.0 } * radius, jupiter + Vector3 { 0.0, 0.0, 4.0 } * radius,
              jupiter + Vector3 { -2.0, 0.0, 0.0 } * radius, jupiter + Vector3 { 1.0, 1.0, 1.0 } * radius };
    const ViewedSatellites v = ViewedFrom(jupiter, satellites, Vector3 { 0.0, 0.0, 2.0 } * radius);
    EXPECT_NEAR(v.distance, 5.0 / radius, 1e-6);
    const Vector3 expected[4]
        = { { -3.0, 0.0, 0.0 }, { 0.0, 4.0, 0.0 }, { 0.0, 0.0, 2.0 }, { -1.0, 1.0, -1.0 } };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(v.place[i].x, expected[i].x, 1e-9);
        EXPECT_NEAR(v.place[i].y, expected[i].y, 1e-9);
        EXPECT_NEAR(v.place[i].z, expected[i].z, 1e-9);
    }
    EXPECT_NEAR(v.motion.y, 2.0, 1e-9);
}

TEST(MutualPhenomena, TooFewSamplesFindNothing)
{
    MutualSamples samples;
    samples.stepDays = 0.5 / 24;
    EXPECT_TRUE(FindMutualPhenomena(samples).empty());
    samples.fromEarth.resize(3);
    samples.fromSun.resize(3);
    EXPECT_TRUE(FindMutualPhenomena(samples).empty());
}
