// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The phenomena of Jupiter's satellites against JPL's ephemerides (through
// the Swiss Ephemeris, tests/data/galilean_phenomena.csv): every transit,
// shadow, occultation and eclipse, start and end, of 62-day spans over
// 1990-2030, of a seeded draw over 1900-2100 and around 1900 and 2100, the
// minute shown against the reference's minute.
#include "SatellitePaths.h"

#include "DeltaT.h"
#include "ReferenceData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace Almanac;

namespace {

constexpr int SatelliteCount = 4;
constexpr double MinutesPerDay = 1440.0;
// A reference edge and one of Caelix's of the same satellite, kind and end
// are the same edge when this near: far less than the shortest time between
// two edges of one kind (an Io transit lasts over two hours).
constexpr double PairingMinutes = 30;
// A passage shorter than this share of the satellite's longest of its kind
// only grazes the outline: there the edge moves fast with the smallest error
// across the outline.
constexpr double GrazingShare = 0.3;

const char* const KindNames[] = { "transit", "shadow", "occultation", "eclipse" };

int KindIndex(const std::string& name)
{
    for (int k = 0; k < 4; ++k)
        if (name == KindNames[k])
            return k;
    ADD_FAILURE() << "unknown phenomenon " << name;
    return 0;
}

struct Edge {
    double julianDay;
    int satellite;
    int kind;
    bool start;
    // The passage's length, minutes, when both its edges are in the span;
    // otherwise 0.
    double minutes = 0;
};

using Spans = std::map<double, std::vector<Edge>>;

// The passages' lengths: each start with the next end of its satellite and
// kind.
void MeasurePassages(std::vector<Edge>& edges)
{
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (!edges[i].start)
            continue;
        for (std::size_t j = i + 1; j < edges.size(); ++j) {
            if (edges[j].satellite == edges[i].satellite && edges[j].kind == edges[i].kind) {
                if (!edges[j].start) {
                    edges[i].minutes = edges[j].minutes
                        = (edges[j].julianDay - edges[i].julianDay) * MinutesPerDay;
                }
                break;
            }
        }
    }
}

// The reference's edges of one sample, by the start of their span: their
// instants in UT, or in dynamical time (where the reference's Delta T and
// Caelix's differ: before 1955 and after today).
Spans ReadSample(const std::string& sample, bool dynamical = false)
{
    const Proc::Testing::ReferenceTable table = Proc::Testing::ReadReferenceTable("galilean_phenomena.csv");
    Spans spans;
    if (table.rows.empty())
        return spans;
    const std::size_t which = table.Column("sample"), span = table.Column("span_start_jd_ut"),
                      satellite = table.Column("satellite"), kind = table.Column("phenomenon"),
                      edge = table.Column("edge"), jd = table.Column(dynamical ? "jd_tt" : "jd_ut");
    for (const auto& row : table.rows) {
        if (row[which] == sample)
            spans[std::stod(row[span])].push_back({ std::stod(row[jd]), std::stoi(row[satellite]) - 1,
                KindIndex(row[kind]), row[edge] == "start" });
    }
    for (auto& s : spans)
        MeasurePassages(s.second);
    return spans;
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(std::ceil(share * values.size())) - 1];
}

long long Minute(double julianDay)
{
    return std::llround(julianDay * MinutesPerDay);
}

struct Figures {
    // Per satellite: |Caelix - reference| of the paired edges, minutes; the
    // same outside grazing passages; the count whose shown minute is the
    // reference's.
    std::array<std::vector<double>, SatelliteCount> errors, ungrazed;
    std::array<int, SatelliteCount> sameMinute {};
    // Unpaired edges, and the longest passage among them, minutes.
    std::array<int, SatelliteCount> missing {}, extra {};
    double longestUnpaired = 0;
};

