// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace Ui::TextRules {

namespace {

// Reads numbers out of typed text and writes whole numbers back as text. LeadingNumber and
// BeginsWithNumber both walk the text with a Reader, which drops the ignored characters, so they
// agree on where a number starts. LeadingNumber collects the longest number into a plain ASCII
// string, hands it to from_chars, and asks IsUnderflow which way an out-of-range result went.
// RoundToInteger and SignedNumberText work on doubles alone.
bool IsIgnored(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}
bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Walks the text, skipping the ignored characters, one character at a time.
// Only ASCII characters are ever taken into a number.
class Reader {
public:
    // From here on pos_ stands on a character that counts or at the end; take keeps this so by
    // skipping after each step.
    explicit Reader(QStringView text)
        : text_(text)
    {
        skip();
    }
    bool atEnd() const { return pos_ >= text_.size(); }
    char16_t peek() const { return text_[pos_].unicode(); }
    // Call only after peek has shown an ASCII character, since the cast to char would mangle
    // others.
    void take(std::string& out)
    {
        out.push_back(static_cast<char>(text_[pos_++].unicode()));
        skip();
    }
    qsizetype position() const { return pos_; }
    void rewind(qsizetype pos) { pos_ = pos; }

private:
    void skip()
    {
        while (pos_ < text_.size() && IsIgnored(text_[pos_].unicode()))
            ++pos_;
    }
    QStringView text_;
    qsizetype pos_ = 0;
};

// True when the number collected in `number` (sign, mantissa, exponent) lies
// below the smallest double rather than above the largest one.
bool IsUnderflow(const std::string& number)
{
    std::size_t i = (number[0] == '+' || number[0] == '-') ? 1 : 0;
    bool point = false, significant = false;
    long long integerDigits = 0, zerosAfterPoint = 0;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        const char c = number[i];
        if (c == '.')
            point = true;
        else if (!point && (significant || c != '0')) {
            significant = true;
            ++integerDigits;
        } else if (point && !significant) {
            if (c == '0')
                ++zerosAfterPoint;
            else
                significant = true;
        }
    }
    if (!significant)
        return true; // zero, whatever its exponent
    long long exponent = 0;
    bool negative = false;
    if (i < number.size()) {
        ++i;
        if (i < number.size() && (number[i] == '+' || number[i] == '-'))
            negative = number[i++] == '-';
        // Stopping at this bound keeps a very long exponent from overflowing long long.
        for (; i < number.size() && exponent < 1'000'000'000'000; ++i)
            exponent = exponent * 10 + (number[i] - '0');
    }
    // Decimal order of magnitude of the first significant digit, plus one.
    const long long magnitude = integerDigits > 0 ? integerDigits : -zerosAfterPoint;
    // Called only for a value already out of range, so the sign is enough: 1e-400 gives 1 - 400 =
    // -399, an underflow; 0.001e400 gives -2 + 400 = 398, an overflow.
    return magnitude + (negative ? -exponent : exponent) < 0;
}

} // namespace

double LeadingNumber(const QString& text)
{
    Reader in(text);
    std::string number;
    if (!in.atEnd() && (in.peek() == u'+' || in.peek() == u'-'))
        in.take(number);
    // One digit on either side of the point is enough: ".5" and "5." are numbers, "-." is not.
    bool digits = false;
    while (!in.atEnd() && IsDigit(in.peek())) {
        in.take(number);
        digits = true;
    }
    if (!in.atEnd() && in.peek() == u'.') {
        in.take(number);
        while (!in.atEnd() && IsDigit(in.peek())) {
            in.take(number);
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    // An exponent counts only when at least one digit follows it.
    if (!in.atEnd() && (in.peek() == u'e' || in.peek() == u'E')) {
        const qsizetype mark = in.position();
        // Kept to undo a bare exponent: "12e+" goes back to "12".
        const std::size_t length = number.size();
        in.take(number);
        if (!in.atEnd() && (in.peek() == u'+' || in.peek() == u'-'))
            in.take(number);
        bool exponentDigits = false;
        while (!in.atEnd() && IsDigit(in.peek())) {
            in.take(number);
            exponentDigits = true;
        }
        if (!exponentDigits) {
            number.resize(length);
            in.rewind(mark);
        }
    }

    // from_chars reads no leading "+".
    const char* first = number.data() + (number.front() == '+' ? 1 : 0);
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // The error is the same for too small and too large; a tiny value becomes zero with its
        // sign, so "-1e-400" gives -0.0.
        if (IsUnderflow(number))
            return number.front() == '-' ? -0.0 : 0.0;
        throw UnreadableNumber("number too large for a double");
    }
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        throw UnreadableNumber("number too large for a double");
    return value;
}

bool BeginsWithNumber(const QString& text)
{
    Reader in(text);
    std::string taken;
    if (!in.atEnd() && (in.peek() == u'+' || in.peek() == u'-'))
        in.take(taken);
    if (!in.atEnd() && in.peek() == u'.')
        in.take(taken);
    return !in.atEnd() && IsDigit(in.peek());
}

bool HoldsDigit(const QString& text)
{
    // isDigit accepts digits beyond ASCII, which LeadingNumber does not read, so such text can
    // pass here and still read as 0.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

std::int16_t RoundToInteger(double value)
{
    const double rounded = std::nearbyint(value);
    // Written as a negated range so that NaN is refused too; as the test follows the rounding,
    // 32767.5 becomes 32768 and raises.
    if (!(rounded >= std::numeric_limits<std::int16_t>::min()
            && rounded <= std::numeric_limits<std::int16_t>::max()))
        throw UnreadableNumber("outside the 16-bit range");
    return static_cast<std::int16_t>(rounded);
}

QString SignedNumberText(double wholeNumber)
{
    // Room for the largest double, which has 309 digits before the point.
    char digits[400];
    const double magnitude = std::fabs(wholeNumber);
    const auto result = std::to_chars(digits, digits + sizeof digits, magnitude, std::chars_format::fixed, 0);
    // Negative zero is not below zero, so it gets the blank, and fabs has already dropped its
    // sign.
    QString text(wholeNumber < 0 ? u'-' : u' ');
    text.append(QLatin1String(digits, result.ptr));
    return text;
}

} // namespace Ui::TextRules
