// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SatellitePathsPress.h"

#include "JulianDay.h"

#include <gtest/gtest.h>

using Almanac::ChartView;
using Ui::PressSatellitePaths;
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
        // Two fields refused: the one read first.
        { { "1e9", "40000", "1992", "0" }, "txtJour", wholeNumber },
        { { "16", "12", "40000", "0" }, "txtAnnee", year },
        { { "16", "12", "30806", "0" }, "txtAnnee", year },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.txtJour.toStdString() + "/" + c.fields.txtMois.toStdString() + "/"
            + c.fields.txtAnnee.toStdString() + ", " + c.fields.txtNbJours.toStdString());
        const auto outcome = PressSatellitePaths(c.fields);
        ASSERT_TRUE(std::holds_alternative<Ui::Refusal>(outcome));
        EXPECT_STREQ(std::get<Ui::Refusal>(outcome).field, c.field);
        EXPECT_EQ(std::get<Ui::Refusal>(outcome).expected, c.expected);
    }
}
