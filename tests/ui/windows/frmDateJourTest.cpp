// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmDateJour.h"
#include "LocaleGuard.h"
#include "LocaleNumbers.h"
#include "UiTestSupport.h"

#include "Data.h"

#include <QAction>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Date {
    const char *day, *month, *year;
};

// The result date as the window writes it: " day", " month", " year".
struct Shown {
    std::string day, month, year;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    return out << '"' << s.day << "\" \"" << s.month << "\" \"" << s.year << '"';
}

class DateJour : public testing::Test, public UiFixture {
protected:
    void open()
    {
        main->findChild<QAction*>("datenbj")->trigger();
        window = main->findChild<Ui::frmDateJour*>();
    }
    Shown shown() const
    {
        return { text(window, "txtJour2").toStdString(), text(window, "txtMois2").toStdString(),
            text(window, "txtAnnee2").toStdString() };
    }
    Shown add(const Date& origin, const char* days)
    {
        type(window, "txtJour1", QString::fromUtf8(origin.day));
        type(window, "txtMois1", QString::fromUtf8(origin.month));
        type(window, "txtAnnee1", QString::fromUtf8(origin.year));
        type(window, "txtNbJour", QString::fromUtf8(days));
        press(window);
        return shown();
    }
    Ui::frmDateJour* window = nullptr;
};

// Puts the program in a time zone for the length of a test.
class TimeZone {
public:
    explicit TimeZone(const char* zone)
        : saved_(qgetenv("TZ"))
        , had_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZone()
    {
        if (had_)
            qputenv("TZ", saved_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray saved_;
    bool had_;
};

} // namespace

TEST_F(DateJour, OriginIsTodaysLocalDateAtEachActivation)
{
    // 23:30 UT on 7 March 2001 is already the 8th at UT+14 (POSIX writes the
    // offset with the opposite sign).
    TimeZone zone("XYZ-14");
    now = QDateTime(QDate(2001, 3, 7), QTime(23, 30), Qt::UTC);
    open();
    EXPECT_EQ(text(window, "txtJour1"), "8");
    EXPECT_EQ(text(window, "txtMois1"), "3");
    EXPECT_EQ(text(window, "txtAnnee1"), "2001");
    EXPECT_TRUE(child(window, "txtJour1")->hasFocus());

    // Coming back from another tool rewrites the origin, not the number of
    // days; the date computed from the old origin goes with it.
    add({ "1", "1", "1900" }, "10");
    ASSERT_NE(shown(), Shown({ "", "", "" }));
    main->findChild<QAction*>("datejj")->trigger();
    now = QDateTime(QDate(2001, 12, 31), QTime(10, 0), Qt::UTC);
    main->findChild<QAction*>("datenbj")->trigger();
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), window->subWindow());
    EXPECT_EQ(text(window, "txtJour1"), "1");
    EXPECT_EQ(text(window, "txtMois1"), "1");
    EXPECT_EQ(text(window, "txtAnnee1"), "2002");
    EXPECT_EQ(text(window, "txtNbJour"), "10");
    EXPECT_EQ(shown(), Shown({ "", "", "" }));
}

