// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The satellites' jovicentric places from the L1.2 theory and its fitted
// corrections against JPL's ephemerides (tests/data/galilean_positions.csv,
// instants within the spans the phenomena are compared over, which the fit
// left out), in each satellite's own directions: along its motion, where an
// error moves every phenomenon's time, and across its orbit's plane, where
// it moves the satellite north or south of the disc.
#include "GalileanL12.h"

#include "ReferenceData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

using namespace Almanac;

namespace {

constexpr double KilometresPerAu = 149597870.7;
constexpr double SecondsPerDay = 86400.0;

Vector3 Cross(const Vector3& a, const Vector3& b)
{
    return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
}

struct Misses {
    // Root mean squares and the largest, km; along the motion in seconds of
    // it too.
    std::array<double, 4> alongRms {}, alongLargest {}, secondsRms {}, normalRms {}, normalLargest {};
    std::array<int, 4> count {};
};

// JPL's places against the theory's, with or without the corrections.
Misses Measure(const Proc::Testing::ReferenceTable& table, bool fitted)
{
    const std::size_t jd = table.Column("jd_tt"), satellite = table.Column("satellite"),
                      x = table.Column("x_km"), y = table.Column("y_km"), z = table.Column("z_km");
    Misses m;
    for (const auto& row : table.rows) {
        const int s = std::stoi(row[satellite]) - 1;
        const double t = std::stod(row[jd]);
        const SatelliteState state = L12StateOf(s, fitted ? L12ElementsAt(s, t) : L12TheoryElementsAt(s, t));
        const Vector3 reference { std::stod(row[x]), std::stod(row[y]), std::stod(row[z]) };
        const Vector3 d = reference - state.position * KilometresPerAu;
        const Vector3 r = state.position * (1 / Norm(state.position));
        const Vector3 pole = Cross(state.position, state.velocity);
        const Vector3 n = pole * (1 / Norm(pole));
        const Vector3 along = Cross(n, r);
        const double a = Dot(d, along), across = Dot(d, n);
        const double speed = Dot(state.velocity, along) * KilometresPerAu / SecondsPerDay;
        m.alongRms[s] += a * a;
        m.secondsRms[s] += (a / speed) * (a / speed);
        m.normalRms[s] += across * across;
        m.alongLargest[s] = std::max(m.alongLargest[s], std::fabs(a));
        m.normalLargest[s] = std::max(m.normalLargest[s], std::fabs(across));
        ++m.count[s];
    }
    for (int s = 0; s < 4; ++s) {
        m.alongRms[s] = std::sqrt(m.alongRms[s] / m.count[s]);
        m.secondsRms[s] = std::sqrt(m.secondsRms[s] / m.count[s]);
        m.normalRms[s] = std::sqrt(m.normalRms[s] / m.count[s]);
        std::printf(
            "  %d %s: along %.1f km rms (%.2f s), largest %.1f km; across %.1f km rms, largest %.1f km\n",
            s + 1, fitted ? "fitted" : "theory", m.alongRms[s], m.secondsRms[s], m.alongLargest[s],
            m.normalRms[s], m.normalLargest[s]);
    }
    return m;
}

} // namespace

