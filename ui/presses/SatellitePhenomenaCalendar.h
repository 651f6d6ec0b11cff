// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The satellites' phenomena as an iCalendar document for a calendar
// program: one event a phenomenon, from its start to its end, in UTC.
#pragma once

#include "PhenomenonVisibility.h"
#include "SatellitePaths.h"
#include "ZonePlace.h"

#include <QByteArray>

#include <ctime>
#include <optional>
#include <vector>

namespace Ui {

// The document of `phenomena` (in time order, as the chart lists them) with
// `skies`, their skies from `place` (PhenomenaSkies; the same length). A
// start and the next end of the same satellite and kind make one event
// (« Io : passage », from the start to the end, at the minutes the table
// shows, rounded to the nearest in UT); a start or an end whose
// other edge lies outside the chart makes an event at its one instant. Each
// event's description gives its instants in UT, Jupiter's and the Sun's
// altitudes and the visibility at each, and the place; its UID is made from
// the satellite, the kind and the minute of its first instant, so that the
// same phenomenon exported again replaces its event. With `visibleOnly`, an
// event is kept when one of its edges is visible. Made at `stamp`. Nothing
// when an instant lies outside the years 1..9999 (UTC).
std::optional<QByteArray> PhenomenaCalendar(const std::vector<Almanac::ListedPhenomenon>& phenomena,
    const std::vector<std::optional<Almanac::PhenomenonSky>>& skies, const std::optional<NamedPlace>& place,
    bool visibleOnly, std::time_t stamp);

} // namespace Ui
