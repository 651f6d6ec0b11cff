// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the press models of the tool windows have in common: the outcome of a
// press (the results, or the first field refused and why), the reading of a
// field's text, and the steps of the arithmetic whose failure names a field.
//
// A press model takes the texts of a window's fields and gives what the
// window must show; it holds no widget. Inside a model a refused step throws
// its Refusal, and RunPress turns it into the outcome.
#pragma once

#include "Errors.h"
#include "FieldError.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <variant>

namespace Ui {

// The field a press refuses, by its object name ("txtAnnee"), and what it
// must hold, in French.
struct Refusal {
    const char* field;
    QString expected;
};

// Either what the window shows after the press, or the refused field.
template <typename Result> using Outcome = std::variant<Result, Refusal>;

// The texts of the five fields of a window that takes a date and a time of
// day, by the names of the fields.
struct DateTimeFields {
    QString txtJour, txtMois, txtAnnee, txtHeure, txtMinute;
};

// A date or time field: RoundToInteger(LeadingNumber(text)). A value beyond
// 16 bits refuses `field` with `expected`, the words of the field's whole
// range, so that a field states the same bounds whichever side is exceeded;
// by default those of a 16-bit whole number.
std::int16_t ReadWholeField(const QString& text, const char* field);
std::int16_t ReadWholeField(const QString& text, const char* field, const QString& expected);

// The fields whose range JulianDay and FractionalDay narrow: a month (up to
// 32766), an hour (with its minutes, the minutes of the day), a year (one
// fewer below when the month is below 3), each refused with the same words
// as the arithmetic refuses it.
std::int16_t ReadMonthField(const QString& text, const char* field);
std::int16_t ReadHourField(const QString& text, const char* field);
std::int16_t ReadYearField(const QString& text, const char* field);
// The year of a window that also takes 1 January of the year typed, whatever
// the month: -32767 to 32767.
std::int16_t ReadYearOfEveryMonthField(const QString& text, const char* field);
// The year of a window that places the satellites: FirstSatelliteYear to
// LastSatelliteYear, whose every instant their angles can be reduced at.
std::int16_t ReadSatelliteYearField(const QString& text, const char* field);
// A field holding another quantity: LeadingNumber of the text as the locale
// writes numbers (LocaleNumberAsPlain: its signs, digits, exponent and, when
// the text has no point, its decimal separator). A number too large for a
// double refuses `field` with `expected`; digits that no number begins with
// (a sign of another setting before them) refuse it as no decimal number.
double ReadNumberField(
    const QString& text, const char* field, const QString& expected, const QLocale& locale);

// Runs one step of the arithmetic; an overflow or a domain error refuses `field`.
template <typename Step> auto ForField(const char* field, Step&& step) -> decltype(step())
{
    try {
        return step();
    } catch (const Proc::ComputationError& e) {
        throw Refusal { field, FieldError::ExpectedFor(e.quantity) };
    }
}

// FractionalDay, whose overflow refuses the hour field.
double FractionalDayFor(const char* hourField, std::int16_t day, std::int16_t hour, std::int16_t minute);
// JulianDay, whose overflow refuses the month field or the year field,
// whichever of the two made it.
double JulianDayFor(const char* yearField, const char* monthField, std::int16_t year, std::int16_t month,
    double fractionalDay);

// The results that `press` returns, or the refusal that one of its steps threw.
template <typename Press> auto RunPress(Press&& press) -> Outcome<decltype(press())>
{
    try {
        return press();
    } catch (const Refusal& refusal) {
        return refusal;
    }
}

} // namespace Ui