// Every span of the sample computed and paired with the reference, in UT
// or in dynamical time.
Figures Compare(const Spans& reference, bool dynamical = false)
{
    Figures figures;
    std::array<std::array<double, 4>, SatelliteCount> longest {};
    for (const auto& span : reference)
        for (const Edge& e : span.second)
            longest[e.satellite][e.kind] = std::max(longest[e.satellite][e.kind], e.minutes);
    for (const auto& span : reference) {
        const double start = span.first;
        const double end = start + MaxPathDays;
        const SatellitePaths paths = ComputeSatellitePaths(start, MaxPathDays);
        std::vector<Edge> found;
        for (const Phenomenon& p : paths.phenomena)
            if (p.kind <= PhenomenonKind::Eclipse)
                found.push_back({ dynamical ? Proc::DynamicalFromUniversal(p.julianDay) : p.julianDay,
                    p.satellite, static_cast<int>(p.kind), p.start });
        MeasurePassages(found);
        // An edge that one side places just inside the span and the other
        // just outside it is not counted as missing or extra.
        const double first = dynamical ? Proc::DynamicalFromUniversal(start) : start;
        const double last = dynamical ? Proc::DynamicalFromUniversal(end) : end;
        auto nearTheEnds = [&](const Edge& e) {
            return std::min(e.julianDay - first, last - e.julianDay) * MinutesPerDay < 5;
        };
        std::vector<bool> used(found.size());
        for (const Edge& e : span.second) {
            std::size_t best = found.size();
            double bestGap = PairingMinutes;
            for (std::size_t f = 0; f < found.size(); ++f) {
                const Edge& c = found[f];
                const double gap = std::fabs(c.julianDay - e.julianDay) * MinutesPerDay;
                if (!used[f] && c.satellite == e.satellite && c.kind == e.kind && c.start == e.start
                    && gap < bestGap) {
                    best = f;
                    bestGap = gap;
                }
            }
            if (best == found.size()) {
                if (!nearTheEnds(e)) {
                    ++figures.missing[e.satellite];
                    figures.longestUnpaired = std::max(figures.longestUnpaired, e.minutes);
                    std::printf("  missing: %d %s %s at JD %.5f (%.1f min)\n", e.satellite + 1,
                        KindNames[e.kind], e.start ? "start" : "end", e.julianDay, e.minutes);
                }
                continue;
            }
            used[best] = true;
            const int i = e.satellite;
            figures.errors[i].push_back(bestGap);
            if (e.minutes == 0 || e.minutes >= GrazingShare * longest[i][e.kind])
                figures.ungrazed[i].push_back(bestGap);
            if (Minute(found[best].julianDay) == Minute(e.julianDay))
                ++figures.sameMinute[i];
        }
        for (std::size_t f = 0; f < found.size(); ++f) {
            if (used[f] || nearTheEnds(found[f]))
                continue;
            ++figures.extra[found[f].satellite];
            figures.longestUnpaired = std::max(figures.longestUnpaired, found[f].minutes);
            std::printf("  extra: %d %s %s at JD %.5f (%.1f min)\n", found[f].satellite + 1,
                KindNames[found[f].kind], found[f].start ? "start" : "end", found[f].julianDay,
                found[f].minutes);
        }
    }
    const char* const names[] = { "Io", "Europa", "Ganymede", "Callisto" };
    std::printf(
        "edges against the reference, minutes: same minute / median / 95th / largest (outside grazing) "
        "/ count, missing, extra\n");
    for (int i = 0; i < SatelliteCount; ++i) {
        const std::vector<double>& e = figures.errors[i];
        std::printf("  %-8s %5.1f %% / %.3f / %.3f / %.2f (%.2f) / %zu, %d, %d\n", names[i],
            e.empty() ? 0 : 100.0 * figures.sameMinute[i] / e.size(), Percentile(e, 0.5), Percentile(e, 0.95),
            Percentile(e, 1), Percentile(figures.ungrazed[i], 1), e.size(), figures.missing[i],
            figures.extra[i]);
    }
    return figures;
}

double SameMinuteShare(const Figures& figures, int satellite)
{
    const std::size_t n = figures.errors[satellite].size();
    return n == 0 ? 0 : static_cast<double>(figures.sameMinute[satellite]) / n;
}

} // namespace

