// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press of "Convertir" on "Conversion : Date en Jour Julien": a date and a
// time of day (Universal Time) to the Julian Day, written in the locale.
#pragma once

#include "PressSteps.h"

#include <QLocale>

namespace Ui {

struct DateJulienResult {
    QString txtJulien;
};

// Reads the day, hour and minute, stores their fractional day in
// Data.DayValue, reads the year and month and writes the Julian Day with the
// decimal separator of `locale`.
Outcome<DateJulienResult> PressDateJulien(const DateTimeFields& fields, const QLocale& locale);

} // namespace Ui
