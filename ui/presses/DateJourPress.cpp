// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DateJourPress.h"

#include "Data.h"
#include "JulianDay.h"
#include "TextRules.h"

namespace Ui {

Outcome<DateJourResult> PressDateJour(const DateJourFields& fields, const QLocale& locale)
{
    return RunPress([&] {
        using Proc::Data;
        // The origin date at 0 h, read in the Gregorian calendar.
        const std::int16_t day = ReadWholeField(fields.txtJour1, "txtJour1");
        Data.DayValue = Proc::FractionalDay(day, 0, 0);
        const std::int16_t year = ReadYearField(fields.txtAnnee1, "txtAnnee1");
        const std::int16_t month = ReadMonthField(fields.txtMois1, "txtMois1");
        Data.DayValue = JulianDayFor("txtAnnee1", "txtMois1", year, month, Data.DayValue);

        // The number of days is used as typed, fractions and sign included,
        // as the locale writes numbers or with a point. One too large for a
        // double, or one that takes the result beyond the Julian Days that
        // convert, is refused with the range this origin allows.
        const QString daysExpected = FieldError::ExpectedDaysFrom(Data.DayValue, locale);
        Data.DayValue = Data.DayValue + ReadNumberField(fields.txtNbJour, "txtNbJour", daysExpected, locale);
        try {
            Proc::CalendarFromJulianDay(Data.DayValue);
        } catch (const Proc::ComputationError&) {
            throw Refusal { "txtNbJour", daysExpected };
        }

        using Ui::TextRules::SignedNumberText;
        return DateJourResult { SignedNumberText(*Data.CalYear), SignedNumberText(*Data.CalMonth),
            SignedNumberText(*Data.CalDay) };
    });
}

} // namespace Ui
