// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press of "Calculer" on "Date plus nombre de jours": an origin date at
// 0 h plus a number of days, possibly negative or fractional.
#pragma once

#include "PressSteps.h"

namespace Ui {

struct DateJourFields {
    QString txtJour1, txtMois1, txtAnnee1, txtNbJour;
};

// The result date in the order the window writes it.
struct DateJourResult {
    QString txtAnnee2, txtMois2, txtJour2;
};

// Reads the origin date into Data.DayValue (its Julian Day at 0 h), adds the
// number of days as typed (written as `locale` writes numbers, its signs,
// digits and decimal separator, or with a point) and converts the sum with
// CalendarFromJulianDay.
Outcome<DateJourResult> PressDateJour(const DateJourFields& fields, const QLocale& locale = QLocale());

} // namespace Ui