// Measured, fitted (the theory alone): along the motion 2.0, 8.2, 10.1 and
// 23.4 km rms, or 0.12, 0.60, 0.92 and 2.86 s of the satellite's motion
// (191, 93, 129 and 148 km), largest 8, 32, 36 and 74 km; across the orbit's
// plane 12, 26, 13 and 11 km rms (35, 58, 96 and 70 km).
TEST(GalileanL12, FittedPlacesAgainstJpl)
{
    const std::string name = "galilean_positions.csv";
    const Proc::Testing::ReferenceTable table = Proc::Testing::ReadReferenceTable(name);
    ASSERT_EQ(table.rows.size(), 2060u) << Proc::Testing::MissingReference(name);
    const Misses theory = Measure(table, false), fitted = Measure(table, true);
    const std::array<double, 4> alongRms = { 2.5, 10, 12, 27 }, seconds = { 0.15, 0.7, 1.1, 3.2 },
                                alongLargest = { 10, 38, 42, 85 }, normalRms = { 14, 30, 16, 13 };
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(testing::Message() << "satellite " << s + 1);
        EXPECT_EQ(fitted.count[s], 515);
        EXPECT_LE(fitted.alongRms[s], alongRms[s]);
        EXPECT_LE(fitted.secondsRms[s], seconds[s]);
        EXPECT_LE(fitted.alongLargest[s], alongLargest[s]);
        EXPECT_LE(fitted.normalRms[s], normalRms[s]);
        EXPECT_GE(theory.alongRms[s], 5 * fitted.alongRms[s]);
    }
}

// The corrections stay small over the theory's whole range (measured 567,
// 384, 342 and 394 km at most: Io's theory drifts against JPL's by some
// 0.24 s a year, 27 s by 1880), and beyond 1880-2120 the longitude's
// polynomial keeps its end values, passing through those dates unbroken.
TEST(GalileanL12, CorrectionsStaySmallAndHeldBeyondTheirYears)
{
    std::array<double, 4> largest {};
    for (double t = L12FirstJulianDay() + 1; t < L12LastJulianDay() - 1; t += 97.3) {
        for (int s = 0; s < 4; ++s) {
            const Vector3 d = L12StateAt(s, t).position - L12StateOf(s, L12TheoryElementsAt(s, t)).position;
            largest[s] = std::max(largest[s], Norm(d) * KilometresPerAu);
        }
    }
    std::printf("largest correction over the theory's years: %.0f, %.0f, %.0f, %.0f km\n", largest[0],
        largest[1], largest[2], largest[3]);
    const std::array<double, 4> bound = { 600, 420, 380, 430 };
    for (int s = 0; s < 4; ++s)
        EXPECT_LE(largest[s], bound[s]) << "satellite " << s + 1;
    // The longitude's correction, radians.
    auto correction = [](int s, double t) {
        return std::remainder(
            L12ElementsAt(s, t).longitude - L12TheoryElementsAt(s, t).longitude, 2 * std::numbers::pi);
    };
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(testing::Message() << "satellite " << s + 1);
        // Through 1 January 1880 and 2120 (TT), two minutes: what the
        // periodic terms move in them (Callisto's fastest, of 83 km, by
        // 2e-7 at most).
        for (double end : { 2407715.5, 2495373.5 })
            EXPECT_LE(std::fabs(correction(s, end + 1.0 / 1440) - correction(s, end - 1.0 / 1440)), 3e-7);
    }
    // Held: Io's cubic, which moves the longitude by some 1e-5 a year
    // within its years, leaves two instants 30 years apart beyond them with
    // only the periodic terms between them.
    EXPECT_LE(
        std::fabs(correction(0, 2407715.5 - 365.25 * 40) - correction(0, 2407715.5 - 365.25 * 10)), 1e-4);
    EXPECT_LE(
        std::fabs(correction(0, 2495373.5 + 365.25 * 40) - correction(0, 2495373.5 + 365.25 * 10)), 1e-4);
}

// The elements interpolated over a span carry the corrections as the
// series evaluated at the instant do (measured 0.55 km at most).
TEST(GalileanL12, SpanCarriesTheCorrections)
{
    for (double first : { 2447893.0, 2461406.5, 2488070.0 }) {
        const L12Span span(first, first + 62);
        double worst = 0;
        for (double t = first; t <= first + 62; t += 0.37)
            for (int s = 0; s < 4; ++s)
                worst = std::max(
                    worst, Norm(span.StateAt(s, t).position - L12StateAt(s, t).position) * KilometresPerAu);
        EXPECT_LE(worst, 0.6) << "span from JD " << first;
    }
}
