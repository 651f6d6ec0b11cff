// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of the phenomena of the satellite paths window, in words: each
// transit, shadow, occultation and eclipse as a row (date, time in UT to the
// minute, satellite, phenomenon), the same rows as tab-separated text for the
// clipboard and as a CSV file.
#pragma once

#include "SatellitePaths.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Ui {

// The French name of satellite 0 (Io) .. 3 (Callisto).
QString SatelliteName(int satellite);

// « début de passage », « fin d'ombre », « début d'occultation », « fin d'éclipse »...
QString PhenomenonWords(Almanac::PhenomenonKind kind, bool start);

// The column headers: « Date », « Heure (TU) », « Satellite », « Phénomène ».
QStringList PhenomenaHeaders();

// One row: « 26/12/2026 », « 11:00 », « Europe », « début de passage ».
QStringList PhenomenonRow(const Almanac::ListedPhenomenon& phenomenon);

// The header line and the rows, the fields separated by tabs, one line each.
QString PhenomenaText(const std::vector<Almanac::ListedPhenomenon>& phenomena);

// The CSV file, UTF-8 once encoded: one header line, then one line a
// phenomenon with its instant in ISO 8601 UTC to the minute
// (2026-12-26T11:00Z; a year beyond 0000..9999 with its sign).
QString PhenomenaCsv(const std::vector<Almanac::ListedPhenomenon>& phenomena);

} // namespace Ui
