// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocaleNumbers.h"
#include "WorkGrowth.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

namespace {

// The rows below write no-break spaces, native digits and signs as UTF-8. Decoding them gives the
// reader the UTF-16 it works on, where a digit outside the BMP such as U+11137 takes two code
// units.
QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The value of the plain text that LocaleNumberText writes in the C locale,
// read by the standard library rather than by the reader under test.
double PlainValue(double value)
{
    // The text, not the double that went in, sets the expected value, since 15 digits can drop the
    // tail: 2452010.1041666667 is written as 2452010.10416667. Latin-1 is enough because the C
    // locale writes numbers in ASCII.
    const QByteArray plain = Ui::LocaleNumberText(value, QLocale::c()).toLatin1();
    // from_chars leaves this 0 untouched when the text is out of a double's range, so a value
    // whose text overflows would be compared with 0. RoundTripValues has to stay below that limit.
    double read = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), read);
    return read;
}

// Zero, whole and fractional day numbers, both signs, large and small exponents and the smallest
// positive double, so that both plain and exponent forms are written and read back.
const double RoundTripValues[] = {
    0.0,
    2415020.0,
    2452010.1041666667,
    -12.25,
    -2147483648.5,
    123456789012345.0,
    1e20,
    1.5e-7,
    -2.5e300,
    5e-324,
    // The largest whose 15-digit text is a double: the largest double itself
    // is written as 1.79769313486232e+308, which lies beyond it.
    1.79769313486231e308,
};

} // namespace

TEST(ReadLocaleNumber, AcceptsOneWholeDecimalNumber)
{
    struct Row {
        const char* locale;
        const char* text;
        double value;
    };
    const Row rows[] = {
        { "fr_FR", "2451545,5", 2451545.5 }, { "fr_FR", "  2451545,5 \t", 2451545.5 },
        { "fr_FR", "\u00A02451545,5\u202F", 2451545.5 }, // no-break spaces around
        { "fr_FR", "2451545.5", 2451545.5 }, // a Julian Day pasted from elsewhere
        { "fr_FR", "-12,25", -12.25 }, { "fr_FR", "+3", 3 }, { "fr_FR", ",5", 0.5 }, { "fr_FR", "5,", 5 },
        { "fr_FR", "007", 7 }, { "fr_FR", "2,4515455e6", 2451545.5 }, { "fr_FR", "1E-2", 0.01 },
        { "fr_FR", "1e+2", 100 }, { "fr_FR", "1e-400", 0 }, // below the smallest double
        { "fr_FR", "-0", 0 }, { "en_US", "2451545.5", 2451545.5 }, { "C", "-2451545.25", -2451545.25 },
        { "de_DE", "2451545,5", 2451545.5 }, { "de_DE", "1.5", 1.5 },
        { "ar_EG", "2452010\u066B5", 2452010.5 },
        { "ar_EG", "\u0662\u0664\u0665\u0662\u0660\u0661\u0660\u066B\u0665", 2452010.5 }, // native digits
        { "ar_EG", "\u061C-\u0661\u0662", -12 }, // the locale's own minus sign
        { "ar_EG", "-1.5", -1.5 }, { "fa_IR", "\u200E\u2212\u06F1\u06F2\u066B\u06F5", -12.5 },
        { "ks_IN", "\u200E-\u200E\u06F3", -3 }, { "eu_ES", "\u22127,5", -7.5 },
        // Direction marks read as the date fields read them: dropped
        // wherever they stand, the locale's own or pasted from elsewhere.
        { "fr_FR", "\u200E-2451545,5", -2451545.5 }, { "ar_EG", "-\u0661\u0662", -12 },
        { "fa_IR", "\u2212\u06F1\u06F2", -12 }, { "en_US", "\u200F2451545.5\u200F", 2451545.5 },
        { "ccp_BD", "\U00011137\U00011138.\U0001113B", 12.5 }, // digits outside the BMP
    };
    for (const Row& row : rows) {
        const std::optional<double> value
            = Ui::ReadLocaleNumber(Utf8(row.text), QLocale(QString::fromLatin1(row.locale)));
        ASSERT_TRUE(value.has_value()) << row.locale << " \"" << row.text << '"';
        EXPECT_EQ(*value, row.value) << row.locale << " \"" << row.text << '"';
    }
}

