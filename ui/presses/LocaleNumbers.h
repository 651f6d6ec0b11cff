// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers written and read with the user's decimal separator.
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace Ui {

// At most 15 significant digits, rounded to nearest, no trailing zeros and no
// separator when nothing follows it, ASCII digits without grouping, a "-"
// before negative values (-0.0 is not negative: it is written "0"), and the
// decimal separator of the locale (a comma in a French setting). Very large
// or very small magnitudes take an exponent.
QString LocaleNumberText(double value, const QLocale& locale = QLocale());

// Reads text that must be one finite decimal number as a whole, blanks before
// and after it allowed: an optional sign ("+", "-" or the locale's own signs),
// digits (ASCII or the locale's native digits) with at most one decimal
// separator, then an optional exponent ("e", "E" or the locale's own mark,
// an optional sign, digits). The separator is the locale's, and a "." is
// taken as well, so that a number pasted from elsewhere reads in a setting
// with a decimal comma. Digit groups are refused rather than guessed at, as
// are infinities, NaN, an empty text and anything after the number. A value
// too small for a double reads as zero, one too large is refused.
// Reads back whatever LocaleNumberText writes for the same locale. Runs in
// time linear in the length of the text.
std::optional<double> ReadLocaleNumber(const QString& text, const QLocale& locale = QLocale());

// The text of a field read by LeadingNumber whose user may type the locale's
// decimal separator: when the text holds no ".", each of the locale's
// separators becomes one, so that "-0,5" in a French setting reads as minus
// one half. A text that holds a "." already is left as it is ("1,5.2" still
// reads as 1), and so is every text in a locale whose separator is the point.
QString LocaleSeparatorAsPoint(const QString& text, const QLocale& locale = QLocale());

} // namespace Ui
