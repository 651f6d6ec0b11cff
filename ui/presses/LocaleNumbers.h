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

// The text of a field read by LeadingNumber whose user may type a number as
// the locale writes it, in the plain form LeadingNumber reads: the locale's
// own signs become "-" and "+" (the minus U+2212 of a Swedish or Finnish
// setting), its native digits ASCII ones (an Egyptian Arabic setting), its
// exponent mark an "e", and, when the text holds no ".", its decimal
// separator a point, so that "-0,5" in a French setting reads as minus one
// half. The invisible direction marks that some locales write around their
// signs (U+200E, U+200F, U+061C) are dropped, so that a sign reads with them
// or without. A text that holds a "." already keeps its separators ("1,5.2"
// still reads as 1); everything else is left as it is.
QString LocaleNumberAsPlain(const QString& text, const QLocale& locale = QLocale());

} // namespace Ui
