// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of the phenomena of the satellite paths window, in words: each
// transit, shadow, occultation and eclipse as a row (date, time to the
// minute in the hours shown, satellite, phenomenon, whether it can be seen
// from the place), the same rows as tab-separated text for the clipboard and
// as a CSV file, whose instants are in UTC.
#pragma once

#include "SatellitePathsPress.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Ui {

// The French name of satellite 0 (Io) .. 3 (Callisto).
QString SatelliteName(int satellite);

// « début de passage », « fin d'ombre », « début d'occultation », « fin d'éclipse »...
QString PhenomenonWords(Almanac::PhenomenonKind kind, bool start);
// The same for any phenomenon; a mutual one's rows, after the satellite in
// front or casting the shadow (« Io »): its first contact « occultation
// mutuelle » or « éclipse mutuelle », its maximum « occulte Europe 100 % »
// or « éclipse Europe 42 % » (the share of Europe's light lost), its last
// contact « fin de l'occultation » or « fin de l'éclipse ».
QString PhenomenonWords(const Almanac::Phenomenon& phenomenon);

// The column headers: « Date », « Heure (TU) » (« Heure locale » in local
// time), « Satellite », « Phénomène », « Visibilité ».
QStringList PhenomenaHeaders(HoursShown hours = HoursShown::Universal);

// One row: « 26/12/2026 », « 11:00 » (« 12:00 HNEC » in local time, the
// hours named at each row, so that the hour repeated in autumn reads apart),
// « Europe », « début de passage », « visible ».
QStringList PhenomenonRow(
    const Almanac::ListedPhenomenon& phenomenon, const ShownPhenomenon& shown, HoursShown hours);

// The rows `listed` of a press (indices into its phenomena): the header line
// and the rows, the fields separated by tabs, one line each.
QString PhenomenaText(const SatellitePathsSeen& seen, const std::vector<std::size_t>& listed);

// The CSV file of the rows `listed`, UTF-8 once encoded: one header line,
// then one line a phenomenon with its instant in ISO 8601 UTC to the minute
// (2026-12-26T11:00Z; a year beyond 0000..9999 with its sign), whatever the
// hours shown, and its visibility.
QString PhenomenaCsv(const SatellitePathsSeen& seen, const std::vector<std::size_t>& listed);

} // namespace Ui
