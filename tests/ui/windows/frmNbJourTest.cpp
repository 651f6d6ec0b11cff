// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmNbJour.h"
#include "UiTestSupport.h"
#include "frmDateJulien.h"

#include "Data.h"

#include <QAction>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <random>

namespace {

// Drives the window that counts the days between two dates as a user would, through its menu
// action, its text fields and its button. The fixture opens the window, and each test types raw
// texts, presses and reads back the displayed count or the collected warnings. Dates are kept as
// text so that empty, fractional and oversized entries can be typed as they are. A press also
// writes to the shared Proc::Data record, which one test inspects.
struct Date {
    const char *day, *month, *year;
};

class NbJour : public testing::Test, public UiFixture {
protected:
    NbJour()
    {
        // The window is looked up only after the action has opened it; the UiFixture base is built
        // first, so main already exists here.
        main->findChild<QAction*>("nbjours")->trigger();
        window = main->findChild<Ui::frmNbJour*>();
    }
    void enter(const Date& first, const Date& second)
    {
        type(window, "txtJour1", QString::fromUtf8(first.day));
        type(window, "txtMois1", QString::fromUtf8(first.month));
        type(window, "txtAnnee1", QString::fromUtf8(first.year));
        type(window, "txtJour2", QString::fromUtf8(second.day));
        type(window, "txtMois2", QString::fromUtf8(second.month));
        type(window, "txtAnnee2", QString::fromUtf8(second.year));
    }
    // Returns the text displayed, with the blank in front of the number. After a refused press
    // this is still the previous result, so only the warnings tell the two cases apart.
    QString count(const Date& first, const Date& second)
    {
        enter(first, second);
        press(window);
        return text(window, "txtNbJour");
    }
    Ui::frmNbJour* window = nullptr;
};

} // namespace

TEST_F(NbJour, FreshWindowCountsZero)
{
    press(window);
    EXPECT_EQ(text(window, "txtNbJour"), " 0");
}

TEST_F(NbJour, CountsGregorianDaysBetweenNoons)
{
    struct Row {
        Date first, second;
        const char* days;
    };
    // The last row must stay last, because the DayValue check after the loop reads what it leaves.
    // There "1.5" rounds to day 2 and "1abc" reads as month 1: Julian Day 2451912, less 1721028
    // for 30 November of year -1, gives 730884.
    const Row rows[] = {
        { { "1", "1", "2001" }, { "1", "1", "2002" }, " 365" },
        { { "1", "1", "2002" }, { "1", "1", "2001" }, " 365" }, // in either order
        { { "1", "2", "2000" }, { "1", "3", "2000" }, " 29" }, // divisible by 400: leap
        { { "28", "2", "1900" }, { "1", "3", "1900" }, " 1" }, // a century: common
        { { "1", "1", "1900" }, { "1", "1", "2000" }, " 36524" },
        // Before the reform the dates are still read in the Gregorian
        // calendar: 1500 has no 29 February, so the century is 36524 days.
        { { "1", "1", "1401" }, { "1", "1", "1501" }, " 36524" },
        { { "28", "2", "1500" }, { "1", "3", "1500" }, " 1" },
        { { "4", "10", "1582" }, { "15", "10", "1582" }, " 11" },
        // No validation: 31/4 is 1/5, month 13 is January of the next year.
        { { "31", "4", "2001" }, { "1", "5", "2001" }, " 0" },
        { { "1", "13", "2001" }, { "1", "1", "2002" }, " 0" },
        // Empty fields are 0: day 0 of month 0 of year 0 is 30 November of year -1.
        { { "1.5", "1abc", "2001" }, { "", "", "" }, " 730884" },
    };
    for (const Row& row : rows)
        EXPECT_EQ(count(row.first, row.second).toStdString(), row.days)
            << row.first.day << "/" << row.first.month << "/" << row.first.year << " " << row.second.day
            << "/" << row.second.month << "/" << row.second.year;
    // The first date's Julian Day, at noon, stays in the shared record: 2/1/2001.
    EXPECT_EQ(Proc::Data.DayValue, 2451912.0);
    // Nothing clears the list between rows, so this one check covers them all, the empty fields
    // and "1abc" included.
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(NbJour, AgreesWithQtsGregorianDayCount)
{
    std::mt19937 random(2001);
    // Days stop at 28 so that no draw passes the end of a month, which QDate would reject.
    std::uniform_int_distribution<int> year(-4000, 4000), month(1, 12), day(1, 28);
    for (int i = 0; i < 50; ++i) {
        const QDate a(year(random), month(random), day(random)), b(year(random), month(random), day(random));
        // QDate has no year 0: its year -1 is the astronomical year 0.
        auto astronomical
            = [](const QDate& d) { return QByteArray::number(d.year() < 0 ? d.year() + 1 : d.year()); };
        // Named arrays keep the characters alive through the call to count, since Date holds only
        // pointers.
        const QByteArray ad = QByteArray::number(a.day()), am = QByteArray::number(a.month()),
                         ay = astronomical(a);
        const QByteArray bd = QByteArray::number(b.day()), bm = QByteArray::number(b.month()),
                         by = astronomical(b);
        EXPECT_EQ(count({ ad, am, ay }, { bd, bm, by }),
            " " + QString::number(std::abs(a.toJulianDay() - b.toJulianDay())))
            << a.toString(Qt::ISODate).toStdString() << " " << b.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(NbJour, UnreadableFieldWarnsByNameAndLeavesTheCount)
{
    const QString before = count({ "1", "1", "2001" }, { "1", "1", "2002" });
    struct Row {
        Date first, second;
        const char* named;
    };
    // One field is bad in each row. Some values fit 16 bits and are still refused: January of year
    // -32768 needs year -32769, and month 32767 needs the month after it.
    const Row rows[] = {
        { { "40000", "1", "2001" }, { "1", "1", "2002" }, "« Jour (première date) »" },
        { { "1", "1e400", "2001" }, { "1", "1", "2002" }, "« Mois (première date) »" },
        { { "1", "1", "-32768" }, { "1", "1", "2002" }, "« Année (première date) »" },
        { { "1", "1", "2001" }, { "1", "1", "32768" }, "« Année (seconde date) »" },
        { { "1", "1", "2001" }, { "1", "32767", "2002" }, "« Mois (seconde date) »" },
        { { "1", "1", "2001" }, { "-32769", "1", "2002" }, "« Jour (seconde date) »" },
    };
    for (const Row& row : rows) {
        warnings.clear();
        EXPECT_EQ(count(row.first, row.second), before) << row.named;
        // Stops the test here, since warnings[0] below needs an entry.
        ASSERT_EQ(warnings.size(), 1) << row.named;
        EXPECT_TRUE(warnings[0].startsWith(QString::fromUtf8(row.named))) << warnings[0].toStdString();
    }
}

TEST_F(NbJour, KeepsTypedValuesAcrossActivations)
{
    const QString days = count({ "1", "1", "2001" }, { "1", "1", "2002" });
    // Typed without a press, so the count still belongs to 2002; the checks below would catch a
    // reactivation that resets the fields or recounts.
    type(window, "txtAnnee2", "1850");
    main->findChild<QAction*>("datejj")->trigger();
    main->findChild<QAction*>("nbjours")->trigger();
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), window->subWindow());
    EXPECT_EQ(text(window, "txtJour1"), "1");
    EXPECT_EQ(text(window, "txtAnnee1"), "2001");
    EXPECT_EQ(text(window, "txtAnnee2"), "1850");
    EXPECT_EQ(text(window, "txtNbJour"), days);
}