TEST_F(DateJour, AddsTheNumberOfDaysAsTyped)
{
    open();
    struct Row {
        Date origin;
        const char* days;
        Shown result;
        double dayValue; // the Julian Day reached
    };
    const Row rows[] = {
        { { "1", "1", "2001" }, "365", { " 1", " 1", " 2002" }, 2452275.5 },
        { { "1", "1", "2001" }, "1", { " 2", " 1", " 2001" }, 2451911.5 },
        { { "1", "1", "2001" }, "-1", { " 31", " 12", " 2000" }, 2451909.5 },
        { { "1", "3", "2001" }, "-1", { " 28", " 2", " 2001" }, 2451968.5 },
        { { "28", "2", "2000" }, "1", { " 29", " 2", " 2000" }, 2451603.5 },
        // The origin is at 0 h: a fraction moves the date only past midnight.
        { { "1", "1", "2001" }, "0.5", { " 1", " 1", " 2001" }, 2451911.0 },
        { { "1", "1", "2001" }, "-0.5", { " 31", " 12", " 2000" }, 2451910.0 },
        { { "31", "1", "2001" }, "1.5", { " 1", " 2", " 2001" }, 2451942.0 },
        // The comma ends the number: 1,5 is 1 day, 1.5 a day and a half.
        { { "1", "1", "2001" }, "1,5", { " 2", " 1", " 2001" }, 2451911.5 },
        { { "1", "1", "2001" }, "1.5", { " 2", " 1", " 2001" }, 2451912.0 },
        { { "1", "1", "2001" }, "-1,5", { " 31", " 12", " 2000" }, 2451909.5 },
        { { "1", "1", "2001" }, "-1.5", { " 30", " 12", " 2000" }, 2451909.0 },
        { { "1", "1", "2001" }, "", { " 1", " 1", " 2001" }, 2451910.5 },
        { { "1", "1", "2001" }, "2abc", { " 3", " 1", " 2001" }, 2451912.5 },
        // Gregorian origin, result in the Julian calendar before the reform.
        { { "15", "10", "1582" }, "-1", { " 4", " 10", " 1582" }, 2299159.5 },
        { { "1", "3", "1200" }, "0", { " 23", " 2", " 1200" }, 2159410.5 },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(add(row.origin, row.days), row.result)
            << row.origin.day << "/" << row.origin.month << "/" << row.origin.year << " + " << row.days;
        EXPECT_EQ(Proc::Data.DayValue, row.dayValue) << row.days;
    }
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(DateJour, TheNumberOfDaysTakesTheDecimalSeparatorOfTheSetting)
{
    open();
    struct Row {
        const char* locale;
        const char* days;
        Shown result;
        double dayValue;
    };
    // From 1 January 2001 at 0 h, Julian Day 2451910.5.
    const Row rows[] = {
        // Minus half a day is the day before, in a French setting too.
        { "fr_FR", "-0,5", { " 31", " 12", " 2000" }, 2451910.0 },
        { "fr_FR", "1,5", { " 2", " 1", " 2001" }, 2451912.0 },
        { "fr_FR", "-0.5", { " 31", " 12", " 2000" }, 2451910.0 },
        { "fr_FR", "1.5", { " 2", " 1", " 2001" }, 2451912.0 },
        // With a point as well, the text reads as it always did: 1.
        { "fr_FR", "1,5.2", { " 2", " 1", " 2001" }, 2451911.5 },
        // Where the comma is no decimal separator it ends the number.
        { "en_US", "-0,5", { " 1", " 1", " 2001" }, 2451910.5 },
        { "en_US", "1,5", { " 2", " 1", " 2001" }, 2451911.5 },
        { "en_US", "-0.5", { " 31", " 12", " 2000" }, 2451910.0 },
        { "en_US", "1.5", { " 2", " 1", " 2001" }, 2451912.0 },
        { "en_US", "1,5.2", { " 2", " 1", " 2001" }, 2451911.5 },
    };
    for (const Row& row : rows) {
        LocaleGuard locale { QLocale(QString::fromLatin1(row.locale)) };
        EXPECT_EQ(add({ "1", "1", "2001" }, row.days), row.result) << row.locale << " " << row.days;
        EXPECT_EQ(Proc::Data.DayValue, row.dayValue) << row.locale << " " << row.days;
    }
    EXPECT_TRUE(warnings.isEmpty());
}

// The number of days as each setting writes it: its own minus sign (U+2212
// in Swedish, Finnish, Norwegian, Lithuanian, Slovenian and Basque settings,
// with a direction mark before it in Persian and Arabic ones), its own
// digits and separator. Digits that no number begins with, as a minus sign
// of another setting makes them, are refused rather than read as 0.
TEST_F(DateJour, TheNumberOfDaysReadsAsEachSettingWritesIt)
{
    open();
    const QString minus = QString::fromUtf8("\u2212");
    struct Row {
        const char* locale;
        QString days;
        Shown result; // from 1 January 2001; empty: refused
    };
    const Shown fiveBefore { " 27", " 12", " 2000" }, oneAndAHalfAfter { " 2", " 1", " 2001" };
    const Shown halfBefore { " 31", " 12", " 2000" };
    std::vector<Row> rows;
    for (const char* locale : { "sv_SE", "fi_FI", "nb_NO", "lt_LT", "sl_SI", "eu_ES" }) {
        rows.push_back({ locale, minus + "5", fiveBefore });
        rows.push_back({ locale, " " + minus + "0,5", halfBefore });
        rows.push_back({ locale, "-5", fiveBefore });
        rows.push_back({ locale, "1,5", oneAndAHalfAfter });
    }
    const std::vector<Row> others = {
        // The setting's own signs, digits and separator, as it writes them.
        { "ar_EG", QString::fromUtf8("\u061C-\u0665"), fiveBefore },
        { "ar_EG", QString::fromUtf8("\u0661\u066B\u0665"), oneAndAHalfAfter },
        { "ar_EG", QString::fromUtf8("\u061C-\u0660\u066B\u0665"), halfBefore },
        { "ar_EG", QString::fromUtf8("\u0665"), { " 6", " 1", " 2001" } },
        { "ar_EG", "-5", fiveBefore },
        { "fa_IR", QString::fromUtf8("\u200E\u2212\u06F5"), fiveBefore },
        { "fa_IR", QString::fromUtf8("\u2212\u06F5"), fiveBefore }, // without its direction mark
        { "he_IL", QString::fromUtf8("\u200E-5"), fiveBefore },
        { "bn_BD", QString::fromUtf8("-\u09EB"), fiveBefore },
        // A minus or digits of another setting: no number, refused.
        { "fr_FR", minus + "5", {} },
        { "en_US", minus + "5", {} },
        { "fr_FR", QString::fromUtf8("\u0665"), {} },
        { "C", "x5", {} },
        // No digit at all is no number of days: 0, as an empty field.
        { "fr_FR", minus, { " 1", " 1", " 2001" } },
        { "sv_SE", "", { " 1", " 1", " 2001" } },
    };
    rows.insert(rows.end(), others.begin(), others.end());
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + " " + row.days.toStdString());
        LocaleGuard locale { QLocale(QString::fromLatin1(row.locale)) };
        add({ "1", "1", "2000" }, "0");
        const Shown before = shown();
        warnings.clear();
        const Shown after = add({ "1", "1", "2001" }, row.days.toUtf8().constData());
        if (row.result.day.empty()) {
            ASSERT_EQ(warnings.size(), 1);
            EXPECT_EQ(warnings[0],
                QString::fromUtf8("« Nombre de jours » : la valeur doit être un nombre décimal, par exemple ")
                    + Ui::LocaleNumberText(-1.5) + (QLocale().decimalPoint() == "." ? "" : " ou -1.5") + ".");
            EXPECT_EQ(after, before);
        } else {
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join(' ').toStdString();
            EXPECT_EQ(after, row.result);
        }
    }
}

