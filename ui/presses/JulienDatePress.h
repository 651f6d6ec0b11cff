// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press of "Convertir" on "Conversion : Jour Julien en Date": a Julian
// Day typed in the locale to a calendar date, a time of day (Universal Time)
// and the day of the week.
#pragma once

#include "PressSteps.h"

#include <QLocale>

namespace Ui {

struct JulienDateFields {
    QString txtJulien;
};

// The five results in the order the window writes them, then the weekday.
struct JulienDateResult {
    QString txtAnnee, txtMois, txtJour, txtHeure, txtMinute;
    QString lblJourSem;
};

// Reads the Julian Day with `locale` (the whole text must be one number) and
// converts it with CalendarFromJulianDay.
Outcome<JulienDateResult> PressJulienDate(const JulienDateFields& fields, const QLocale& locale);

} // namespace Ui
