// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhasePress.h"

#include "Data.h"
#include "DrawMoonPhase.h"
#include "JulianDay.h"
#include "Moon.h"
#include "MoonPhase.h"
#include "Sun.h"
#include "TextRules.h"

#include <cmath>
#include <limits>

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

// JulianDay for the Moon window. Its search also takes 1 January of the year
// typed, which year -32768 cannot hold whatever the month: the year is refused
// in those words.
double PhaseJulianDay(std::int16_t year, std::int16_t month, double fractionalDay)
{
    if (year == std::numeric_limits<std::int16_t>::min())
        throw Refusal { "txtAnnee", FieldError::ExpectedYearOfEveryMonth() };
    return JulianDayFor("txtAnnee", "txtMois", year, month, fractionalDay);
}

PhaseLines Compute(const TypedInstant& t)
{
    using Proc::Data;
    // The Sun and the Moon at the typed instant.
    const double instant
        = PhaseJulianDay(t.year, t.month, FractionalDayFor("txtHeure", t.day, t.hour, t.minute));
    Data.JulianCenturies = Proc::CenturiesSince1900(instant);
    ForField("txtAnnee", [] {
        Proc::ComputeSun();
        Proc::ComputeMoon();
    });

    // The fraction at that instant; the new and full moon searched from 0 h
    // of the typed date.
    const double dateJulianDay = PhaseJulianDay(t.year, t.month, FractionalDayFor("txtHeure", t.day, 0, 0));
    Data.YearStartJulianDay = PhaseJulianDay(t.year, 1, 1.0);
    ForField("txtAnnee", [&] { Proc::ComputeMoonPhase(t.year, dateJulianDay, Data.YearStartJulianDay); });

    PhaseLines lines;
    lines.lblNLune = ForField("txtAnnee", [] {
        Proc::CalendarFromJulianDay(*Data.NewMoonJulianDay);
        return PhaseLine(u"Nouvelle lune le : ");
    });
    lines.lblPLune = ForField("txtAnnee", [] {
        Proc::CalendarFromJulianDay(Data.FullMoonJulianDay);
        return PhaseLine(u"Pleine lune le : ");
    });
    return lines;
}

} // namespace

Outcome<PhaseLines> PressPhase(const DateTimeFields& fields)
{
    return RunPress([&] {
        TypedInstant typed {};
        typed.day = ReadWholeField(fields.txtJour, "txtJour");
        typed.hour = ReadWholeField(fields.txtHeure, "txtHeure");
        typed.minute = ReadWholeField(fields.txtMinute, "txtMinute");
        typed.year = ReadWholeField(fields.txtAnnee, "txtAnnee");
        typed.month = ReadWholeField(fields.txtMois, "txtMois");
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
