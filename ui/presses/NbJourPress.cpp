// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NbJourPress.h"

#include "Data.h"
#include "JulianDay.h"
#include "TextRules.h"

#include <cmath>

namespace Ui {

namespace {

// Both dates are taken at noon, where every Julian Day is a whole number held
// exactly: the difference is then a whole number of days.
constexpr std::int16_t Noon = 12;

} // namespace

Outcome<NbJourResult> PressNbJour(const NbJourFields& fields)
{
    return RunPress([&] {
        const std::int16_t day1 = ReadWholeField(fields.txtJour1, "txtJour1");
        Proc::Data.DayValue = Proc::FractionalDay(day1, Noon, 0);
        const std::int16_t year1 = ReadYearField(fields.txtAnnee1, "txtAnnee1");
        const std::int16_t month1 = ReadMonthField(fields.txtMois1, "txtMois1");
        Proc::Data.DayValue = JulianDayFor("txtAnnee1", "txtMois1", year1, month1, Proc::Data.DayValue);

        const std::int16_t day2 = ReadWholeField(fields.txtJour2, "txtJour2");
        double second = Proc::FractionalDay(day2, Noon, 0);
        const std::int16_t year2 = ReadYearField(fields.txtAnnee2, "txtAnnee2");
        const std::int16_t month2 = ReadMonthField(fields.txtMois2, "txtMois2");
        second = JulianDayFor("txtAnnee2", "txtMois2", year2, month2, second);

        return NbJourResult { Ui::TextRules::SignedNumberText(std::fabs(second - Proc::Data.DayValue)) };
    });
}

} // namespace Ui