// Refusal is an empty optional, never a partial value: "2451545,5x" does not give 2451545.5. Range
// is treated unevenly on purpose of the rows: "1e400" is refused as too large, while "1e-400" in
// the test above is accepted as 0.
TEST(ReadLocaleNumber, RefusesAnythingElse)
{
    struct Row {
        const char* locale;
        const char* text;
    };
    const Row rows[] = {
        { "fr_FR", "" },
        { "fr_FR", "  \t " },
        { "fr_FR", "abc" },
        { "fr_FR", "2451545,5x" },
        { "fr_FR", "x2451545" },
        { "fr_FR", "inf" },
        { "fr_FR", "-inf" },
        { "fr_FR", "infinity" },
        { "fr_FR", "nan" },
        { "fr_FR", "NaN" },
        { "fr_FR", "1e400" },
        { "fr_FR", "-1e309" },
        { "fr_FR", "1e99999999999999999999" },
        { "fr_FR", "," },
        { "fr_FR", "-" },
        { "fr_FR", "+-1" },
        { "fr_FR", "--1" },
        { "fr_FR", "- 1" },
        { "fr_FR", "1 2" },
        { "fr_FR", "2 451 545,5" }, // digit groups are not guessed at
        { "fr_FR", "2\u202F451\u202F545,5" },
        { "fr_FR", "1,2,3" },
        { "fr_FR", "1,5.5" },
        { "fr_FR", "1e" },
        { "fr_FR", "1e+" },
        { "fr_FR", "e5" },
        { "fr_FR", "1e5,5" },
        { "fr_FR", "0x10" },
        { "fr_FR", "\u0661\u0662" }, // another locale's digits
        { "fr_FR", "12\n3" },
        { "en_US", "1,5" }, // a group separator there, not a decimal one
        { "en_US", "2,451,545.5" },
        { "de_DE", "2.451.545,5" },
        { "ar_EG", "\u0661\u066C\u0662" },
    };
    for (const Row& row : rows)
        EXPECT_FALSE(
            Ui::ReadLocaleNumber(Utf8(row.text), QLocale(QString::fromLatin1(row.locale))).has_value())
            << row.locale << " \"" << row.text << '"';
}

TEST(ReadLocaleNumber, ReadsBackWhatLocaleNumberTextWritesInEveryLocale)
{
    const QList<QLocale> locales
        = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Without a lower bound, an empty or very short list would let the loop below pass having
    // checked next to nothing.
    ASSERT_GT(locales.size(), 300);
    for (const QLocale& locale : locales) {
        for (double value : RoundTripValues) {
            const QString text = Ui::LocaleNumberText(value, locale);
            const std::optional<double> read = Ui::ReadLocaleNumber(text, locale);
            ASSERT_TRUE(read.has_value()) << locale.name().toStdString() << " " << text.toStdString();
            ASSERT_EQ(*read, PlainValue(value)) << locale.name().toStdString() << " " << text.toStdString();
        }
        // The same number with the locale's own minus sign.
        const QString minus = locale.negativeSign() + Ui::LocaleNumberText(12.25, locale);
        // The sign is put before the text of a positive number because it may be several
        // characters long, as in ar_EG, where U+061C comes before the hyphen.
        EXPECT_EQ(Ui::ReadLocaleNumber(minus, locale), -12.25) << locale.name().toStdString();
    }
}

TEST(ReadLocaleNumber, ReadsTheLocalesOwnFormWithoutGroups)
{
    // Native digits, the native minus sign and separator, as Qt writes them.
    for (QLocale locale :
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        // With groups, 2452010 would be written with separators inside it, a form the reader
        // refuses. The option changes the locale, which is why the loop takes each one by value.
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        for (double value : { 2452010.10416667, -12.25, 0.5, -2451545.0 }) {
            const QString text = locale.toString(value, 'f', 8);
            // The expected value makes the same trip through 8 decimals in the C locale, so both
            // sides carry the same rounding.
            EXPECT_EQ(Ui::ReadLocaleNumber(text, locale),
                QLocale::c().toDouble(QLocale::c().toString(value, 'f', 8)))
                << locale.name().toStdString() << " " << text.toStdString();
        }
    }
}

TEST(ReadLocaleNumber, LinearOnAMegabyteOfAnything)
{
    // Each Case keeps a reference to its locale, so these two must outlive the vectors built
    // below.
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    struct Case {
        QString text;
        const QLocale& locale;
        std::optional<double> value;
    };
    // Builds the same texts at a chosen length. The expected values hold at both lengths: a
    // million zeros after "0," push the 1 below the smallest double, giving 0, while zeros after
    // "1e" leave the exponent at 2, giving 100.
    const auto cases = [&](qsizetype mega) {
        return std::vector<Case> {
            { QString(mega, u' ') + u'3' + QString(mega, u' '), french, 3 },
            { QString(mega, u'0') + u'7', french, 7 },
            { QStringLiteral("0,") + QString(mega, u'0') + u'1', french, 0 },
            { QStringLiteral("1e") + QString(mega, u'0') + u'2', french, 100 },
            { QStringLiteral("1e-") + QString(mega, u'9'), french, 0 },
            { u'1' + QString(mega, u'9'), french, std::nullopt },
            { QStringLiteral("1e") + QString(mega, u'9'), french, std::nullopt },
            { QString(mega, u'-'), french, std::nullopt },
            { QString(mega, u','), french, std::nullopt },
            { QString(mega, QChar(0x066B)), arabic, std::nullopt },
            { QString(mega, QChar(0xD804)), arabic, std::nullopt }, // lone surrogates
            { QString(mega, u'1') + u'x', arabic, std::nullopt },
        };
    };
    // Both sets are built before the measurement, so the cost of making strings of 1,048,576 and
    // 4,194,304 repeated characters stays out of it.
    const std::vector<Case> one = cases(1 << 20), four = cases(4 << 20);
    for (const Case& c : one)
        EXPECT_EQ(Ui::ReadLocaleNumber(c.text, c.locale), c.value) << c.text.left(8).toStdString();
    // Four times the text costs a linear reader about four times the work and a quadratic one
    // about sixteen times, as when each character triggers another scan of the rest.
    const double growth = GrowthFromOneToFourTimes([&](int scale) {
        for (const Case& c : scale == 1 ? one : four)
            Ui::ReadLocaleNumber(c.text, c.locale);
    });
    EXPECT_LT(growth, LinearGrowthLimit);
}

