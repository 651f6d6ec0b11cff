// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LunarMonthPress.h"

namespace Ui {

namespace {

constexpr std::int16_t January = 1, December = 12;

// The year field refused for the reason a month of it could not be computed.
[[noreturn]] void RefuseYear(const Almanac::RefusedInstant& refused)
{
    throw Refusal { "txtAnnee",
        refused.everyMonth ? FieldError::ExpectedYearOfEveryMonth()
                           : FieldError::ExpectedFor(refused.quantity) };
}

} // namespace

Outcome<Almanac::LunarMonth> PressLunarMonth(const QString& txtMois, const QString& txtAnnee)
{
    return RunPress([&] {
        // A page holds a month of the calendar: the other windows' arithmetic
        // takes any month number, a page of days cannot. The month is read
        // and checked first, so that a warning names the first field refused.
        const QString monthExpected = QStringLiteral("le mois doit être compris entre 1 et 12.");
        const std::int16_t month = ReadWholeField(txtMois, "txtMois", monthExpected);
        if (month < January || month > December)
            throw Refusal { "txtMois", monthExpected };
        const std::int16_t year = ReadYearOfEveryMonthField(txtAnnee, "txtAnnee");
        try {
            return Almanac::ComputeLunarMonth(year, month);
        } catch (const Almanac::RefusedInstant& refused) {
            RefuseYear(refused);
        }
    });
}

Outcome<std::vector<Almanac::LunarMonth>> PressLunarYear(const QString& txtAnnee)
{
    return RunPress([&] {
        const std::int16_t year = ReadYearOfEveryMonthField(txtAnnee, "txtAnnee");
        try {
            return Almanac::ComputeLunarYear(year);
        } catch (const Almanac::RefusedInstant& refused) {
            RefuseYear(refused);
        }
    });
}

} // namespace Ui
