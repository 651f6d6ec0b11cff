// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DateJulienPress.h"

#include "Data.h"
#include "LocaleNumbers.h"

namespace Ui {

// Converts the typed date and time to a Julian Day inside RunPress: the day and time become a
// fractional day first, then the year and month complete the conversion.
Outcome<DateJulienResult> PressDateJulien(const DateTimeFields& fields, const QLocale& locale)
{
    return RunPress([&] {
        const std::int16_t day = ReadWholeField(fields.txtJour, "txtJour");
        const std::int16_t hour = ReadHourField(fields.txtHeure, "txtHeure");
        const std::int16_t minute = ReadWholeField(fields.txtMinute, "txtMinute");
        Proc::Data.DayValue = FractionalDayFor("txtHeure", day, hour, minute);
        const std::int16_t year = ReadYearField(fields.txtAnnee, "txtAnnee");
        const std::int16_t month = ReadMonthField(fields.txtMois, "txtMois");
        // Takes the fractional day back from the shared Data.DayValue, which must therefore be
        // stored before this call.
        const double jd = JulianDayFor("txtAnnee", "txtMois", year, month, Proc::Data.DayValue);
        return DateJulienResult { Ui::LocaleNumberText(jd, locale) };
    });
}

} // namespace Ui
