// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader of "Jour Julien" (ReadLocaleNumber) against a grammar of its
// own of what a number in the locale is, both ways. Input: the locale line,
// then any bytes: the text read, and the choices and numbers drawn from it.
//
// The grammar, a regular expression built from the locale's symbols: blanks
// (Unicode's spaces and separators, and the controls tab to carriage
// return), an optional sign ("+", "-" or the locale's own), digits (ASCII or
// the locale's native ones) with at most one separator (the locale's or a
// point) and at least one digit, an optional exponent (e, E or the locale's
// mark, an optional sign, digits), blanks; the invisible direction marks
// (U+200E, U+200F, U+061C) are no part of it: they are dropped from the text
// and from the locale's symbols wherever they stand, before it is matched.
//
// What must hold:
// - a text the grammar refuses is refused; a text it accepts is read as the
//   C library reads its plain ASCII form, or refused when that is beyond the
//   doubles (a value below the smallest reads as zero, with its sign);
// - a text written from the grammar by choices drawn from the input, symbol
//   by symbol, is read as its plain form says;
// - what LocaleNumberText writes for a double reads back as the double
//   rounded to 15 significant digits: doubles of any bit pattern, and
//   doubles of the sizes the windows meet (Julian Days of the 16-bit years
//   with their fraction, day counts, small fractions).
#include "ModelFuzzSupport.h"

#include "LocaleNumbers.h"

#include <QRegularExpression>

#include <charconv>
#include <cstring>
#include <string>

using namespace ModelFuzz;

namespace {

const char16_t Blanks[] = { u' ', u'\t', u'\n', u'\v', u'\f', u'\r', 0x0085, 0x00A0, 0x1680, 0x2000, 0x2007,
    0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000 };

QString Unmarked(QString text)
{
    for (const char16_t mark : { u'\u200E', u'\u200F', u'\u061C' })
        text.remove(QChar(mark));
    return text;
}

// The symbols of a locale and the grammar made of them.
struct Grammar {
    explicit Grammar(const QLocale& locale)
        : negative(Unmarked(locale.negativeSign()))
        , positive(Unmarked(locale.positiveSign()))
        , separator(Unmarked(locale.decimalPoint()))
        , mark(Unmarked(locale.exponential()))
    {
        const QList<uint> zero = locale.zeroDigit().toUcs4();
        nativeZero = zero.size() == 1 && zero[0] != u'0' ? zero[0] : 0;
        const QString digit = nativeZero
            ? QStringLiteral("[0-9\\x{%1}-\\x{%2}]").arg(nativeZero, 0, 16).arg(nativeZero + 9, 0, 16)
            : QStringLiteral("[0-9]");
        const QString blank = QStringLiteral(
            "[\\x{9}-\\x{d}\\x{20}\\x{85}\\x{a0}\\x{1680}\\x{2000}-\\x{200a}\\x{2028}\\x{2029}\\x{202f}"
            "\\x{205f}\\x{3000}]");
        const auto either = [](const QString& own, const char* plain) {
            return QStringLiteral("(?:%1|%2)").arg(QRegularExpression::escape(own), QLatin1String(plain));
        };
        const QString sign = QStringLiteral("(%1|%2)").arg(either(negative, "-"), either(positive, "\\+"));
        const QString point = either(separator, "\\.");
        const QString exponentMark = QStringLiteral("(?:e|E|%1)").arg(QRegularExpression::escape(mark));
        pattern.setPattern(QStringLiteral("^%1*%2?(%3*)(?:(%4)(%3*))?(?:%5%6?(%3+))?%1*$")
                               .arg(blank, sign, digit, point, exponentMark, sign));
    }

    // ASCII digits of a run of digits, native ones mapped.
    std::string Ascii(QStringView digits) const
    {
        std::string ascii;
        for (char32_t c : digits.toUcs4())
            ascii.push_back(static_cast<char>(c >= U'0' && c <= U'9' ? c : '0' + (c - nativeZero)));
        return ascii;
    }

    // The plain form ("-12.5e-3") of a text the grammar accepts, or nothing.
    std::optional<std::string> Plain(const QString& text) const
    {
        const QRegularExpressionMatch m = pattern.match(Unmarked(text));
        if (!m.hasMatch())
            return std::nullopt;
        const QString whole = m.captured(2), fraction = m.captured(4);
        if (whole.isEmpty() && fraction.isEmpty())
            return std::nullopt; // no digit
        const auto isMinus = [&](const QString& s) { return s == u"-" || (s == negative && !s.isEmpty()); };
        std::string plain = isMinus(m.captured(1)) ? "-" : "";
        plain += Ascii(whole) + "." + Ascii(fraction);
        if (m.capturedStart(6) >= 0)
            plain += std::string("e") + (isMinus(m.captured(5)) ? "-" : "") + Ascii(m.captured(6));
        return plain;
    }

