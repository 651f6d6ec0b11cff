// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press of "Tracer" on "Calendrier lunaire", below the widgets: the texts
// of « Mois » and « Année » in, the month (or the year) to draw out, or the
// first field refused with its reason.
#pragma once

#include "LocalTime.h"
#include "LunarMonth.h"
#include "PressSteps.h"

namespace Ui {

// The observer's fields of the calendar: the place (both empty: none) and
// the hours shown.
struct LunarObserverFields {
    QString txtLatitude, txtLongitude;
    HoursZone hours;
};

// Reads the month, then the year, as every date field is read
// (RoundToInteger(LeadingNumber(text)): an empty field reads as 0), and
// computes the month. Refuses txtMois when it is not a whole number from 1
// to 12, and txtAnnee when the year does not fit in 16 bits or the month
// cannot be computed for it; then reads the place (refusing txtLatitude or
// txtLongitude). The phases are marked on their days in the hours shown,
// the note under the grid names those hours, and at a place each day (from
// midnight to midnight in those hours) has its moonrise and moonset.
Outcome<Almanac::LunarMonth> PressLunarMonth(
    const QString& txtMois, const QString& txtAnnee, const LunarObserverFields& observer = {});

// Reads the year as PressLunarMonth does and computes its twelve months.
// `computed`: its first months, from January, already pressed with the same
// fields (the page shown first), kept as they are.
Outcome<std::vector<Almanac::LunarMonth>> PressLunarYear(const QString& txtAnnee,
    const LunarObserverFields& observer = {}, std::vector<Almanac::LunarMonth> computed = {});

// The note under a month's grid for the hours shown: « Heures en temps
// universel (TU). », « Heures locales, Europe/Paris (HNEC, HAEC). » (at a
// place the press adds what ↑ and ↓ stand for, and the place).
QString LunarTimeNote(const Almanac::LunarMonth& month, const HoursZone& hours);

} // namespace Ui
