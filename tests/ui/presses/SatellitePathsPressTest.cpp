// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePathsPress.h"

#include "JulianDay.h"
#include "SatellitePhenomenaTable.h"
#include "SkyHours.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Almanac::ChartView;
using Ui::PressSatellitePaths;
using Ui::PressSatellitePathsOpening;
using Ui::SatellitePathsFields;

// An accepted press is the geometry of the days from 0 h UT of the typed
// date, the date read as every date field is.
TEST(SatellitePathsPress, ChartsTheDaysFromMidnightOfTheTypedDate)
{
    struct Case {
        SatellitePathsFields fields;
        double start;
        int days;
    };
    const Case cases[] = {
        { { "16", "12", "1992", "31", ChartView::Direct }, 2448972.5, 31 },
        { { "32", "1", "2001", "62", ChartView::Telescope }, 2451941.5, 62 }, // 1 February 2001
        { { " 1 6", "12abc", "1992.4", "1,5", ChartView::Direct }, 2448972.5, 1 },
        { { "", "", "", "2.5", ChartView::Direct }, Proc::JulianDay(0, 0, 0.0), 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.txtJour.toStdString() + "/" + c.fields.txtMois.toStdString());
        const auto outcome = PressSatellitePaths(c.fields);
        ASSERT_TRUE(std::holds_alternative<Ui::SatellitePathsSeen>(outcome));
        const Almanac::SatellitePaths& paths = std::get<Ui::SatellitePathsSeen>(outcome).paths;
        const Almanac::SatellitePaths direct = Almanac::ComputeSatellitePaths(c.start, c.days);
        EXPECT_EQ(paths.startJulianDay, c.start);
        EXPECT_EQ(paths.days, c.days);
        EXPECT_EQ(paths.view, c.fields.view);
        EXPECT_EQ(paths.samples.fromEarth.x, direct.samples.fromEarth.x);
    }
}

// The first field refused, in reading order, with what it must hold.
TEST(SatellitePathsPress, RefusesTheFirstFieldThatCannotBeCharted)
{
    // The words of the warnings shared with the other windows, and this
    // window's own for the number of days.
    const QString wholeNumber = Ui::FieldError::ExpectedWholeNumber();
    const QString month = Ui::FieldError::ExpectedFor(Proc::Quantity::Month);
    const QString year = Ui::FieldError::ExpectedSatelliteYear();
    const QString dayCount = "la valeur arrondie à l'entier doit être comprise entre 1 et 62.";
    struct Case {
        SatellitePathsFields fields;
        const char* field;
        QString expected;
    };
    const Case cases[] = {
        { { "16", "12", "1992", "0" }, "txtNbJours", dayCount },
        { { "16", "12", "1992", "63" }, "txtNbJours", dayCount },
        { { "16", "12", "1992", "" }, "txtNbJours", dayCount },
        { { "16", "12", "1992", "40000" }, "txtNbJours", wholeNumber },
        { { "1e9", "12", "1992", "31" }, "txtJour", wholeNumber },
        { { "16", "40000", "1992", "31" }, "txtMois", month },
        { { "16", "32767", "1992", "31" }, "txtMois", month },
        { { "16", "1", "-32768", "31" }, "txtAnnee", year },
        { { "16", "12", "30806", "31" }, "txtAnnee", year },
        { { "1", "1", "30805", "31" }, "txtAnnee", year }, // would compute, but not the whole year
        { { "1", "1", "-27006", "31" }, "txtAnnee", year },
        // A month far beyond the calendar's carries the date out of those years.
        { { "1", "32766", "30000", "31" }, "txtAnnee", year },
        // From 25 August 30805, 62 days reach past the satellites' angles
        // (20 September) where the first ten do not.
        { { "268", "12", "30804", "62" }, "txtAnnee", year },
        // Two fields refused: the one read first.
        { { "1e9", "40000", "1992", "0" }, "txtJour", wholeNumber },
        { { "16", "12", "40000", "0" }, "txtAnnee", year },
        { { "16", "12", "30806", "0" }, "txtAnnee", year },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.txtJour.toStdString() + "/" + c.fields.txtMois.toStdString() + "/"
            + c.fields.txtAnnee.toStdString() + ", " + c.fields.txtNbJours.toStdString());
        // The press that computes the first ten days alone refuses the same.
        for (const auto& outcome :
            { PressSatellitePaths(c.fields), PressSatellitePathsOpening(c.fields, 10) }) {
            ASSERT_TRUE(std::holds_alternative<Ui::Refusal>(outcome));
            EXPECT_STREQ(std::get<Ui::Refusal>(outcome).field, c.field);
            EXPECT_EQ(std::get<Ui::Refusal>(outcome).expected, c.expected);
        }
    }
    EXPECT_TRUE(std::holds_alternative<Ui::SatellitePathsSeen>(
        PressSatellitePathsOpening({ "268", "12", "30804", "20" }, 10)));
}

