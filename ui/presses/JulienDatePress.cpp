// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JulienDatePress.h"

#include "Data.h"
#include "JulianDay.h"
#include "LocaleNumbers.h"
#include "TextRules.h"

#include <cmath>

namespace Ui {

namespace {

// The days of the week, Sunday first, as Proc::DayOfWeek counts them.
const char* const WeekdayNames[]
    = { "Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi" };

} // namespace

Outcome<JulienDateResult> PressJulienDate(const JulienDateFields& fields, const QLocale& locale)
{
    return RunPress([&] {
        // The Julian Day is read with the user's locale, as the date to Julian
        // Day window writes it; unlike the date fields, text that is not
        // wholly a number is refused rather than read as 0.
        const std::optional<double> jd = Ui::ReadLocaleNumber(fields.txtJulien, locale);
        if (!jd)
            throw Refusal { "txtJulien", FieldError::ExpectedDecimalNumber(locale) };
        try {
            Proc::CalendarFromJulianDay(*jd);
        } catch (const Proc::ComputationError& e) {
            throw Refusal { "txtJulien", FieldError::ExpectedFor(e.quantity, locale) };
        }

        using Ui::TextRules::SignedNumberText;
        const Proc::DataRecord& data = Proc::Data;
        return JulienDateResult { SignedNumberText(*data.CalYear), SignedNumberText(*data.CalMonth),
            SignedNumberText(*data.CalDay), SignedNumberText(std::floor(*data.CalHour)),
            SignedNumberText(data.CalMinute),
            QString::fromUtf8(WeekdayNames[Proc::DayOfWeek(data.CalDayNumber)]) };
    });
}

} // namespace Ui
