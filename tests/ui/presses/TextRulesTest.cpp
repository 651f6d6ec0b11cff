// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextRules.h"
#include "LocaleNumbers.h"
#include "WorkGrowth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Ui::TextRules;

// Checks that typed text becomes the right number and that numbers become the right text.
// LeadingNumber reads text into a double and RoundToInteger narrows a double to the 16-bit range;
// both refuse by throwing UnreadableNumber. SignedNumberText and LocaleNumberText go the other
// way. Results are compared for exact equality, without a tolerance, and the tests share no state.
TEST(LeadingNumber, ReadsTheNumberAtTheStart)
{
    struct Row {
        const char* text;
        double value;
    };
    // Spaces, tabs and line feeds are skipped even inside a number, so "1 2" reads 12 and "1 e 2"
    // reads 100. An exponent counts only when a digit follows: "2e+" reads 2. Text without a
    // leading number reads 0 instead of throwing.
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
        // A carriage return is no blank: the reading stops at it.
        { "1\r2", 1 },
        { "\r7", 0 },
    };
    for (const Row& row : rows)
        EXPECT_EQ(LeadingNumber(row.text), row.value) << '"' << row.text << '"';
}

TEST(LeadingNumber, NumberTooLargeForADoubleIsUnreadable)
{
    for (const char* text : { "1e400", "-1e309", "1e99999999999999999999" })
        EXPECT_THROW(LeadingNumber(text), UnreadableNumber) << text;
    // The value decides, not the length of the text: 400 zeros in front of 1e-5 change nothing.
    EXPECT_EQ(LeadingNumber(QString(400, u'0') + "1e-5"), 1e-5);
}

TEST(LeadingNumber, AMegabyteIsReadInLinearTime)
{
    // Blanks before a digit, zeros before a digit, digits between blanks,
    // and digits beyond the largest double, a megabyte of each.
    const auto texts = [](qsizetype mega) {
        QString spacedDigits;
        for (qsizetype i = 0; i < mega / 2; ++i)
            spacedDigits += u"0 ";
        return std::vector<QString> { QString(mega, u' ') + u'3', QString(mega, u'0') + u'7',
            spacedDigits + u'1', u'1' + QString(mega, u'9') };
    };
    // Both sets are built before the timing, so that only the reading is measured.
    const std::vector<QString> one = texts(1 << 20), four = texts(4 << 20);
    EXPECT_EQ(LeadingNumber(one[0]), 3);
    EXPECT_EQ(LeadingNumber(one[1]), 7);
    EXPECT_EQ(LeadingNumber(one[2]), 1);
    EXPECT_THROW(LeadingNumber(one[3]), UnreadableNumber);
    const double growth = GrowthFromOneToFourTimes([&](int scale) {
        for (const QString& text : scale == 1 ? one : four) {
            // The text of nines throws on each call; caught here, its refusal is timed like the
            // other readings.
            try {
                LeadingNumber(text);
            } catch (const UnreadableNumber&) {
            }
        }
    });
    EXPECT_LT(growth, LinearGrowthLimit);
}

TEST(RoundToInteger, HalvesGoToTheEvenNeighbour)
{
    struct Row {
        double value;
        int rounded;
    };
    // The range applies to the rounded value: -32768.5 goes to the even -32768 and is accepted,
    // while 1e-9 less goes to -32769 and is refused below.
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
    // Fifteen significant digits: the seven before the separator in 2452010.1041666667 leave eight
    // after it, the last rounded up to 7. Thousands are not grouped, and ar_EG changes only the
    // separator, not the digits.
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
        EXPECT_EQ(Ui::LocaleNumberText(row.value, QLocale(QString::fromLatin1(row.locale))),
            QString::fromUtf8(row.text))
            << row.locale << " " << row.value;
}
