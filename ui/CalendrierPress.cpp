// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CalendrierPress.h"

#include "TextRules.h"

namespace {

std::int16_t ReadWholeField(const QString& text, const QString& fieldName)
{
    try {
        return TextRules::RoundToInteger(TextRules::LeadingNumber(text));
    } catch (const TextRules::UnreadableNumber&) {
        throw FieldError(fieldName, FieldError::ExpectedWholeNumber());
    }
}

constexpr std::int16_t January = 1, December = 12;

} // namespace

LunarMonth PressCalendrier(const QString& monthText, const QString& yearText)
{
    // A page holds a month of the calendar: the other windows' arithmetic
    // takes any month number, a page of days cannot. The month is read and
    // checked first, so that a warning names the first field refused.
    const std::int16_t month = ReadWholeField(monthText, MonthFieldName);
    if (month < January || month > December)
        throw FieldError(MonthFieldName, QStringLiteral("le mois doit être compris entre 1 et 12."));
    const std::int16_t year = ReadWholeField(yearText, YearFieldName);
    try {
        return ComputeLunarMonth(year, month);
    } catch (const Proc::OverflowError& e) {
        throw FieldError(YearFieldName, FieldError::ExpectedFor(e.quantity));
    } catch (const Proc::DomainError& e) {
        throw FieldError(YearFieldName, FieldError::ExpectedFor(e.quantity));
    }
}