// Measured (README): the minute shown is JPL's for 99.6, 98.8, 98.6 and
// 96.7 % of the edges; 95th percentiles 0.020, 0.028, 0.042, 0.103 min;
// largest 0.04, 0.07, 0.08 and 0.15 min outside grazing passages (0.56 for
// Callisto's grazing ones); none missing, none extra. The corrections to the
// L1.2 theory are fitted to JPL's ephemerides at instants outside these
// spans; without them the theory shows JPL's minute for 94, 94, 76 and 70 %
// (it runs ahead of JPL's by 11 s for Ganymede and 17 s for Callisto on
// average over these years).
TEST(SatellitePhenomenaAccuracy, From1990To2030)
{
    const Spans reference = ReadSample("1990-2030");
    ASSERT_EQ(reference.size(), 43u) << Proc::Testing::MissingReference("galilean_phenomena.csv");
    const Figures figures = Compare(reference);
    const std::array<double, SatelliteCount> sameMinute = { 0.99, 0.98, 0.975, 0.955 };
    const std::array<double, SatelliteCount> p95 = { 0.03, 0.04, 0.055, 0.12 };
    const std::array<double, SatelliteCount> largest = { 0.06, 0.09, 0.1, 0.17 };
    for (int i = 0; i < SatelliteCount; ++i) {
        SCOPED_TRACE(testing::Message() << "satellite " << i + 1);
        EXPECT_GE(SameMinuteShare(figures, i), sameMinute[i]);
        EXPECT_LE(Percentile(figures.errors[i], 0.95), p95[i]);
        EXPECT_LE(Percentile(figures.ungrazed[i], 1), largest[i]);
        EXPECT_LE(Percentile(figures.errors[i], 1), 0.7);
        EXPECT_EQ(figures.missing[i], 0);
        EXPECT_EQ(figures.extra[i], 0);
    }
}

// The draw and the far spans in dynamical time, where Delta T (the
// reference's and Caelix's models part after today and before 1955) is no
// part of the theory's error. Measured: the draw's minute JPL's for 99.7,
// 98.6, 97.8 and 95.2 % of the edges, 95th percentiles 0.009, 0.050, 0.058
// and 0.126 min, largest 0.59 (a grazing Callisto passage; 0.18 outside
// them); another seed, 777, whose spans the fit also left out: 99.6, 98.5,
// 98.0 and 95.1 %, 95th percentiles 0.009, 0.042, 0.056 and 0.116 min, none
// missing or extra. Around 1900 and 2100: 0.015, 0.090 and 0.057 min (no
// Callisto phenomenon in those seasons).
TEST(SatellitePhenomenaAccuracy, SeededDrawFrom1900To2100)
{
    const Spans reference = ReadSample("draw", true);
    ASSERT_EQ(reference.size(), 60u) << Proc::Testing::MissingReference("galilean_phenomena.csv");
    const Figures figures = Compare(reference, true);
    const std::array<double, SatelliteCount> sameMinute = { 0.99, 0.975, 0.97, 0.94 };
    const std::array<double, SatelliteCount> p95 = { 0.015, 0.06, 0.07, 0.15 };
    for (int i = 0; i < SatelliteCount; ++i) {
        SCOPED_TRACE(testing::Message() << "satellite " << i + 1);
        EXPECT_GE(SameMinuteShare(figures, i), sameMinute[i]);
        EXPECT_LE(Percentile(figures.errors[i], 0.95), p95[i]);
        EXPECT_LE(Percentile(figures.errors[i], 1), 0.7);
        EXPECT_EQ(figures.missing[i], 0);
        EXPECT_EQ(figures.extra[i], 0);
    }
}

TEST(SatellitePhenomenaAccuracy, Around1900And2100)
{
    const Spans reference = ReadSample("edges", true);
    ASSERT_EQ(reference.size(), 4u) << Proc::Testing::MissingReference("galilean_phenomena.csv");
    const Figures figures = Compare(reference, true);
    for (int i = 0; i < SatelliteCount; ++i) {
        SCOPED_TRACE(testing::Message() << "satellite " << i + 1);
        EXPECT_LE(Percentile(figures.errors[i], 0.95), 0.11);
        EXPECT_EQ(figures.missing[i] + figures.extra[i], 0);
    }
}

