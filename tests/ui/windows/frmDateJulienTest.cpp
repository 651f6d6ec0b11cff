// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmDateJulien.h"
#include "UiTestSupport.h"

#include "Data.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

// Drives the window that turns a date and time into a Julian Day, through its own fields and
// button. The fixture opens it from the menu action, and each test then goes through convert(),
// which fills the five fields, presses the button and returns the text of the result field. That
// text stays in the window between presses, so a refused press shows as an unchanged result plus
// one entry in warnings. The default QLocale is state shared by the whole process, so each test
// sets the one it needs.
class DateJulien : public testing::Test, public UiFixture {
protected:
    DateJulien()
    {
        main->findChild<QAction*>("datejj")->trigger();
        window = main->findChild<Ui::frmDateJulien*>();
    }
    QString convert(const QString& day, const QString& month, const QString& year, const QString& hour,
        const QString& minute)
    {
        typeDateAndTime(window, day, month, year, hour, minute);
        press(window);
        return text(window, "txtJulien");
    }
    Ui::frmDateJulien* window = nullptr;
};

} // namespace

TEST_F(DateJulien, WritesTheJulianDayInTheUsersLocale)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Day 0 of January is 31 December 1899. Julian Days begin at noon, so 12 h gives a whole
    // number and no separator.
    EXPECT_EQ(convert("0", "1", "1900", "12", "0"), "2415020");
    EXPECT_EQ(convert("10", "4", "2001", "0", "0"), "2452009,5");
    EXPECT_EQ(convert("10", "4", "2001", "14", "30"), "2452010,10416667");
    // DayValue holds the day of the month with its fraction, not the Julian Day: 14 h 30 is 870 of
    // 1440 minutes.
    EXPECT_EQ(Proc::Data.DayValue, 10 + 870 / 1440.0);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(convert("10", "4", "2001", "14", "30"), "2452010.10416667");
    QLocale::setDefault(QLocale::c());
}

TEST_F(DateJulien, FieldsAreReadByTheLeadingNumberRule)
{
    QLocale::setDefault(QLocale::c());
    const QString reference = convert("1", "5", "2001", "0", "0");
    EXPECT_EQ(convert("31", "4", "2001", "0", "0"), reference); // no validation: 31/4 is 1/5
    // Letters end the number, but a blank inside it is skipped: "20 01" reads as 2001.
    EXPECT_EQ(convert("1abc", "5", "20 01", "", ""), reference); // empty time fields are 0 h
    // Halves go to the even neighbour: 0.5 gives 0 and 4.5 gives 4, while 1.5 below gives 2.
    EXPECT_EQ(convert("0.5", "4.5", "2001", "0", "0"), convert("0", "4", "2001", "0", "0"));
    EXPECT_EQ(convert("1.5", "4", "2001", "0", "0"), convert("2", "4", "2001", "0", "0"));
    EXPECT_EQ(convert("3.5", "4", "2001", "-3", "0"), convert("4", "4", "2001", "-3", "0"));
    // 2.5 hours rounds to 2; the comma ends the number, so "1,5" minutes is 1, not 2.
    EXPECT_EQ(convert("1", "4", "2001", "2.5", "1,5"), convert("1", "4", "2001", "2", "1"));
    const QString minuteTwo = convert("1", "4", "2001", "0", "2");
    EXPECT_EQ(convert("1", "4", "2001", "0", "1.5"), minuteTwo);
    // The fields stay as typed.
    EXPECT_EQ(text(window, "txtMinute"), "1.5");
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(DateJulien, UnreadableFieldWarnsAndLeavesTheResult)
{
    QLocale::setDefault(QLocale::c());
    const QString before = convert("10", "4", "2001", "0", "0");
    struct Row {
        const char* field;
        const char* text;
        const char* named;
    };
    // 547 hours make 32820 minutes, above 32767; the 546 accepted further down make 32760.
    const Row rows[] = {
        { "txtAnnee", "40000", "« Année »" },
        { "txtJour", "-32769", "« Jour »" },
        { "txtMois", "1e400", "« Mois »" },
        { "txtHeure", "547", "« Heures »" },
        { "txtMinute", "32768", "« Minutes »" },
    };
    for (const Row& row : rows) {
        // Puts back all five fields, so the value refused in the previous row cannot cause this
        // row's warning.
        convert("10", "4", "2001", "0", "0");
        warnings.clear();
        type(window, row.field, QString::fromLatin1(row.text));
        press(window);
        // ASSERT stops the test here, since warnings[0] below needs an entry.
        ASSERT_EQ(warnings.size(), 1) << row.field;
        EXPECT_TRUE(warnings[0].startsWith(QString::fromUtf8(row.named))) << warnings[0].toStdString();
        EXPECT_EQ(text(window, "txtJulien"), before) << row.field;
    }
    // The extremes that fit are converted.
    warnings.clear();
    EXPECT_NE(convert("32767", "-32768", "32767", "546", "0"), before);
    EXPECT_NE(convert("-32768", "32766", "-32768", "-546", "0"), before);
    EXPECT_TRUE(warnings.isEmpty());
    // January of year -32768 needs year -32769.
    convert("1", "1", "-32768", "0", "0");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith(QString::fromUtf8("« Année »")));
}
