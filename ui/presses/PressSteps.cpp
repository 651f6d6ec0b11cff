// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PressSteps.h"

#include "JulianDay.h"
#include "LocaleNumbers.h"
#include "SatellitesAtInstant.h"
#include "TextRules.h"

namespace Ui {

namespace {

// The number a refused decimal field shows as an example: a negative
// fraction, written with the setting's separator.
constexpr double ExampleNumber = -1.5;

} // namespace

std::int16_t ReadWholeField(const QString& text, const char* field)
{
    return ReadWholeField(text, field, FieldError::ExpectedWholeNumber());
}

// Both ways a text can fail, a number too large to read and a rounded value beyond 16 bits, end in
// the one refusal. The locale plays no part: "2,7" stops at the comma and gives 2.
std::int16_t ReadWholeField(const QString& text, const char* field, const QString& expected)
{
    try {
        return Ui::TextRules::RoundToInteger(Ui::TextRules::LeadingNumber(text));
    } catch (const Ui::TextRules::UnreadableNumber&) {
        throw Refusal { field, expected };
    }
}

std::int16_t ReadMonthField(const QString& text, const char* field)
{
    // Only the wording is specific to months: 32767 passes here and is left for JulianDayFor to
    // refuse.
    return ReadWholeField(text, field, FieldError::ExpectedFor(Proc::Quantity::Month));
}

std::int16_t ReadHourField(const QString& text, const char* field)
{
    return ReadWholeField(text, field, FieldError::ExpectedFor(Proc::Quantity::MinutesOfDay));
}

std::int16_t ReadYearField(const QString& text, const char* field)
{
    return ReadWholeField(text, field, FieldError::ExpectedFor(Proc::Quantity::Year));
}

std::int16_t ReadYearOfEveryMonthField(const QString& text, const char* field)
{
    // The narrower range is stated, not checked: -32768 fits in 16 bits, so it passes and is left
    // to the caller's computation.
    return ReadWholeField(text, field, FieldError::ExpectedYearOfEveryMonth());
}

std::int16_t ReadSatelliteYearField(const QString& text, const char* field)
{
    const QString expected = FieldError::ExpectedSatelliteYear();
    const std::int16_t year = ReadWholeField(text, field, expected);
    if (year < Almanac::FirstSatelliteYear || year > Almanac::LastSatelliteYear)
        throw Refusal { field, expected };
    return year;
}

double ReadNumberField(const QString& text, const char* field, const QString& expected, const QLocale& locale)
{
    const QString plain = Ui::LocaleNumberAsPlain(text, locale);
    // Digits that no number begins with are no empty field: what stands
    // before them is a sign or a separator of another setting ("−5" where the
    // minus is "-"), which would otherwise read as 0 without a word.
    if (!Ui::TextRules::BeginsWithNumber(plain) && Ui::TextRules::HoldsDigit(plain))
        throw Refusal { field, FieldError::ExpectedDecimalNumber(ExampleNumber, locale) };
    try {
        return Ui::TextRules::LeadingNumber(plain);
    } catch (const Ui::TextRules::UnreadableNumber&) {
        throw Refusal { field, expected };
    }
}

double FractionalDayFor(const char* hourField, std::int16_t day, std::int16_t hour, std::int16_t minute)
{
    return ForField(hourField, [&] { return Proc::FractionalDay(day, hour, minute); });
}

double JulianDayFor(const char* yearField, const char* monthField, std::int16_t year, std::int16_t month,
    double fractionalDay)
{
    try {
        return Proc::JulianDay(year, month, fractionalDay);
    } catch (const Proc::ComputationError& e) {
        // Any quantity other than the month falls to the year field, while the words still follow
        // the quantity that failed.
        throw Refusal { e.quantity == Proc::Quantity::Month ? monthField : yearField,
            FieldError::ExpectedFor(e.quantity) };
    }
}

} // namespace Ui
