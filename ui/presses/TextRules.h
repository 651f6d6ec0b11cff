// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the tool windows turn field text into numbers and numbers into text.
//
// These rules are the same in every window and do not depend on the user's
// locale: the decimal point of a typed date or time is always ".".
#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>

namespace Ui::TextRules {

// A field value that cannot be represented: outside the 16-bit range, or a
// number too large for a double.
class UnreadableNumber : public std::range_error {
public:
    using std::range_error::range_error;
};

// Reads the number at the start of the text. Blanks, tabs and line feeds are
// ignored wherever they stand; then an optional sign, decimal digits with at
// most one "." and an optional decimal exponent are read for as long as they
// form a number. Text that does not begin with a number gives 0, so "12abc"
// reads 12, "1,5" reads 1 and "1 2" reads 12. Runs in linear time.
// Raises UnreadableNumber when the number is too large for a double.
double LeadingNumber(const QString& text);

// Whether LeadingNumber finds a number at the start of the text (after the
// ignored blanks: an optional sign, then a digit, or a "." and a digit), as
// against text that it reads as 0 for want of one.
bool BeginsWithNumber(const QString& text);

// Whether the text holds a decimal digit of any script.
bool HoldsDigit(const QString& text);

// The nearest 16-bit integer, ties going to the even neighbour (2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2). Raises UnreadableNumber outside -32768..32767.
std::int16_t RoundToInteger(double value);

// A whole number as text: a blank before zero and positive values, a minus
// sign before negative ones, then the digits without grouping or leading
// zeros (6 -> " 6", 0 -> " 0", -44 -> "-44").
QString SignedNumberText(double wholeNumber);

} // namespace Ui::TextRules
