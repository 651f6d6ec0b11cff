// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The phenomena of Jupiter's satellites against a modern ephemeris: 41 spans
// of 62 days from 1990 to 2030, every transit, shadow, occultation and
// eclipse, start and end.
#include "SatellitePaths.h"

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
constexpr int KindCount = 4;
constexpr double MinutesPerDay = 1440.0;
// Edge times within these bounds at the 95th percentile, I to IV (minutes).
// Measured, the largest of the four kinds: 1.9, 5.3, 9.8 and 31 minutes
// (largest errors 2.3, 6.9, 19 and 60). The theory gives each satellite's
// offset across the equator from the declination alone, as though its orbit
// lay in Jupiter's equator: Europa's is tilted 0.47 degree to it, 0.08
// radius at its distance, and Callisto's offsets miss by up to 0.15 radius,
// which at the grazing passages of Callisto shifts an edge by up to an hour.
constexpr std::array<double, SatelliteCount> EdgeBound95 = { 2.5, 6, 11, 33 };
// Callisto's passages that the theory puts clear of the disc while the
// ephemeris has it cross the outline near its top or bottom (measured: 32
// passages, 65 edges, all lasting under 2 h 20 min), and those it puts over
// the disc with the ephemeris clear (one edge, an hour from the ephemeris's).
constexpr int CallistoMissingBound = 66;
constexpr int CallistoExtraBound = 2;
constexpr int Callisto = 3;
// A reference edge and one of Caelix's of the same satellite, kind and end
// are the same edge when this near: far less than the shortest time between
// two edges of one kind (an Io transit lasts over two hours).
constexpr double PairingMinutes = 60;

const char* const KindNames[KindCount] = { "transit", "shadow", "occultation", "eclipse" };

int KindIndex(const std::string& name)
{
    for (int k = 0; k < KindCount; ++k)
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
};

// The reference's edges, by the start of their span.
std::map<double, std::vector<Edge>> ReadReference(const std::string& name)
{
    const Proc::Testing::ReferenceTable table = Proc::Testing::ReadReferenceTable(name);
    std::map<double, std::vector<Edge>> spans;
    if (table.rows.empty())
        return spans;
    const std::size_t span = table.Column("span_start_jd_ut"), satellite = table.Column("satellite"),
                      kind = table.Column("phenomenon"), edge = table.Column("edge"),
                      jd = table.Column("jd_ut");
    for (const auto& row : table.rows)
        spans[std::stod(row[span])].push_back({ std::stod(row[jd]), std::stoi(row[satellite]) - 1,
            KindIndex(row[kind]), row[edge] == "start" });
    return spans;
}

double Percentile95(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(std::ceil(0.95 * values.size())) - 1];
}

} // namespace

TEST(SatellitePhenomenaAccuracy, FortyOneSpansFrom1990To2030)
{
    const std::string name = "jupiter_phenomena.csv";
    const std::map<double, std::vector<Edge>> reference = ReadReference(name);
    ASSERT_EQ(reference.size(), 41u) << Proc::Testing::MissingReference(name);

    // Minutes, Caelix less the reference, by satellite and kind.
    std::array<std::array<std::vector<double>, KindCount>, SatelliteCount> errors;
    std::array<int, SatelliteCount> missing {}, extra {};
    int atTheEnds = 0;
    for (const auto& span : reference) {
        const double start = span.first;
        const std::vector<Edge>& expected = span.second;
        const SatellitePaths paths = ComputeSatellitePaths(start, MaxPathDays);
        const double end = start + MaxPathDays;
        std::vector<Edge> found;
        for (const Phenomenon& p : paths.phenomena)
            found.push_back({ p.julianDay, p.satellite, static_cast<int>(p.kind), p.start });
        // An edge that one side places just inside the span and the other
        // just outside it is not counted as missing or extra.
        auto nearTheEnds = [&](const Edge& e) {
            return std::min(e.julianDay - start, end - e.julianDay) * MinutesPerDay
                < EdgeBound95[e.satellite];
        };
        std::vector<bool> used(found.size());
        for (const Edge& e : expected) {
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
                if (nearTheEnds(e)) {
                    ++atTheEnds;
                } else {
                    ++missing[e.satellite];
                    if (e.satellite != Callisto)
                        ADD_FAILURE() << "missing: satellite " << e.satellite + 1 << " " << KindNames[e.kind]
                                      << (e.start ? " start" : " end") << " at JD " << e.julianDay;
                }
                continue;
            }
            used[best] = true;
            errors[e.satellite][e.kind].push_back((found[best].julianDay - e.julianDay) * MinutesPerDay);
        }
        for (std::size_t f = 0; f < found.size(); ++f) {
            if (used[f])
                continue;
            if (nearTheEnds(found[f])) {
                ++atTheEnds;
            } else {
                ++extra[found[f].satellite];
                if (found[f].satellite != Callisto)
                    ADD_FAILURE() << "extra: satellite " << found[f].satellite + 1 << " "
                                  << KindNames[found[f].kind] << (found[f].start ? " start" : " end")
                                  << " at JD " << found[f].julianDay;
            }
        }
    }

    std::printf("edges against the ephemeris, minutes (95th percentile / largest / mean, count):\n");
    for (int i = 0; i < SatelliteCount; ++i) {
        std::vector<double> all;
        for (int k = 0; k < KindCount; ++k) {
            std::vector<double> sizes;
            double sum = 0;
            for (double e : errors[i][k]) {
                sizes.push_back(std::fabs(e));
                sum += e;
            }
            all.insert(all.end(), sizes.begin(), sizes.end());
            const double largest = sizes.empty() ? 0 : *std::max_element(sizes.begin(), sizes.end());
            std::printf("  %d %-11s %5.2f / %5.2f / %+5.2f (%zu)\n", i + 1, KindNames[k], Percentile95(sizes),
                largest, sizes.empty() ? 0 : sum / sizes.size(), sizes.size());
            EXPECT_LE(Percentile95(sizes), EdgeBound95[i]) << "satellite " << i + 1 << ", " << KindNames[k];
        }
        EXPECT_LE(Percentile95(all), EdgeBound95[i]) << "satellite " << i + 1;
    }
    std::printf("missing %d, %d, %d, %d; extra %d, %d, %d, %d; unpaired at the spans' ends %d\n", missing[0],
        missing[1], missing[2], missing[3], extra[0], extra[1], extra[2], extra[3], atTheEnds);
    EXPECT_LE(missing[Callisto], CallistoMissingBound);
    EXPECT_LE(extra[Callisto], CallistoExtraBound);
}
