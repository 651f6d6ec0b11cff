// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press of "Tracer" on "Trajectoires des satellites": the paths of the
// four great satellites from 0 h UT of the typed date for the typed number of
// days, in the chosen view.
#pragma once

#include "PressSteps.h"
#include "SatellitePaths.h"

namespace Ui {

// The texts of the window's four fields, by their names, and the view chosen.
struct SatellitePathsFields {
    QString txtJour, txtMois, txtAnnee, txtNbJours;
    Almanac::ChartView view = Almanac::ChartView::Direct;
};

// Reads the day, the month and the year, forms 0 h UT of that date, reads the
// number of days (a whole number from 1 to 62) and computes the chart's
// geometry. A date too far from 1900 for the satellites' angles, on any day
// of the chart, refuses the year.
Outcome<Almanac::SatellitePaths> PressSatellitePaths(const SatellitePathsFields& fields);

} // namespace Ui