// The mutual phenomena of the 2026-2027 season (1 June 2026 to 1 January
// 2028) against JPL's (tests/data/galilean_mutual_2026_2027.csv): every one
// of depth 10 % or more listed, none listed that JPL has not (Caelix lists
// them from 5 %). Measured: the maxima within 0.02 min of JPL's at the
// median, 0.06 at the 95th percentile, 0.16 at most (without the fitted
// corrections 0.08, 0.69 and 1.75 min: the theory's Ganymede lies some
// 150 km from JPL's).
TEST(SatellitePhenomenaAccuracy, MutualPhenomenaOf2026And2027)
{
    const std::string name = "galilean_mutual_2026_2027.csv";
    const Proc::Testing::ReferenceTable table = Proc::Testing::ReadReferenceTable(name);
    ASSERT_GT(table.rows.size(), 300u) << Proc::Testing::MissingReference(name);
    struct Event {
        bool occultation;
        int active, passive;
        double maximum, depth;
    };
    std::vector<Event> reference;
    const std::size_t kind = table.Column("kind"), active = table.Column("active"),
                      passive = table.Column("passive"), maximum = table.Column("maximum_jd_ut"),
                      depth = table.Column("depth");
    for (const auto& row : table.rows)
        reference.push_back({ row[kind] == "occultation", std::stoi(row[active]) - 1,
            std::stoi(row[passive]) - 1, std::stod(row[maximum]), std::stod(row[depth]) });
    // Spans of 62 days every 60 days from 1 June 2026, so that an event cut
    // by one span's end lies whole in the next.
    std::vector<Event> found;
    for (double start = 2461192.5; start < 2461406.5 + 365; start += 60) {
        const SatellitePaths paths = ComputeSatellitePaths(start, MaxPathDays);
        for (const ListedPhenomenon& p : paths.phenomena) {
            if (!p.maximum)
                continue;
            const Event e { p.kind == PhenomenonKind::MutualOccultation, p.satellite, p.other, p.julianDay,
                p.depth };
            const bool again = std::any_of(found.begin(), found.end(), [&](const Event& f) {
                return f.occultation == e.occultation && f.active == e.active && f.passive == e.passive
                    && std::fabs(f.maximum - e.maximum) < 1e-6;
            });
            if (!again && e.maximum < 2461406.5 + 365)
                found.push_back(e);
        }
    }
    auto pair = [](const std::vector<Event>& among, const Event& e) -> const Event* {
        for (const Event& c : among)
            if (c.occultation == e.occultation && c.active == e.active && c.passive == e.passive
                && std::fabs(c.maximum - e.maximum) * MinutesPerDay < 30)
                return &c;
        return nullptr;
    };
    double worst = 0;
    int deep = 0;
    std::vector<double> offs;
    for (const Event& e : reference) {
        if (e.depth < 0.10)
            continue;
        ++deep;
        const Event* f = pair(found, e);
        ASSERT_NE(f, nullptr) << (e.occultation ? "occultation" : "eclipse") << " of " << e.passive + 1
                              << " by " << e.active + 1 << " at JD " << e.maximum << " missing";
        const double off = std::fabs(f->maximum - e.maximum) * MinutesPerDay;
        worst = std::max(worst, off);
        offs.push_back(off);
        if (off > 1)
            std::printf("  maximum %.2f min off: %s of %d by %d at JD %.5f, depth %.2f\n", off,
                e.occultation ? "occultation" : "eclipse", e.passive + 1, e.active + 1, e.maximum, e.depth);
    }
    for (const Event& f : found)
        EXPECT_NE(pair(reference, f), nullptr)
            << "extra: " << (f.occultation ? "occultation" : "eclipse") << " of " << f.passive + 1 << " by "
            << f.active + 1 << " at JD " << f.maximum;
    std::printf(
        "mutual phenomena: %d of depth 10 %% or more, %zu listed; maxima: median %.2f, 95th percentile "
        "%.2f, largest %.2f min\n",
        deep, found.size(), Percentile(offs, 0.5), Percentile(offs, 0.95), worst);
    EXPECT_LE(Percentile(offs, 0.95), 0.07);
    EXPECT_LE(worst, 0.25);
}
