// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press of "Tracer" on "Phase de la Lune": the Sun and the Moon at the
// typed instant, the illuminated fraction, the next new and full moon
// searched from 0 h of the typed date, their two lines, and the drawing.
#pragma once

#include "DrawingSurface.h"
#include "PressSteps.h"

namespace Ui {

// A date and a time of day as read from the fields.
struct TypedInstant {
    std::int16_t year, month, day, hour, minute;
};

// "Nouvelle lune le :  23/ 4/ 2001 à  15: 28 (TU)" and its full-moon twin,
// and the words that describe the drawing (MoonDescription).
struct PhaseLines {
    QString lblNLune, lblPLune;
    QString description;
};

// Reads the day, hour, minute, year and month, then computes as PhaseAt.
Outcome<PhaseLines> PressPhase(const DateTimeFields& fields);

// The whole computation of a press for an instant already read. Writes, in
// this order: JulianCenturies; the Sun's and the Moon's mean elements;
// YearStartJulianDay; the fraction and the two phases (ComputeMoonPhase);
// the calendar fields of the new moon, then of the full moon. A step that
// cannot be carried out refuses the field it comes from: the hour for the
// minutes of the day, the month for a month that overflows, the year for
// everything else.
Outcome<PhaseLines> PhaseAt(const TypedInstant& instant);

// Draws the phase that the last accepted press left in Data (after which
// Data.IlluminatedFraction holds the dark fraction).
void DrawPhase(Proc::DrawingSurface& surface);

} // namespace Ui