// The press of the first days is the whole press as far as they go: the
// same phenomena with their minutes, marks and skies, the same night and
// Jupiter's hours, the day lines and ticks of every day; at a place in
// Universal Time, and in local time across the end of summer time.
TEST(SatellitePathsPress, TheFirstDaysAreTheWholePressAsFarAsTheyGo)
{
    const Ui::HoursZone universal { Ui::HoursShown::Universal, QTimeZone() };
    const Ui::HoursZone paris { Ui::HoursShown::Local, QTimeZone("Europe/Paris") };
    const SatellitePathsFields cases[] = {
        { "20", "12", "2026", "62", ChartView::Direct, "48.85N", "2.35e", universal },
        { "20", "10", "2026", "31", ChartView::Telescope, "33.9S", "18.4E", paris },
        { "1", "3", "1610", "40", ChartView::Direct, "", "", paris },
    };
    for (const SatellitePathsFields& fields : cases) {
        SCOPED_TRACE(fields.txtJour.toStdString() + "/" + fields.txtMois.toStdString());
        const auto whole = PressSatellitePaths(fields);
        const auto first = PressSatellitePathsOpening(fields, 10);
        ASSERT_TRUE(std::holds_alternative<Ui::SatellitePathsSeen>(whole));
        ASSERT_TRUE(std::holds_alternative<Ui::SatellitePathsSeen>(first));
        const Ui::SatellitePathsSeen& all = std::get<Ui::SatellitePathsSeen>(whole);
        const Ui::SatellitePathsSeen& opening = std::get<Ui::SatellitePathsSeen>(first);
        EXPECT_FALSE(all.openingHours);
        ASSERT_TRUE(opening.openingHours);
        const double hours = *opening.openingHours;
        // The tenth midnight in the hours shown.
        EXPECT_EQ(hours, all.paths.dayLines[10].hours);
        EXPECT_EQ(opening.paths.days, all.paths.days);
        ASSERT_EQ(opening.paths.dayLines.size(), all.paths.dayLines.size());
        for (std::size_t d = 0; d < all.paths.dayLines.size(); ++d) {
            EXPECT_EQ(opening.paths.dayLines[d].hours, all.paths.dayLines[d].hours);
            EXPECT_EQ(opening.paths.dayLines[d].day, all.paths.dayLines[d].day);
        }
        EXPECT_EQ(opening.paths.hourTicks, all.paths.hourTicks);
        EXPECT_EQ(opening.paths.hoursName, all.paths.hoursName);
        std::size_t listed = 0;
        while (listed < all.paths.phenomena.size()
            && all.paths.phenomena[listed].julianDay <= all.paths.startJulianDay + hours / 24)
            ++listed;
        ASSERT_GT(listed, 40u);
        ASSERT_EQ(opening.paths.phenomena.size(), listed);
        ASSERT_EQ(opening.shown.size(), listed);
        for (std::size_t i = 0; i < listed; ++i) {
            EXPECT_EQ(opening.paths.phenomena[i].julianDay, all.paths.phenomena[i].julianDay) << i;
            EXPECT_EQ(opening.shown[i].at, all.shown[i].at) << i;
            EXPECT_EQ(opening.shown[i].zoneMark, all.shown[i].zoneMark) << i;
            ASSERT_EQ(opening.shown[i].sky.has_value(), all.shown[i].sky.has_value()) << i;
            if (all.shown[i].sky) {
                EXPECT_EQ(opening.shown[i].sky->jupiterAltitude, all.shown[i].sky->jupiterAltitude) << i;
                EXPECT_EQ(opening.shown[i].sky->visibility, all.shown[i].sky->visibility) << i;
            }
        }
        ASSERT_EQ(opening.paths.sky.has_value(), all.paths.sky.has_value());
        if (all.paths.sky) {
            // The spans that end before the opening's end, the same.
            auto before = [hours](const std::vector<Almanac::HourSpan>& spans) {
                std::vector<Almanac::HourSpan> kept;
                for (const Almanac::HourSpan& span : spans)
                    if (span.to < hours - 1)
                        kept.push_back(span);
                return kept;
            };
            EXPECT_EQ(before(opening.paths.sky->dark), before(all.paths.sky->dark));
            EXPECT_EQ(before(opening.paths.sky->jupiterUp), before(all.paths.sky->jupiterUp));
            EXPECT_GE(before(all.paths.sky->dark).size(), 9u);
        }
    }
    // A chart of eleven days is computed whole.
    const auto eleven = PressSatellitePathsOpening({ "20", "12", "2026", "11" }, 10);
    ASSERT_TRUE(std::holds_alternative<Ui::SatellitePathsSeen>(eleven));
    EXPECT_FALSE(std::get<Ui::SatellitePathsSeen>(eleven).openingHours);
}

