// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The observer's sky against a modern ephemeris (JPL's DE431 through the
// Swiss Ephemeris, tests/data/make_observer_sky.c): the Sun's and Jupiter's
// apparent altitudes, the visibility of the satellites' phenomena, and the
// moonrises and moonsets at places from 60 deg S to 78 deg N.
#include "MoonRiseSet.h"
#include "ObserverSky.h"
#include "PhenomenonVisibility.h"
#include "ReferenceData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace Proc::Testing;

namespace {

constexpr double MinutesPerDay = 1440.0;

// Measured: the apparent altitudes within 0.0025 deg (Sun) and 0.0026 deg
// (Jupiter) over 1800-2100; moonrise and moonset within 0.015 min up to
// 30 deg of latitude (95th percentile 0.009), 0.021 min from 30 to 60 deg
// (0.011), 0.088 min at 65 to 78 deg (0.024). The bounds sit a little above,
// far inside what an observer asks (1 min, 0.5 for 95 %, 0.05 deg).
constexpr double AltitudeBound = 0.005; // degrees
constexpr double RiseSetBound = 0.05; // minutes, |latitude| <= 60 deg
constexpr double RiseSetPercentileBound = 0.025; // minutes, 95th percentile
constexpr double PolarRiseSetBound = 0.2; // minutes, beyond 60 deg

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

TEST(ObserverSkyAccuracy, AltitudesOfTheSunAndJupiter)
{
    const ReferenceTable table = ReadReferenceTable("sky_altitudes.csv");
    ASSERT_FALSE(table.rows.empty()) << MissingReference("sky_altitudes.csv");
    const std::size_t jd = table.Column("jd_ut"), lat = table.Column("latitude"),
                      lon = table.Column("longitude"), sun = table.Column("sun_apparent"),
                      jupiter = table.Column("jupiter_apparent");
    double sunWorst = 0.0, jupiterWorst = 0.0;
    for (const auto& row : table.rows) {
        const Almanac::ObserverPlace place { std::stod(row[lat]), std::stod(row[lon]) };
        const double t = std::stod(row[jd]);
        sunWorst = std::max(sunWorst, std::fabs(Almanac::SunAltitude(t, place) - std::stod(row[sun])));
        jupiterWorst
            = std::max(jupiterWorst, std::fabs(Almanac::JupiterAltitude(t, place) - std::stod(row[jupiter])));
    }
    std::printf("altitudes, %zu instants 1800-2100: Sun within %.4f deg, Jupiter within %.4f deg\n",
        table.rows.size(), sunWorst, jupiterWorst);
    EXPECT_LE(sunWorst, AltitudeBound);
    EXPECT_LE(jupiterWorst, AltitudeBound);
}

TEST(ObserverSkyAccuracy, VisibilityOfThePhenomena)
{
    const ReferenceTable table = ReadReferenceTable("phenomena_sky.csv");
    ASSERT_FALSE(table.rows.empty()) << MissingReference("phenomena_sky.csv");
    const std::size_t jd = table.Column("jd_ut"), lat = table.Column("latitude"),
                      lon = table.Column("longitude");
    const std::size_t sun[3] = { table.Column("sun_before"), table.Column("sun"), table.Column("sun_after") };
    const std::size_t jupiter[3]
        = { table.Column("jupiter_before"), table.Column("jupiter"), table.Column("jupiter_after") };
    int disagreements = 0, nearThreshold = 0, visible = 0;
    for (const auto& row : table.rows) {
        const Almanac::ObserverPlace place { std::stod(row[lat]), std::stod(row[lon]) };
        Almanac::Visibility reference[3];
        for (int k = 0; k < 3; ++k)
            reference[k] = Almanac::VisibilityOf(std::stod(row[jupiter[k]]), std::stod(row[sun[k]]));
        const Almanac::Visibility ours = Almanac::SkyAt(std::stod(row[jd]), place).visibility;
        visible += reference[1] == Almanac::Visibility::Visible;
        if (ours == reference[1])
            continue;
        // Within two minutes of a threshold the reference itself changes.
        if (reference[0] != reference[1] || reference[2] != reference[1])
            ++nearThreshold;
        else
            ++disagreements;
    }
    std::printf(
        "visibility, %zu phenomena and places (%d visible): %d different within 2 min of a threshold, "
        "%d elsewhere\n",
        table.rows.size(), visible, nearThreshold, disagreements);
    EXPECT_EQ(disagreements, 0);
}

// Every moonrise and moonset of the reference against the day's rise or set
// computed over the UT days of the same span.
TEST(ObserverSkyAccuracy, MoonriseAndMoonset)
{
    const ReferenceTable table = ReadReferenceTable("moon_rise_set.csv");
    ASSERT_FALSE(table.rows.empty()) << MissingReference("moon_rise_set.csv");
    const std::size_t lat = table.Column("latitude"), lon = table.Column("longitude"),
                      event = table.Column("event"), jd = table.Column("jd_ut");
    // The reference's events by place, each span of 120 days from its first day.
    std::map<std::pair<double, double>, std::vector<std::pair<bool, double>>> byPlace;
    for (const auto& row : table.rows)
        byPlace[{ std::stod(row[lat]), std::stod(row[lon]) }].push_back(
            { row[event] == "rise", std::stod(row[jd]) });
    const double spanStarts[] = { 2447892.5, 2461041.5, 2469807.5 };
    constexpr int SpanDays = 120;

    std::vector<double> errorsTo30, errorsTo60, errorsBeyond;
    int missedTo60 = 0, missedBeyond = 0, extraTo60 = 0, secondOfTheDay = 0;
    for (const auto& [where, events] : byPlace) {
        const Almanac::ObserverPlace place { where.first, where.second };
        for (const double start : spanStarts) {
            std::vector<double> bounds;
            for (int d = 0; d <= SpanDays; ++d)
                bounds.push_back(start + d);
            const std::vector<Almanac::MoonRiseSet> days = Almanac::MoonRiseSetOfDays(bounds, place);
            int ours = 0, theirs = 0;
            for (const Almanac::MoonRiseSet& day : days)
                ours += day.rise.has_value() + day.set.has_value();
            // The day of the last rise and of the last set seen: a day gives
            // its first rise and its first set only.
            std::optional<std::size_t> lastDay[2];
            for (const auto& [rise, t] : events) {
                if (t < start || t >= start + SpanDays)
                    continue;
                ++theirs;
                const auto index = static_cast<std::size_t>(std::floor(t - start));
                if (lastDay[rise] == index) {
                    ++secondOfTheDay;
                    continue;
                }
                lastDay[rise] = index;
                const std::optional<double>& found = rise ? days[index].rise : days[index].set;
                const bool polar = std::fabs(place.latitude) > 60.0;
                if (!found) {
                    ++(polar ? missedBeyond : missedTo60);
                    continue;
                }
                const double error = std::fabs(*found - t) * MinutesPerDay;
                (polar                                      ? errorsBeyond
                        : std::fabs(place.latitude) <= 30.0 ? errorsTo30
                                                            : errorsTo60)
                    .push_back(error);
            }
            if (std::fabs(place.latitude) <= 60.0)
                extraTo60 += std::max(0, ours - theirs);
        }
    }
    auto report = [](const char* band, const std::vector<double>& errors) {
        std::printf(
            "moonrise and moonset, %s: %zu events, largest error %.3f min, 95th percentile %.3f min\n", band,
            errors.size(), errors.empty() ? 0.0 : *std::max_element(errors.begin(), errors.end()),
            Percentile(errors, 0.95));
    };
    report("|latitude| <= 30", errorsTo30);
    report("30 < |latitude| <= 60", errorsTo60);
    report("|latitude| > 60", errorsBeyond);
    std::printf(
        "missed: %d up to 60 deg, %d beyond; found beyond the reference up to 60 deg: %d; second rises or "
        "sets of a day, not given: %d\n",
        missedTo60, missedBeyond, extraTo60, secondOfTheDay);
    std::vector<double> to60 = errorsTo30;
    to60.insert(to60.end(), errorsTo60.begin(), errorsTo60.end());
    EXPECT_EQ(missedTo60, 0);
    EXPECT_EQ(missedBeyond, 0);
    EXPECT_LE(*std::max_element(errorsBeyond.begin(), errorsBeyond.end()), PolarRiseSetBound);
    EXPECT_EQ(extraTo60, 0);
    EXPECT_LE(*std::max_element(to60.begin(), to60.end()), RiseSetBound);
    EXPECT_LE(Percentile(to60, 0.95), RiseSetPercentileBound);
}

} // namespace
