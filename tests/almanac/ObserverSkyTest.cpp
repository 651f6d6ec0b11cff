// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The observer's sky: the sidereal time against ERFA, the refraction, the
// visibility's thresholds, the span's interpolated skies against the
// instant's, and the days without a moonrise or with the Moon up or down
// all day.
#include "ObserverSky.h"
#include "MoonRiseSet.h"
#include "PhenomenonVisibility.h"
#include "SiderealTime.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double JulianDayOf2026Jan1 = 2461041.5;
const Almanac::ObserverPlace Paris { 48.85, 2.35 };

TEST(SiderealTime, MeanAndApparentAgainstErfa)
{
    for (const double ut : { 2415020.3, 2451545.0, 2458849.71, 2461041.5, 2488069.9 }) {
        const double tt = ut + 69.0 / 86400.0;
        EXPECT_NEAR(Almanac::GreenwichMeanSiderealTime(ut, tt), eraGmst06(ut, 0.0, tt, 0.0), 1e-10) << ut;
        // IAU 2000B's nutation against 2000A's: within a milliarcsecond.
        EXPECT_NEAR(Almanac::GreenwichApparentSiderealTime(ut, tt), eraGst06a(ut, 0.0, tt, 0.0), 1e-8) << ut;
    }
}

TEST(ObserverSky, RefractionLiftsOnlyWhatItBringsAboveTheHorizon)
{
    // Saemundsson's 29' for a body on the horizon, 1' at 45 deg.
    EXPECT_NEAR(Almanac::RefractionOfTrueAltitude(0.0), 28.98 / 60.0, 0.01 / 60.0);
    EXPECT_NEAR(Almanac::RefractionOfTrueAltitude(45.0), 1.013 / 60.0, 0.01 / 60.0);
    EXPECT_GT(Almanac::RefractionOfTrueAltitude(-0.5), 0.5);
    EXPECT_EQ(Almanac::RefractionOfTrueAltitude(-0.6), 0.0);
    EXPECT_EQ(Almanac::RefractionOfTrueAltitude(-30.0), 0.0);
}

TEST(PhenomenonVisibility, Thresholds)
{
    struct Case {
        double jupiter, sun;
        Almanac::Visibility expected;
    };
    const Case cases[] = {
        { 30.0, -20.0, Almanac::Visibility::Visible },
        { 5.0, -6.0, Almanac::Visibility::Visible },
        { 4.99, -20.0, Almanac::Visibility::JupiterSet },
        { -30.0, 40.0, Almanac::Visibility::JupiterSet },
        { 30.0, -5.99, Almanac::Visibility::Daylight },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Almanac::VisibilityOf(c.jupiter, c.sun), c.expected) << c.jupiter << " " << c.sun;
}

TEST(PhenomenonVisibility, SpanFollowsTheInstant)
{
    const double first = JulianDayOf2026Jan1, last = first + 62.0;
    const Almanac::SkySpan span(first, last);
    const Almanac::ObserverPlace places[] = { Paris, { -33.87, 151.21 }, { 69.65, 18.96 }, { 0.0, -78.5 } };
    double worst = 0.0;
    for (const Almanac::ObserverPlace& place : places)
        for (double t = first; t <= last; t += 0.2371) {
            const Almanac::PhenomenonSky a = span.SkyAt(t, place), b = Almanac::SkyAt(t, place);
            worst = std::max({ worst, std::fabs(a.sunAltitude - b.sunAltitude),
                std::fabs(a.jupiterAltitude - b.jupiterAltitude) });
        }
    EXPECT_LT(worst, 0.001);
}

// The two places computed together are those computed one by one, to the
// last bit.
TEST(ObserverSky, SunAndJupiterTogetherAsApart)
{
    for (const double tt : { 2415020.3, 2451545.0, 2458849.71, 2461041.5, 2488069.9 }) {
        const Almanac::SunAndJupiter both = Almanac::ApparentSunAndJupiter(tt);
        const Almanac::Vector3 sun = Almanac::ApparentSun(tt), jupiter = Almanac::ApparentJupiter(tt);
        EXPECT_EQ(both.sun.x, sun.x) << tt;
        EXPECT_EQ(both.sun.y, sun.y) << tt;
        EXPECT_EQ(both.sun.z, sun.z) << tt;
        EXPECT_EQ(both.jupiter.x, jupiter.x) << tt;
        EXPECT_EQ(both.jupiter.y, jupiter.y) << tt;
        EXPECT_EQ(both.jupiter.z, jupiter.z) << tt;
    }
}

std::vector<double> UtDays(double first, int count)
{
    std::vector<double> bounds;
    for (int d = 0; d <= count; ++d)
        bounds.push_back(first + d);
    return bounds;
}