// Today's season of mutual phenomena: on 4 January 2027 Europa eclipses
// Ganymede, by JPL's ephemerides from 19:13:45 to 19:35:23 UT, its maximum at
// 19:24:40 dimming Ganymede by 32 % (tests/data/galilean_mutual_2026_2027.csv);
// the table's three rows for it, each within a minute of JPL's instant (the
// theory places Ganymede some 10 s ahead of JPL's).
TEST(SatellitePathsPress, ListsTheMutualEclipseOf4January2027)
{
    const auto outcome = PressSatellitePaths({ "4", "1", "2027", "1", ChartView::Direct });
    ASSERT_TRUE(std::holds_alternative<Ui::SatellitePathsSeen>(outcome));
    const Ui::SatellitePathsSeen& seen = std::get<Ui::SatellitePathsSeen>(outcome);
    std::vector<QStringList> rows;
    for (std::size_t i = 0; i < seen.paths.phenomena.size(); ++i) {
        const Almanac::ListedPhenomenon& p = seen.paths.phenomena[i];
        if (p.kind == Almanac::PhenomenonKind::MutualEclipse && p.satellite == 1 && p.other == 2)
            rows.push_back(Ui::PhenomenonRow(p, seen.shown[i], seen.hours.shown));
    }
    ASSERT_EQ(rows.size(), 3u);
    const double jpl[] = { 19 * 60 + 13.75, 19 * 60 + 24.67, 19 * 60 + 35.38 }; // minutes of the day
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(rows[r][0], "04/01/2027");
        EXPECT_EQ(rows[r][2], "Europe");
        const QStringList hm = rows[r][1].split(':');
        ASSERT_EQ(hm.size(), 2);
        EXPECT_NEAR(hm[0].toInt() * 60 + hm[1].toInt(), jpl[r], 1.0) << rows[r][1].toStdString();
    }
    EXPECT_EQ(rows[0][3], "éclipse mutuelle");
    EXPECT_TRUE(rows[1][3].startsWith("éclipse Ganymède 3")) << rows[1][3].toStdString();
    EXPECT_EQ(rows[2][3], "fin de l'éclipse");
}

