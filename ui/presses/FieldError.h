// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A field that cannot be read, or whose value makes the arithmetic overflow,
// and the French words that say what the field must hold. Numbers in them are
// written as LocaleNumberText writes them for the user's locale, and the
// bounds they state are those the windows really accept.
#pragma once

#include "Errors.h"

#include <QLocale>
#include <QString>

namespace Ui {

class FieldError {
public:
    FieldError(QString field, QString expected)
        : field_(std::move(field))
        , expected_(std::move(expected))
    {
    }

    // The French message shown to the user: « Année » : ...
    QString message() const;

    const QString& field() const { return field_; }

    // What a field's value must satisfy for a computation step not to
    // overflow. A Julian Day out of range is named as such: a field that holds
    // something else says what it must hold itself.
    static QString ExpectedFor(Proc::Quantity quantity, const QLocale& locale = QLocale());
    // What a field read as a 16-bit whole number must hold.
    static QString ExpectedWholeNumber(const QLocale& locale = QLocale());
    // The year of a window that also takes 1 January of the year typed,
    // whatever the month: year - 1 must fit 16 bits.
    static QString ExpectedYearOfEveryMonth(const QLocale& locale = QLocale());
    // The year of the satellites' windows: the years whose every instant the
    // satellites' angles can be reduced at.
    static QString ExpectedSatelliteYear(const QLocale& locale = QLocale());
    // A number of days added to a date at Julian Day `origin`: the sum must be
    // a Julian Day that converts to a date.
    static QString ExpectedDaysFrom(double origin, const QLocale& locale = QLocale());
    // A Julian Day typed as a decimal number: an example in the locale's form,
    // and with a point (which every locale reads) when the two differ.
    static QString ExpectedDecimalNumber(const QLocale& locale = QLocale());
    // The same for another quantity, with `example` as the example.
    static QString ExpectedDecimalNumber(double example, const QLocale& locale = QLocale());

private:
    QString field_;
    QString expected_;
};

} // namespace Ui
