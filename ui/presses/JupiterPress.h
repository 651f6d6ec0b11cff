// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press of "Tracer" on "Satellites de Jupiter": the positions of the four
// great satellites at the typed instant, the legend, and the chart.
#pragma once

#include "DrawGalileanSatellites.h"
#include "DrawingSurface.h"
#include "PressSteps.h"

#include <array>

namespace Ui {

// The legend, the chart's key: each label names a body in its disc's colour,
// in the order the press writes them.
struct LegendEntry {
    const char* label;
    const char* text;
    Proc::Rgb colour;
};
inline constexpr LegendEntry JupiterLegend[] = {
    { "lblio", "I : Io", Proc::SatelliteColours[0] },
    { "lblEurope", "II : Europe", Proc::SatelliteColours[1] },
    { "lblGanimede", "III : Ganymède", Proc::SatelliteColours[2] },
    { "lblCalipso", "IV : Callisto", Proc::SatelliteColours[3] },
    { "lblJupiter", "Jupiter", Proc::JupiterColour },
    { "lblTerre", "Terre", Proc::EarthMarkerColour },
};

// The texts of the legend labels, in the order of JupiterLegend, and the
// words that describe the chart (SatellitesDescription).
struct JupiterResult {
    std::array<QString, std::size(JupiterLegend)> legend;
    QString description;
};

// Reads the minute, hour and day, forms the fractional day, reads the month
// and year, and computes the satellites at that Julian Day, UT
// (ComputeSatellitesAt: the theory is given it plus Delta T). A date too far
// from 1900 for the satellites' angles refuses the year.
Outcome<JupiterResult> PressJupiter(const DateTimeFields& fields);

// Draws the chart of the satellites that the last accepted press left in
// Data, and gives the window the chart's outer size.
void DrawJupiter(Proc::DrawingSurface& surface, Proc::WindowSize& window);

} // namespace Ui
