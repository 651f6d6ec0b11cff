// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Moon's drawing and the satellite chart show, in French words, for
// those who do not see them: a screen reader reads these as the pictures'
// descriptions.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace Ui {

// The description of a picture not drawn yet.
inline constexpr char16_t NotYetDrawn[] = u"pas encore de tracé";

// The phase as the drawing shows it: the lit fraction k (0..1) as a whole
// percentage (halves to even), and the Moon waxing (« croissante ») when the
// full moon comes first, waning (« décroissante ») when the new moon does.
// « Lune éclairée à 97 %, croissante ».
QString MoonDescription(double illuminatedFraction, std::int16_t newMoonFirst);

// A satellite as the chart places it.
struct SatelliteSeen {
    QString name; // as the legend names it: "Io", "Europe", ...
    double x; // apparent X along Jupiter's equator, radii, positive toward west
    double angle; // u from inferior conjunction, degrees
};

// Each satellite in the order from east to west, with its distance from the
// planet across the line of sight (one decimal, radii of Jupiter), its side
// and whether it is in front of the planet or behind it as the chart draws
// it (behind for 90 <= u <= 270), separated by « ; »:
// « Io : 2,3 rayons à l'ouest, devant la planète ; ... ».
QString SatellitesDescription(std::array<SatelliteSeen, 4> satellites);

} // namespace Ui