namespace {

// In local time the chart starts at the typed date's local midnight and its
// day lines stand at each local midnight, with the local dates: 25 hours
// apart on the day summer time ends, 23 on the day it starts (Paris).
TEST(SatellitePathsPress, DayLinesAtEachLocalMidnightAcrossSummerTime)
{
    const Ui::HoursZone paris { Ui::HoursShown::Local, QTimeZone("Europe/Paris") };
    struct Case {
        const char *day, *month, *year;
        double offsetHours; // at the first midnight
        std::vector<double> lines; // hours since the start
        std::vector<int> days;
    };
    const Case cases[] = {
        { "24", "10", "2026", 2, { 0, 24, 49, 73 }, { 24, 25, 26, 27 } },
        { "27", "3", "2027", 1, { 0, 24, 47, 71 }, { 27, 28, 29, 30 } },
        { "1", "1", "2027", 1, { 0, 24, 48, 72 }, { 1, 2, 3, 4 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.day) + "/" + c.month);
        SatellitePathsFields fields { c.day, c.month, c.year, "3", ChartView::Direct, "", "", paris };
        const auto outcome = PressSatellitePaths(fields);
        ASSERT_TRUE(std::holds_alternative<Ui::SatellitePathsSeen>(outcome));
        const Almanac::SatellitePaths& paths = std::get<Ui::SatellitePathsSeen>(outcome).paths;
        const double midnight = Proc::JulianDay(static_cast<std::int16_t>(std::stoi(c.year)),
            static_cast<std::int16_t>(std::stoi(c.month)), std::stod(c.day));
        EXPECT_NEAR(paths.startJulianDay, midnight - c.offsetHours / 24, 1e-9);
        ASSERT_EQ(paths.dayLines.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            // The last line is the chart's end, the midnight after the last day.
            EXPECT_NEAR(paths.dayLines[i].hours, c.lines[i], 1e-6) << i;
            EXPECT_EQ(paths.dayLines[i].day, c.days[i]) << i;
        }
        EXPECT_EQ(paths.hoursName, "heure locale (Europe/Paris)");
    }
}

// At a place, the chart's hours and every phenomenon's sky come from one
// span of skies: each sky within 0.001 deg of the full computation at its
// instant, its visibility the same but within that of a threshold, and the
// hours those of the span's own.
TEST(SatellitePathsPress, SkiesOfThePhenomenaAndHoursFromTheChartsSpan)
{
    const Ui::HoursZone universal { Ui::HoursShown::Universal, QTimeZone() };
    const SatellitePathsFields fields { "20", "12", "2026", "62", ChartView::Direct, "48.85N", "2.35e",
        universal };
    const auto outcome = PressSatellitePaths(fields);
    ASSERT_TRUE(std::holds_alternative<Ui::SatellitePathsSeen>(outcome));
    const Ui::SatellitePathsSeen& seen = std::get<Ui::SatellitePathsSeen>(outcome);
    ASSERT_TRUE(seen.place);
    ASSERT_EQ(seen.shown.size(), seen.paths.phenomena.size());
    ASSERT_GT(seen.shown.size(), 300u);
    for (std::size_t i = 0; i < seen.shown.size(); ++i) {
        const double instant = seen.paths.phenomena[i].julianDay;
        ASSERT_TRUE(seen.shown[i].sky);
        const Almanac::PhenomenonSky& sky = *seen.shown[i].sky;
        const Almanac::PhenomenonSky full = Almanac::SkyAt(instant, *seen.place);
        EXPECT_NEAR(sky.jupiterAltitude, full.jupiterAltitude, 0.001) << i;
        EXPECT_NEAR(sky.sunAltitude, full.sunAltitude, 0.001) << i;
        if (std::abs(full.jupiterAltitude - Almanac::JupiterLowestAltitude) > 0.001
            && std::abs(full.sunAltitude - Almanac::SunHighestAltitude) > 0.001) {
            EXPECT_EQ(sky.visibility, full.visibility) << i;
        }
    }
    const Almanac::SkyHours hours
        = Almanac::SkyHoursOf(seen.paths.startJulianDay, 62 * Almanac::HoursPerDay, *seen.place);
    ASSERT_TRUE(seen.paths.sky);
    EXPECT_EQ(seen.paths.sky->dark, hours.dark);
    EXPECT_EQ(seen.paths.sky->jupiterUp, hours.jupiterUp);
}

} // namespace
