// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words that describe the Moon's drawing and the satellite chart.
#include "DrawingDescriptions.h"

#include <gtest/gtest.h>

TEST(DrawingDescriptions, MoonGivesTheWholePercentageAndTheSide)
{
    const struct {
        double fraction;
        std::int16_t newMoonFirst;
        const char* words;
    } rows[] = {
        { 0.9712, 0, "Lune éclairée à 97 %, croissante" },
        { 0.9712, 1, "Lune éclairée à 97 %, décroissante" },
        { 0.0, 0, "Lune éclairée à 0 %, croissante" },
        { 1.0, 1, "Lune éclairée à 100 %, décroissante" },
        { 0.125, 0, "Lune éclairée à 12 %, croissante" }, // halves to even
        { 0.004, 1, "Lune éclairée à 0 %, décroissante" },
    };
    for (const auto& row : rows)
        EXPECT_EQ(Ui::MoonDescription(row.fraction, row.newMoonFirst).toStdString(), row.words)
            << row.fraction;
}

// X grows toward the west; the chart puts a satellite behind the planet for
// 90 <= u <= 270.
TEST(DrawingDescriptions, SatellitesFromEastToWestWithSideDistanceAndDepth)
{
    const struct {
        std::array<Ui::SatelliteSeen, 4> satellites;
        const char* words;
    } rows[] = {
        { { { { "Io", 2.3, 30.0 }, { "Europe", -5.06, 300.0 }, { "Ganimede", 14.0, 100.0 },
              { "Calipso", -26.1, 200.0 } } },
            "Calipso : 26,1 rayons à l'est, derrière la planète ; Europe : 5,1 rayons à l'est, devant la "
            "planète ; Io : 2,3 rayons à l'ouest, devant la planète ; Ganimede : 14,0 rayons à l'ouest, "
            "derrière la planète" },
        // Below two radii the singular; within a twentieth of a radius no side.
        { { { { "Io", 1.94, 10.0 }, { "Europe", 0.04, 180.0 }, { "Ganimede", -0.03, 0.0 },
              { "Calipso", 2.0, 350.0 } } },
            "Ganimede : devant la planète ; Europe : derrière la planète ; Io : 1,9 rayon à l'ouest, devant "
            "la "
            "planète ; Calipso : 2,0 rayons à l'ouest, devant la planète" },
        // The bounds of the far side count as behind.
        { { { { "Io", -1.0, 90.0 }, { "Europe", 3.0, 270.0 }, { "Ganimede", 4.0, 89.99 },
              { "Calipso", 5.0, 270.01 } } },
            "Io : 1,0 rayon à l'est, derrière la planète ; Europe : 3,0 rayons à l'ouest, derrière la "
            "planète ; "
            "Ganimede : 4,0 rayons à l'ouest, devant la planète ; Calipso : 5,0 rayons à l'ouest, devant la "
            "planète" },
    };
    for (const auto& row : rows)
        EXPECT_EQ(Ui::SatellitesDescription(row.satellites).toStdString(), row.words);
}
