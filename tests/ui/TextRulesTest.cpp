/*
 * Pins down how typed text becomes a number and how numbers become text again, mostly through
 * tables of inputs and expected results. Reading is lenient: it takes the number at the start and
 * gives 0 when there is none, while a value too large for a double, or out of range when rounded,
 * throws UnreadableNumber. The functions are called directly, without a window, and locales are
 * passed in, so the machine's settings do not matter.
 */
#include "TextRules.h"
#include "LocaleNumbers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

using namespace TextRules;

TEST(LeadingNumber, ReadsTheNumberAtTheStart)
{
    struct Row {
        const char* text;
        double value;
    };
    // Blanks are skipped even inside a number, so "1 2" is 12 and "1 e 2" is 100. Reading stops at
    // the first character that does not fit, such as a comma or a second point, and an exponent
    // without digits is dropped: "2e+" is 2. Too small a value becomes 0 without an error.
    const Row rows[] = {
        { "12abc", 12 },
        { "", 0 },
        { "1,5", 1 },
        { "1.5", 1.5 },
        { "-3", -3 },
        { "1 2", 12 },
        { " \t\n7", 7 },
        { "+4", 4 },
        { "- 3", -3 },
        { ".5", 0.5 },
        { "5.", 5 },
        { "1.2.3", 1.2 },
        { "abc", 0 },
        { ".", 0 },
        { "-", 0 },
        { "1e3", 1000 },
        { "1E-2", 0.01 },
        { "2e", 2 },
        { "2e+", 2 },
        { "2ex", 2 },
        { "1 e 2", 100 },
        { "0x1A", 0 },
        { "١٢", 0 },
        { "1e-400", 0 },
        { "12\r\n", 12 },
    };
    for (const Row& row : rows)
        EXPECT_EQ(LeadingNumber(row.text), row.value) << '"' << row.text << '"';
}

TEST(LeadingNumber, NumberTooLargeForADoubleIsUnreadable)
{
    for (const char* text : { "1e400", "-1e309", "1e99999999999999999999" })
        EXPECT_THROW(LeadingNumber(text), UnreadableNumber) << text;
    // Length alone is no overflow: 400 leading zeros add nothing to the value.
    EXPECT_EQ(LeadingNumber(QString(400, u'0') + "1e-5"), 1e-5);
}

// A linear reading takes milliseconds; a quadratic one, minutes. The limit
// stretches in the sanitizer build, where every allocation is watched.
#ifdef CAELIX_SANITIZED
constexpr int SanitizerSlowdown = 10;
#else
constexpr int SanitizerSlowdown = 1;
#endif

TEST(LeadingNumber, AMegabyteIsReadInLinearTime)
{
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(LeadingNumber(QString(1 << 20, u' ') + "3"), 3);
    EXPECT_EQ(LeadingNumber(QString(1 << 20, u'0') + "7"), 7);
    // Makes 524,288 pairs of a zero and a blank, so blanks must be dropped between digits over a
    // megabyte of text.
    const QString spacedDigits = [] {
        QString s;
        for (int i = 0; i < (1 << 19); ++i)
            s += "0 ";
        return s + "1";
    }();
    EXPECT_EQ(LeadingNumber(spacedDigits), 1);
    EXPECT_THROW(LeadingNumber("1" + QString(1 << 20, u'9')), UnreadableNumber);
    // One limit covers all four readings and the building of their texts: 500 ms, or 5 s in the
    // sanitizer build.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500 * SanitizerSlowdown));
}

TEST(RoundToInteger, HalvesGoToTheEvenNeighbour)
{
    struct Row {
        double value;
        int rounded;
    };
    // The range is checked after rounding: -32768.5 lies between -32769 and the even -32768, and
    // so still fits.
    for (Row row : { Row { 2.5, 2 }, { 3.5, 4 }, { -2.5, -2 }, { 1.5, 2 }, { 0.49, 0 }, { -32768.4, -32768 },
             { 32767.4, 32767 }, { -32768.5, -32768 } })
        EXPECT_EQ(RoundToInteger(row.value), row.rounded) << row.value;
    // 32767.5 rounds to the even 32768, out of range.
    for (double value : { 32767.5, -32768.5 - 1e-9, 32768.0, -32769.0, 1e300, double(INFINITY), double(NAN) })
        EXPECT_THROW(RoundToInteger(value), UnreadableNumber) << value;
}

TEST(SignedNumberText, BlankBeforePositiveMinusBeforeNegative)
{
    EXPECT_EQ(SignedNumberText(6), " 6");
    EXPECT_EQ(SignedNumberText(0), " 0");
    EXPECT_EQ(SignedNumberText(-44), "-44");
    EXPECT_EQ(SignedNumberText(1900), " 1900");
    EXPECT_EQ(SignedNumberText(-4713), "-4713");
    EXPECT_EQ(SignedNumberText(5879610), " 5879610");
}

TEST(LocaleNumberText, FifteenDigitsAndTheLocaleSeparatorOnly)
{
    struct Row {
        const char* locale;
        double value;
        const char* text;
    };
    // Seven digits before the separator leave eight of the fifteen for decimals, so .1041666667
    // becomes .10416667. Trailing zeros are dropped, thousands are not grouped, and digits stay
    // Latin even where the locale has its own, as in the ar_EG row.
    const Row rows[] = {
        { "fr_FR", 2415020.0, "2415020" },
        { "fr_FR", 2452010.5, "2452010,5" },
        { "fr_FR", 2452010.1041666667, "2452010,10416667" },
        { "en_US", 2452010.1041666667, "2452010.10416667" },
        { "de_DE", 2452010.1041666667, "2452010,10416667" },
        { "de_CH", 2452010.1041666667, "2452010.10416667" },
        { "hi_IN", 2452010.1041666667, "2452010.10416667" },
        { "ar_EG", 2452010.5, "2452010\u066B5" },
        { "fr_FR", -12.25, "-12,25" },
        { "fr_FR", 0.0, "0" },
        { "fr_FR", -0.0, "0" }, // not negative: no minus
        { "C", -0.0, "0" },
    };
    for (const Row& row : rows)
        EXPECT_EQ(LocaleNumberText(row.value, QLocale(QString::fromLatin1(row.locale))),
            QString::fromUtf8(row.text))
            << row.locale << " " << row.value;
}
