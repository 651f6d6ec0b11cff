// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press of "Tracer" on "Trajectoires des satellites": the paths of the
// four great satellites from 0 h of the typed date, in the hours shown, for
// the typed number of days, in the chosen view; each phenomenon at its date
// and time in those hours, and whether it can be seen from the place typed.
#pragma once

#include "LocalTime.h"
#include "PhenomenonVisibility.h"
#include "PressSteps.h"
#include "SatellitePaths.h"

#include <optional>
#include <vector>

namespace Ui {

// The texts of the window's fields, by their names, the view and the hours
// chosen. Latitude and longitude both empty: no place.
struct SatellitePathsFields {
    QString txtJour, txtMois, txtAnnee, txtNbJours;
    Almanac::ChartView view = Almanac::ChartView::Direct;
    // No place and UT unless the fields say otherwise.
    QString txtLatitude {}, txtLongitude {};
    HoursZone hours {};
};

// A phenomenon as the table lists it: its minute in the date and hours
// shown with the name of those hours at that instant (« TU », « HAEC »), and
// its sky from the place, none without a place.
struct ShownPhenomenon {
    Almanac::CivilMinute at;
    QString zoneMark;
    std::optional<Almanac::PhenomenonSky> sky;
};

// Everything the window shows after a press. The chart's day lines stand at
// each midnight of the hours shown and carry those dates; its phenomena
// keep their instants in UT (the CSV and iCalendar files are in UTC), with
// `shown` beside them, one for each.
struct SatellitePathsSeen {
    Almanac::SatellitePaths paths;
    HoursZone hours;
    std::optional<Almanac::ObserverPlace> place;
    std::vector<ShownPhenomenon> shown;
    // An opening (PressSatellitePathsOpening): the chart computed as far as
    // these hours from its start, its phenomena and their skies up to them;
    // none when the chart is whole.
    std::optional<double> openingHours;
};

// Reads the day, the month and the year, forms 0 h of that date in the
// hours shown, reads the number of days (a whole number from 1 to 62), then
// the place, and computes the chart's geometry and the phenomena's skies. A
// date too far from 1900 for the satellites' angles, on any day of the
// chart, refuses the year.
Outcome<SatellitePathsSeen> PressSatellitePaths(const SatellitePathsFields& fields);

// The same press, refused where it refuses, computing the chart only as far
// as its first `days` days (Almanac::ComputeSatellitePathsOpening): for a
// window that shows them while the whole press is computed. A chart of at
// most a day more is computed whole.
Outcome<SatellitePathsSeen> PressSatellitePathsOpening(const SatellitePathsFields& fields, int days);

} // namespace Ui