TEST_F(DateJour, OverflowWarnsByNameAndLeavesTheResult)
{
    open();
    const Shown before = add({ "1", "1", "2001" }, "1");
    struct Row {
        Date origin;
        const char* days;
        const char* named;
    };
    const Row rows[] = {
        // The day number of the result leaves 32 bits.
        { { "1", "1", "2001" }, "3e9", "« Nombre de jours » : avec cette date origine" },
        { { "1", "1", "2001" }, "2145031736", "« Nombre de jours » : avec cette date origine" },
        { { "1", "1", "2001" }, "-2149935560", "« Nombre de jours » : avec cette date origine" },
        { { "1", "1", "2001" }, "1e400", "« Nombre de jours » : avec cette date origine" },
        { { "1", "1", "40000" }, "1", "« Année (date origine) »" },
        { { "1", "-32769", "2001" }, "1", "« Mois (date origine) »" },
        { { "32768", "1", "2001" }, "1", "« Jour (date origine) »" },
    };
    for (const Row& row : rows) {
        warnings.clear();
        EXPECT_EQ(add(row.origin, row.days), before) << row.named;
        ASSERT_EQ(warnings.size(), 1) << row.named;
        EXPECT_TRUE(warnings[0].startsWith(QString::fromUtf8(row.named))) << warnings[0].toStdString();
    }
    // The largest steps that still fit are taken.
    warnings.clear();
    EXPECT_NE(add({ "1", "1", "2001" }, "2145031735"), before);
    EXPECT_NE(add({ "1", "1", "2001" }, "-2149935559"), before);
    EXPECT_TRUE(warnings.isEmpty());
}
