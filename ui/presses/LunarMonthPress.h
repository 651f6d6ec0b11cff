// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press of "Tracer" on "Calendrier lunaire", below the widgets: the texts
// of « Mois » and « Année » in, the month (or the year) to draw out, or the
// first field refused with its reason.
#pragma once

#include "LunarMonth.h"
#include "PressSteps.h"

namespace Ui {

// Reads the month, then the year, as every date field is read
// (RoundToInteger(LeadingNumber(text)): an empty field reads as 0), and
// computes the month. Refuses txtMois when it is not a whole number from 1
// to 12, and txtAnnee when the year does not fit in 16 bits or the month
// cannot be computed for it.
Outcome<Almanac::LunarMonth> PressLunarMonth(const QString& txtMois, const QString& txtAnnee);

// Reads the year as PressLunarMonth does and computes its twelve months.
Outcome<std::vector<Almanac::LunarMonth>> PressLunarYear(const QString& txtAnnee);

} // namespace Ui