TEST(ReadLocaleNumber, RandomTextIsReadSafelyAndNeverAsAnInfinity)
{
    // Texts drawn from the characters that matter to the reader, in locales
    // with a comma, a point, native digits, and signs of several characters.
    const char16_t alphabet[] = u"0123456789,.-+eE \t\u00A0\u202F\u066B\u066C\u0660\u0665\u061C\u200E\u2212"
                                u"\u06F0\u06F9xn\xD804\xDD36\0";
    const QLocale locales[] = { QLocale(QStringLiteral("fr_FR")), QLocale(QStringLiteral("en_US")),
        QLocale(QStringLiteral("ar_EG")), QLocale(QStringLiteral("fa_IR")),
        QLocale(QStringLiteral("ccp_BD")) };
    // The fixed seed makes a run repeatable with the same standard library, so a failing text
    // comes up again.
    std::mt19937 random(20010307);
    std::uniform_int_distribution<int> length(0, 24);
    // Both bounds are inclusive, hence the minus one. The array's closing null counts as a
    // character to draw, and the two surrogates are drawn separately, so lone halves occur as well
    // as pairs.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(alphabet) - 1);
    int accepted = 0;
    for (int i = 0; i < 50000; ++i) {
        QString text;
        // The length is drawn once, before the loop, and may be 0, which gives an empty text.
        for (int n = length(random); n > 0; --n)
            text += QChar(alphabet[pick(random)]);
        const QLocale& locale = locales[i % std::size(locales)];
        const std::optional<double> value = Ui::ReadLocaleNumber(text, locale);
        if (!value)
            continue;
        ++accepted;
        // Rules out NaN as well as the infinities.
        ASSERT_TRUE(std::isfinite(*value)) << text.toStdString();
        // Whatever is read as a number stops being one with text after it.
        ASSERT_FALSE(Ui::ReadLocaleNumber(text + u'x', locale)) << text.toStdString();
    }
    // Refused texts skip the checks above, so a reader that refused nearly everything would pass
    // without this count.
    EXPECT_GT(accepted, 100);
}

TEST(LocaleNumberAsPlain, TakesTheLocaleSymbolsAndItsSeparatorOnlyInATextWithoutAPoint)
{
    struct Row {
        const char* locale;
        const char* text;
        const char* read; // as LeadingNumber then sees it
    };
    const Row rows[] = {
        { "fr_FR", "-0,5", "-0.5" },
        { "fr_FR", "1,5", "1.5" },
        { "fr_FR", " 1 ,5e3 ", " 1 .5e3 " }, // blanks and exponent as they were
        { "fr_FR", "1.5", "1.5" },
        { "fr_FR", "1,5.2", "1,5.2" }, // a point already: read as before
        { "fr_FR", "2abc", "2abc" },
        { "de_DE", "-0,5", "-0.5" },
        { "ar_EG", "1\u066B5", "1.5" },
        { "ar_EG", "1,5", "1,5" }, // the comma is no separator there
        { "en_US", "-0,5", "-0,5" },
        { "en_US", "1,5.2", "1,5.2" },
        { "C", "1,5", "1,5" },
        // The setting's own signs, digits and exponent mark; direction marks dropped.
        { "sv_SE", "\u22125", "-5" },
        { "sv_SE", "1\u00D710^3", "1e3" },
        { "ar_EG", "\u061C-\u0665\u066B\u0660", "-5.0" },
        { "ar_EG", "\u061C+\u0665", "+5" },
        { "fa_IR", "\u200E\u2212\u06F1\u06F2", "-12" },
        { "fa_IR", "\u2212\u06F1\u06F2", "-12" },
        { "fr_FR", "\u22125", "\u22125" }, // not the French minus: left as it is
        { "en_US", "\u0665", "\u0665" },
    };
    for (const Row& row : rows)
        EXPECT_EQ(
            Ui::LocaleNumberAsPlain(Utf8(row.text), QLocale(QString::fromLatin1(row.locale))), Utf8(row.read))
            << row.locale << " " << row.text;
}
