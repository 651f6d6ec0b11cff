#include "LocaleNumbers.h"

#include <charconv>

QString LocaleNumberText(double value, const QLocale& locale)
{
    // std::to_chars ignores the C library's locale, which Qt sets from the
    // environment; the separator is then taken from QLocale alone.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}