// The Moon rises some 50 minutes later each day: a day comes when it rises
// just before one midnight and just after the next, and not in between.
TEST(MoonRiseSet, ADayWithoutMoonrise)
{
    const std::vector<Almanac::MoonRiseSet> days
        = Almanac::MoonRiseSetOfDays(UtDays(JulianDayOf2026Jan1, 31), Paris);
    ASSERT_EQ(days.size(), 31u);
    int without = 0;
    for (std::size_t d = 1; d + 1 < days.size(); ++d) {
        if (days[d].rise)
            continue;
        ++without;
        ASSERT_TRUE(days[d - 1].rise && days[d + 1].rise);
        EXPECT_GT(*days[d - 1].rise - (JulianDayOf2026Jan1 + d - 1), 22.5 / 24.0);
        EXPECT_LT(*days[d + 1].rise - (JulianDayOf2026Jan1 + d + 1), 1.5 / 24.0);
        EXPECT_TRUE(days[d].set.has_value());
    }
    EXPECT_EQ(without, 1);
}

// The Moon's place is read between nodes a few days apart: each rise and
// set is within a second of the instant the theory, evaluated there, puts
// the limb on the horizon (MoonUpperLimbAboveHorizon evaluates it at the
// instant asked), at the equator, in Paris and at 60 deg S, in 2026 and 1900.
TEST(MoonRiseSet, WithinASecondOfTheTheoryAtEachInstant)
{
    constexpr double Second = 1.0 / 86400.0;
    const Almanac::ObserverPlace places[] = { { 0.0, -78.5 }, Paris, { -60.0, -68.3 } };
    int events = 0;
    for (const Almanac::ObserverPlace& place : places)
        for (const double first : { JulianDayOf2026Jan1, 2415020.5 }) {
            for (const Almanac::MoonRiseSet& day : Almanac::MoonRiseSetOfDays(UtDays(first, 60), place))
                for (const std::optional<double>& event : { day.rise, day.set }) {
                    if (!event)
                        continue;
                    ++events;
                    const double before = Almanac::MoonUpperLimbAboveHorizon(*event - Second, place);
                    const double after = Almanac::MoonUpperLimbAboveHorizon(*event + Second, place);
                    EXPECT_NE(before > 0.0, after > 0.0) << place.latitude << " " << *event;
                    EXPECT_EQ(after > 0.0, event == day.rise) << place.latitude << " " << *event;
                }
        }
    EXPECT_GT(events, 600);
}

// At 78 deg N the Moon stays up for days around its greatest northern
// declination and down around its southern one.
TEST(MoonRiseSet, PolarLatitudeUpAndDownAllDay)
{
    const Almanac::ObserverPlace svalbard { 78.2, 15.6 };
    const std::vector<Almanac::MoonRiseSet> days
        = Almanac::MoonRiseSetOfDays(UtDays(JulianDayOf2026Jan1, 30), svalbard);
    int upAllDay = 0, downAllDay = 0;
    for (std::size_t d = 0; d < days.size(); ++d) {
        if (days[d].rise || days[d].set)
            continue;
        const double noon = JulianDayOf2026Jan1 + d + 0.5;
        const bool up = Almanac::MoonUpperLimbAboveHorizon(noon, svalbard) > 0.0;
        EXPECT_EQ(days[d].upAtStart, up) << d;
        ++(up ? upAllDay : downAllDay);
    }
    EXPECT_GE(upAllDay, 5);
    EXPECT_GE(downAllDay, 5);
}

TEST(MoonRiseSet, DaysOfAnyLengthAndBadBounds)
{
    // A local day of 23 hours and one of 25: the events fall in their own day.
    const std::vector<double> bounds { JulianDayOf2026Jan1, JulianDayOf2026Jan1 + 23.0 / 24.0,
        JulianDayOf2026Jan1 + 48.0 / 24.0 };
    const std::vector<Almanac::MoonRiseSet> days = Almanac::MoonRiseSetOfDays(bounds, Paris);
    ASSERT_EQ(days.size(), 2u);
    for (std::size_t d = 0; d < 2; ++d)
        for (const std::optional<double>& e : { days[d].rise, days[d].set })
            if (e) {
                EXPECT_GE(*e, bounds[d]);
                EXPECT_LT(*e, bounds[d + 1]);
            }
    EXPECT_TRUE(Almanac::MoonRiseSetOfDays({ JulianDayOf2026Jan1 }, Paris).empty());
    // A day of no length: no event.
    const auto skipped = Almanac::MoonRiseSetOfDays({ JulianDayOf2026Jan1, JulianDayOf2026Jan1 }, Paris);
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_FALSE(skipped[0].rise || skipped[0].set);
    EXPECT_THROW(Almanac::MoonRiseSetOfDays({ JulianDayOf2026Jan1, JulianDayOf2026Jan1 - 0.1 }, Paris),
        std::invalid_argument);
}

} // namespace