    QString negative, positive, separator, mark;
    char32_t nativeZero = 0;
    QRegularExpression pattern;
};

const Grammar& GrammarOf(const Input& input, const QLocale& locale)
{
    static std::vector<std::optional<Grammar>> grammars(std::size(Locales));
    std::optional<Grammar>& grammar = grammars[input.localeIndex()];
    if (!grammar)
        grammar.emplace(locale);
    return *grammar;
}

// The C library's reading of a plain form: a value, or nothing beyond the
// doubles.
std::optional<double> PlainValue(const std::string& plain)
{
    const double value = std::strtod(plain.c_str(), nullptr);
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

bool Same(std::optional<double> a, std::optional<double> b)
{
    return a.has_value() == b.has_value() && (!a || (*a == *b && std::signbit(*a) == std::signbit(*b)));
}

double FifteenDigits(double value)
{
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return std::strtod(std::string(text, written.ptr).c_str(), nullptr);
}

// Choices drawn from bytes, one byte each, 0 when they run out.
class Choices {
public:
    explicit Choices(std::string_view bytes)
        : bytes_(bytes)
    {
    }
    unsigned next(unsigned count)
    {
        if (bytes_.empty())
            return 0;
        const unsigned value = static_cast<unsigned char>(bytes_.front());
        bytes_.remove_prefix(1);
        return value % count;
    }
    std::uint64_t bits()
    {
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i)
            value = value << 8 | next(256);
        return value;
    }

private:
    std::string_view bytes_;
};

// A text the grammar accepts, written symbol by symbol from the choices,
// with its plain form.
std::pair<QString, std::string> Written(const Grammar& g, Choices& choose)
{
    QString text;
    std::string plain;
    const auto blanks = [&] {
        for (unsigned n = choose.next(3); n > 0; --n)
            text += QChar(Blanks[choose.next(std::size(Blanks))]);
    };
    const auto sign = [&] {
        switch (choose.next(5)) {
        case 1:
            text += u'-';
            plain += '-';
            break;
        case 2:
            text += g.negative;
            plain += '-';
            break;
        case 3:
            text += u'+';
            break;
        case 4:
            text += g.positive;
            break;
        }
    };
    const auto digits = [&](unsigned count) {
        for (unsigned i = 0; i < count; ++i) {
            const unsigned d = choose.next(10);
            plain += static_cast<char>('0' + d);
            if (g.nativeZero && choose.next(2))
                text += QString::fromUcs4(std::u32string(1, g.nativeZero + d).data(), 1);
            else
                text += QChar(u'0' + d);
        }
    };
    blanks();
    sign();
    const unsigned whole = choose.next(12), fraction = choose.next(12);
    digits(whole + (whole + fraction == 0 ? 1 : 0));
    if (fraction > 0 || choose.next(2)) {
        text += choose.next(2) ? g.separator : QStringLiteral(".");
        plain += '.';
        digits(fraction);
    }
    if (choose.next(2)) {
        const unsigned mark = choose.next(3);
        text += mark == 0 ? QStringLiteral("e") : mark == 1 ? QStringLiteral("E") : g.mark;
        plain += 'e';
        sign();
        digits(1 + choose.next(4));
    }
    blanks();
    return { text, plain };
}

// A double of the sizes the windows meet, drawn from the choices.
double WindowSized(Choices& choose)
{
    const std::uint64_t bits = choose.bits();
    const double unit = static_cast<double>(bits >> 11) / 9007199254740992.0; // [0, 1)
    switch (bits % 4) {
    case 0: // a Julian Day of the 16-bit years, to the minute or not
        return std::floor(-10.3e6 + unit * 24e6) + ((bits >> 2) % 2 ? ((bits >> 3) % 1440) / 1440.0 : unit);
    case 1: // a number of days, or a day number near the 32-bit limit
        return (bits >> 2) % 2 ? std::floor(unit * 4.3e9) - 2.15e9 : unit * 2e5 - 1e5;
    case 2: // a small fraction
        return unit * 1e-3;
    default: // a minute's worth of a day
        return static_cast<double>((bits >> 2) % 100000) / 1440.0;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const QLocale& locale = input.locale();
    const Grammar& grammar = GrammarOf(input, locale);
    const std::string_view bytes = input.rest();
    const QString text
        = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).left(FieldLength);

    // Any text: the reader and the grammar agree.
    const std::optional<std::string> plain = grammar.Plain(text);
    const std::optional<double> read = Ui::ReadLocaleNumber(text, locale);
    const std::optional<double> expected = plain ? PlainValue(*plain) : std::nullopt;
    if (!Same(read, expected))
        Fail(plain ? "a text of the grammar is not read as its plain form"
                   : "a text outside the grammar is read",
            { text },
            { locale.name(), QString::fromStdString(plain.value_or("(outside the grammar)")),
                read ? Number(*read) : QStringLiteral("refused") });

    // A text written from the grammar.
    Choices choose(bytes);
    const auto [written, writtenPlain] = Written(grammar, choose);
    if (!Same(Ui::ReadLocaleNumber(written, locale), PlainValue(writtenPlain)))
        Fail("a text written from the grammar is not read as its plain form", { written },
            { locale.name(), QString::fromStdString(writtenPlain) });

    // Numbers written by LocaleNumberText read back.
    const std::uint64_t bits = choose.bits();
    double anyDouble = 0;
    std::memcpy(&anyDouble, &bits, sizeof anyDouble);
    for (double value : { anyDouble, WindowSized(choose) }) {
        if (!std::isfinite(value) || !std::isfinite(FifteenDigits(value)))
            continue;
        const QString number = Ui::LocaleNumberText(value, locale);
        const std::optional<double> back = Ui::ReadLocaleNumber(number, locale);
        if (!back || *back != FifteenDigits(value))
            Fail("what LocaleNumberText writes does not read back", { number },
                { locale.name(), Number(value) });
    }
    return 0;
}
