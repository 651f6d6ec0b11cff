// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocaleNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

QString Ui::LocaleNumberText(double value, const QLocale& locale)
{
    // std::to_chars ignores the C library's locale, which Qt sets from the
    // environment; the separator is then taken from QLocale alone.
    char buffer[64];
    // A minus goes before negative values only: -0.0 is written as 0.
    if (value == 0.0)
        value = 0.0;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

namespace {

// Marks that set the direction of the text around them and show nothing.
bool IsDirectionMark(char32_t c)
{
    return c == U'\u200E' || c == U'\u200F' || c == U'\u061C';
}

QString WithoutDirectionMarks(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (const QChar c : text)
        if (!IsDirectionMark(c.unicode()))
            plain.append(c);
    return plain;
}

// Replaces `symbol` by `plain` where the locale writes one of its own.
void Replace(QString& text, const QString& symbol, QStringView plain)
{
    if (!symbol.isEmpty() && symbol != plain)
        text.replace(symbol, plain.toString());
}

} // namespace

QString Ui::LocaleNumberAsPlain(const QString& text, const QLocale& locale)
{
    QString plain = WithoutDirectionMarks(text);
    // The exponent first: some locales write it with digits ("×10^").
    Replace(plain, WithoutDirectionMarks(locale.exponential()), u"e");
    Replace(plain, WithoutDirectionMarks(locale.negativeSign()), u"-");
    Replace(plain, WithoutDirectionMarks(locale.positiveSign()), u"+");

    const auto zero = locale.zeroDigit().toUcs4();
    if (zero.size() == 1 && zero.front() != U'0') {
        auto codePoints = plain.toUcs4();
        for (auto& c : codePoints)
            if (c >= zero.front() && c <= zero.front() + 9)
                c = U'0' + (c - zero.front());
        plain = QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.data()), codePoints.size());
    }

    const QString point = QStringLiteral(".");
    if (!plain.contains(point))
        Replace(plain, locale.decimalPoint(), point);
    return plain;
}

namespace {

// An exponent beyond this magnitude is held at it while its digits are read:
// the value is then far outside the range of a double either way, and the
// decimal text handed to the conversion stays short.
constexpr std::int64_t ExponentLimit = 100'000;

// Walks the text one character (or one locale symbol) at a time; nothing is
// ever read twice, so a scan is linear in the text's length.
class Scanner {
public:
    // The text and the locale's symbols are read without their direction
    // marks, as LocaleNumberAsPlain reads the date fields.
    Scanner(QStringView text, const QLocale& locale)
        : text_(text)
        , decimalPoint_(WithoutDirectionMarks(locale.decimalPoint()))
        , negativeSign_(WithoutDirectionMarks(locale.negativeSign()))
        , positiveSign_(WithoutDirectionMarks(locale.positiveSign()))
        , exponential_(WithoutDirectionMarks(locale.exponential()))
    {
        const QString zero = locale.zeroDigit();
        const auto codePoints = zero.toUcs4();
        if (codePoints.size() == 1)
            nativeZero_ = codePoints.front();
    }

    bool atEnd() const { return pos_ >= text_.size(); }

    // Takes `symbol` when the text continues with it.
    bool take(QStringView symbol)
    {
        if (symbol.isEmpty() || !text_.sliced(pos_).startsWith(symbol))
            return false;
        pos_ += symbol.size();
        return true;
    }
    bool take(char16_t c) { return take(QStringView(&c, 1)); }

    // Takes a sign; true when it is a minus.
    bool takeSign()
    {
        if (take(negativeSign_) || take(u'-'))
            return true;
        if (!take(positiveSign_))
            take(u'+');
        return false;
    }

    bool takeDecimalPoint() { return take(decimalPoint_) || take(u'.'); }

    bool takeExponentMark() { return take(u'e') || take(u'E') || take(exponential_); }

    // Takes one digit, ASCII or native, and gives its value; -1 when the
    // text does not continue with a digit.
    int takeDigit()
    {
        if (atEnd())
            return -1;
        const char16_t c = text_[pos_].unicode();
        if (c >= u'0' && c <= u'9') {
            ++pos_;
            return c - u'0';
        }
        if (nativeZero_ == 0)
            return -1;
        char32_t codePoint = c;
        qsizetype length = 1;
        if (QChar::isHighSurrogate(c) && pos_ + 1 < text_.size() && text_[pos_ + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(c, text_[pos_ + 1].unicode());
            length = 2;
        }
        if (codePoint < nativeZero_ || codePoint > nativeZero_ + 9)
            return -1;
        pos_ += length;
        return static_cast<int>(codePoint - nativeZero_);
    }

private:
    QStringView text_;
    qsizetype pos_ = 0;
    QString decimalPoint_, negativeSign_, positiveSign_, exponential_;
    char32_t nativeZero_ = 0; // 0 when the locale writes ASCII digits
};

QStringView WithoutBlanksAround(QStringView text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin].isSpace())
        ++begin;
    while (end > begin && text[end - 1].isSpace())
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

std::optional<double> Ui::ReadLocaleNumber(const QString& text, const QLocale& locale)
{
    const QString unmarked = WithoutDirectionMarks(text);
    Scanner in(WithoutBlanksAround(unmarked), locale);

    // The number in the plain form that std::from_chars reads, whatever the
    // locale wrote: "-", ASCII digits, ".", "e" and the exponent.
    std::string number;
    if (in.takeSign())
        number.push_back('-');

    // The decimal order of magnitude of the first significant digit, to tell
    // a value below the smallest double from one above the largest.
    std::int64_t magnitude = 0;
    bool digits = false, significant = false;
    for (int d; (d = in.takeDigit()) >= 0;) {
        number.push_back(static_cast<char>('0' + d));
        digits = true;
        significant = significant || d != 0;
        if (significant)
            ++magnitude;
    }
    if (in.takeDecimalPoint()) {
        number.push_back('.');
        for (int d; (d = in.takeDigit()) >= 0;) {
            number.push_back(static_cast<char>('0' + d));
            digits = true;
            if (!significant && d == 0)
                --magnitude;
            significant = significant || d != 0;
        }
    }
    if (!digits)
        return std::nullopt;

    if (in.takeExponentMark()) {
        const bool negative = in.takeSign();
        std::int64_t exponent = 0;
        bool exponentDigits = false;
        for (int d; (d = in.takeDigit()) >= 0;) {
            exponent = std::min(exponent * 10 + d, ExponentLimit);
            exponentDigits = true;
        }
        if (!exponentDigits)
            return std::nullopt;
        if (negative)
            exponent = -exponent;
        magnitude += exponent;
        number += 'e' + std::to_string(exponent);
    }
    if (!in.atEnd())
        return std::nullopt;

    double value = 0.0;
    const char* const end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (error == std::errc::result_out_of_range && (!significant || magnitude < 0))
        return number.front() == '-' ? -0.0 : 0.0;
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}
