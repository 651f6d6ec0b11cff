// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ReadLocaleNumber, the reading of the "Jour Julien" field in the user's
// locale, on arbitrary text in the locales the program is tested in.
//
// What must hold:
// - the value read, when there is one, is finite;
// - blanks before and after the number play no part: the text reads as it
//   does with blanks (of several kinds) added around it or taken away;
// - a text that both this reader and Qt's own (with digit groups refused)
//   read as a finite number is the same number for both (Qt takes some
//   notations that this reader refuses, such as a bare U+2212 minus where
//   the locale writes it after a direction mark);
// - what LocaleNumberText writes for any double, and what the locale writes
//   itself with its native digits and signs (no groups), reads back as that
//   double rounded to 15 significant digits (when that rounding is still a
//   double: next to the largest double it rounds beyond the range).
#include "LocaleNumbers.h"

#include <QLocale>
#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

const char* const Locales[]
    = { "C", "fr_FR", "fr_CH", "en_US", "de_DE", "de_CH", "ar_EG", "fa_IR", "hi_IN", "bn_BD" };

// Blanks that may stand around the number: ASCII ones, the no-break space,
// the narrow no-break space of French groups, the ideographic space.
const char16_t Blanks[] = { u' ', u'\t', u'\n', u'\r', 0x00A0, 0x202F, 0x3000 };

[[noreturn]] void Fail(
    const char* what, const QLocale& locale, const QString& text, const QString& detail = {})
{
    std::fprintf(stderr, "ReadLocaleNumber property failed: %s\nlocale %s, text \"%s\" %s\n", what,
        locale.name().toUtf8().constData(), text.toUtf8().constData(), detail.toUtf8().constData());
    std::abort();
}

bool Same(std::optional<double> a, std::optional<double> b)
{
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

// The double rounded to 15 significant digits, as the C library reads its
// own 15-digit writing of it (this process keeps the "C" locale).
double FifteenDigits(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    return std::strtod(text, nullptr);
}

QString BlanksFrom(FuzzedDataProvider& input)
{
    QString blanks;
    for (int n = input.ConsumeIntegralInRange(0, 3); n > 0; --n)
        blanks += QChar(input.PickValueInArray(Blanks));
    return blanks;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QLocale locale(QLatin1String(input.PickValueInArray(Locales)));
    const double number = input.ConsumeFloatingPoint<double>();
    const QString before = BlanksFrom(input), after = BlanksFrom(input);
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));

    const std::optional<double> value = Ui::ReadLocaleNumber(text, locale);
    if (value && !std::isfinite(*value))
        Fail("a reading is not finite", locale, text);
    if (!Same(Ui::ReadLocaleNumber(before + text + after, locale), value))
        Fail("blanks added around the text change its reading", locale, text);
    if (!Same(Ui::ReadLocaleNumber(text.trimmed(), locale), value))
        Fail("blanks taken from around the text change its reading", locale, text);

    QLocale strict = locale;
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double qtValue = strict.toDouble(text, &ok);
    if (ok && std::isfinite(qtValue) && value && *value != qtValue)
        Fail("Qt reads a number that is read otherwise", locale, text, QString::number(qtValue, 'g', 17));

    const double expected = FifteenDigits(number);
    if (std::isfinite(expected)) {
        const QString written = Ui::LocaleNumberText(number, locale);
        const std::optional<double> back = Ui::ReadLocaleNumber(written, locale);
        if (!back || *back != expected)
            Fail("what LocaleNumberText writes does not read back", locale, written);
        QLocale native = locale;
        native.setNumberOptions(QLocale::OmitGroupSeparator);
        const QString nativeText = native.toString(number, 'g', 15);
        const std::optional<double> nativeBack = Ui::ReadLocaleNumber(nativeText, locale);
        if (!nativeBack || *nativeBack != expected)
            Fail("the locale's own writing does not read back", locale, nativeText);
    }
    return 0;
}
