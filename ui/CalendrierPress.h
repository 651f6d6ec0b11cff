// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One press of "Tracer" on the lunar calendar window, below the widgets: the
// texts of « Mois » and « Année » in, the month to draw out, or the first
// field refused with its reason.
#pragma once

#include "FieldError.h"
#include "LunarMonth.h"

#include <QString>

// The names that warnings give the two fields.
inline const QString MonthFieldName = QStringLiteral("Mois");
inline const QString YearFieldName = QStringLiteral("Année");

// Reads the month, then the year, as every date field is read
// (RoundToInteger(LeadingNumber(text)): an empty field reads as 0), and
// computes the month. Throws FieldError naming « Mois » when it is not a
// whole number from 1 to 12, and « Année » when the year does not fit in 16
// bits or the computation cannot be carried out for it.
LunarMonth PressCalendrier(const QString& monthText, const QString& yearText);
