// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhasePress.h"

#include "Data.h"
#include "DrawMoonPhase.h"
#include "DrawingDescriptions.h"
#include "JulianDay.h"
#include "MoonAtInstant.h"
#include "TextRules.h"

#include <cmath>

namespace Ui {

namespace {

// The line of a phase from the calendar fields that CalendarFromJulianDay
// left in Data: "<prefix> d/ m/ y à  h: min (TU)", each number after its blank.
// Written into one string: a press composes two lines.
QString PhaseLine(QStringView prefix)
{
    using Ui::TextRules::SignedNumberText;
    const Proc::DataRecord& data = Proc::Data;
    QString line;
    line.reserve(64);
    line.append(prefix)
        .append(SignedNumberText(*data.CalDay))
        .append(u'/')
        .append(SignedNumberText(*data.CalMonth))
        .append(u'/')
        .append(SignedNumberText(*data.CalYear))
        .append(u" à ")
        .append(SignedNumberText(std::floor(*data.CalHour)))
        .append(u':')
        .append(SignedNumberText(data.CalMinute))
        .append(u" (TU)");
    return line;
}

// The refusal of the field that a step of the Moon's computation comes from.
Refusal RefusalOf(const Almanac::RefusedInstant& refused)
{
    switch (refused.part) {
    case Almanac::InstantPart::Hour:
        return { "txtHeure", FieldError::ExpectedFor(refused.quantity) };
    case Almanac::InstantPart::Month:
        return { "txtMois", FieldError::ExpectedFor(refused.quantity) };
    case Almanac::InstantPart::Year:
        break;
    }
    return { "txtAnnee",
        refused.everyMonth ? FieldError::ExpectedYearOfEveryMonth()
                           : FieldError::ExpectedFor(refused.quantity) };
}

PhaseLines Compute(const TypedInstant& t)
{
    Almanac::MoonAt moon {};
    try {
        moon = Almanac::ComputeMoonAt({ t.year, t.month, t.day, t.hour, t.minute });
    } catch (const Almanac::RefusedInstant& refused) {
        throw RefusalOf(refused);
    }

    PhaseLines lines;
    lines.lblNLune = ForField("txtAnnee", [&] {
        Proc::CalendarFromJulianDay(moon.newMoonJulianDay);
        return PhaseLine(u"Nouvelle lune le : ");
    });
    lines.lblPLune = ForField("txtAnnee", [&] {
        Proc::CalendarFromJulianDay(moon.fullMoonJulianDay);
        return PhaseLine(u"Pleine lune le : ");
    });
    lines.description = MoonDescription(moon.illuminatedFraction, moon.newMoonFirst);
    return lines;
}

} // namespace

Outcome<PhaseLines> PressPhase(const DateTimeFields& fields)
{
    return RunPress([&] {
        TypedInstant typed {};
        typed.day = ReadWholeField(fields.txtJour, "txtJour");
        typed.hour = ReadHourField(fields.txtHeure, "txtHeure");
        typed.minute = ReadWholeField(fields.txtMinute, "txtMinute");
        typed.year = ReadYearOfEveryMonthField(fields.txtAnnee, "txtAnnee");
        typed.month = ReadMonthField(fields.txtMois, "txtMois");
        return Compute(typed);
    });
}

Outcome<PhaseLines> PhaseAt(const TypedInstant& instant)
{
    return RunPress([&] { return Compute(instant); });
}

void DrawPhase(Proc::DrawingSurface& surface)
{
    Proc::DrawMoonPhase(surface, Proc::Data.IlluminatedFraction, Proc::Data.NewMoonFirst);
}

} // namespace Ui
