// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmJulienDate.h"
#include "LocaleGuard.h"
#include "UiTestSupport.h"
#include "frmDateJulien.h"

#include <QAction>
#include <QCalendar>
#include <QDate>
#include <QLabel>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>

namespace {

const QLocale French(QLocale::French, QLocale::France);
const QLocale English(QLocale::English, QLocale::UnitedStates);

// What the window shows: day, month, year, hour, minute and the weekday.
struct Shown {
    QString day, month, year, hour, minute, weekday;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    return out << '"' << s.day.toStdString() << "\" \"" << s.month.toStdString() << "\" \""
               << s.year.toStdString() << "\" \"" << s.hour.toStdString() << "\" \"" << s.minute.toStdString()
               << "\" " << s.weekday.toStdString();
}

class JulienDate : public testing::Test, public UiFixture {
protected:
    JulienDate()
    {
        main->findChild<QAction*>("jjdate")->trigger();
        window = main->findChild<Ui::frmJulienDate*>();
    }
    Shown shown() const
    {
        return { text(window, "txtJour"), text(window, "txtMois"), text(window, "txtAnnee"),
            text(window, "txtHeure"), text(window, "txtMinute"),
            child<QLabel>(window, "lblJourSem")->text() };
    }
    Shown convert(const QString& julianDay)
    {
        type(window, "txtJulien", julianDay);
        press(window);
        return shown();
    }
    Ui::frmJulienDate* window = nullptr;
};

} // namespace

TEST_F(JulienDate, ConvertsWithLeadingBlanksAndTheWeekday)
{
    LocaleGuard locale(French);
    struct Row {
        const char* julianDay;
        Shown expected;
    };
    const Row rows[] = {
        { "2415020,5", { " 1", " 1", " 1900", " 0", " 0", "Lundi" } },
        { "2415020,75", { " 1", " 1", " 1900", " 6", " 0", "Lundi" } },
        { "2415020", { " 31", " 12", " 1899", " 12", " 0", "Dimanche" } },
        { "2451545", { " 1", " 1", " 2000", " 12", " 0", "Samedi" } },
        // A point reads too, as a Julian Day pasted from elsewhere.
        { " 2451545.25 ", { " 1", " 1", " 2000", " 18", " 0", "Samedi" } },
        // A hair before midnight rounds to midnight: the next day, and its weekday.
        { "2451545,49999999999", { " 2", " 1", " 2000", " 0", " 0", "Dimanche" } },
        { "2451545,4999", { " 1", " 1", " 2000", " 23", " 59", "Samedi" } },
        // The reform: Thursday 4 October (Julian) was followed by Friday 15
        // October (Gregorian); the week ran on.
        { "2299160,5", { " 15", " 10", " 1582", " 0", " 0", "Vendredi" } },
        { "2299159,5", { " 4", " 10", " 1582", " 0", " 0", "Jeudi" } },
        { "1705426", { " 15", " 3", "-43", " 12", " 0", "Mercredi" } },
        // Negative Julian Days: before the start of the count, Julian calendar.
        { "-0,5", { " 1", " 1", "-4712", " 0", " 0", "Lundi" } },
        { "-1", { " 31", " 12", "-4713", " 12", " 0", "Dimanche" } },
        { "-105192", { " 1", " 1", "-5000", " 12", " 0", "Vendredi" } },
    };
    for (const Row& row : rows)
        EXPECT_EQ(convert(QString::fromUtf8(row.julianDay)), row.expected) << row.julianDay;
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(JulienDate, WeekdayFollowsTheDayNumber)
{
    // QDate counts the same days (its Julian Day numbers) with its own weekday.
    const char* const names[] = { "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche" };
    std::mt19937 random(1582);
    std::uniform_int_distribution<int> dayNumber(-3'000'000, 6'000'000);
    for (int i = 0; i < 100; ++i) {
        const int z = dayNumber(random);
        convert(QString::number(z));
        EXPECT_EQ(shown().weekday, names[QDate::fromJulianDay(z).dayOfWeek() - 1]) << z;
    }
}

TEST_F(JulienDate, RefusedTextWarnsAndLeavesTheResults)
{
    LocaleGuard locale(French);
    const Shown before = convert("2451545");
    for (const char* text :
        { "", "   ", "abc", "2451545,5x", "inf", "nan", "1e400", "2 451 545", "2451545,5,5",
            // Day numbers outside 32 bits.
            "2147483646,5", "-2147483649", "3e9", "1e300" }) {
        warnings.clear();
        EXPECT_EQ(convert(QString::fromUtf8(text)), before) << text;
        ASSERT_EQ(warnings.size(), 1) << text;
        EXPECT_TRUE(warnings[0].startsWith(QString::fromUtf8("« Jour Julien » : ")))
            << warnings[0].toStdString();
    }
    EXPECT_EQ(warnings[0],
        QString::fromUtf8("« Jour Julien » : le jour julien doit être compris entre -2147483648,5 "
                          "et 2147483646,49999."));
    warnings.clear();
    convert("abc");
    EXPECT_EQ(warnings,
        QStringList(QString::fromUtf8("« Jour Julien » : la valeur doit être un nombre décimal, "
                                      "par exemple 2451545,5 ou 2451545.5.")));
    // The typed text stays for the user to mend.
    EXPECT_EQ(text(window, "txtJulien"), "abc");
}

namespace {

struct CivilDay {
    int day, month, year; // Gregorian, astronomical year
};

// The date the second window must show for a Gregorian date: the same,
// from the reform on, and before it the Julian-calendar date of the same
// day, as Qt's calendars give it (they have no year 0).
CivilDay ShownDate(const CivilDay& d)
{
    const auto toQt = [](int year) { return year <= 0 ? year - 1 : year; };
    const auto fromQt = [](int year) { return year < 0 ? year + 1 : year; };
    const QDate date(toQt(d.year), d.month, d.day);
    if (date.toJulianDay() >= 2299161)
        return d;
    const QCalendar::YearMonthDay julian = QCalendar(QCalendar::System::Julian).partsFromDate(date);
    return { julian.day, julian.month, fromQt(julian.year) };
}

QString SignedText(int value)
{
    return (value < 0 ? "" : " ") + QString::number(value);
}

// Every minute of each day typed into "Date -> Jour Julien", then every text
// it wrote read back by this window, in each locale: the same day and minute
// (in the Julian calendar before the reform).
class JulienDateRoundTrip : public JulienDate {
protected:
    void roundTrip(std::initializer_list<CivilDay> days, std::initializer_list<QLocale> locales)
    {
        main->findChild<QAction*>("datejj")->trigger();
        auto* dateJulien = main->findChild<Ui::frmDateJulien*>();
        for (const QLocale& userLocale : locales) {
            LocaleGuard locale(userLocale);
            for (const CivilDay& d : days) {
                main->mdiArea()->setActiveSubWindow(dateJulien->subWindow());
                child(dateJulien, "txtJour")->setText(QString::number(d.day));
                child(dateJulien, "txtMois")->setText(QString::number(d.month));
                child(dateJulien, "txtAnnee")->setText(QString::number(d.year));
                const CivilDay back = ShownDate(d);
                QStringList written;
                for (int minute = 0; minute < 1440; ++minute) {
                    child(dateJulien, "txtHeure")->setText(QString::number(minute / 60));
                    child(dateJulien, "txtMinute")->setText(QString::number(minute % 60));
                    press(dateJulien);
                    written << text(dateJulien, "txtJulien");
                }
                main->mdiArea()->setActiveSubWindow(window->subWindow());
                for (int minute = 0; minute < 1440; ++minute) {
                    child(window, "txtJulien")->setText(written[minute]);
                    press(window);
                    const Shown s = shown();
                    const std::string where = (userLocale.name() + " " + written[minute]).toStdString();
                    ASSERT_EQ(s.day, SignedText(back.day)) << where;
                    ASSERT_EQ(s.month, SignedText(back.month)) << where;
                    ASSERT_EQ(s.year, SignedText(back.year)) << where;
                    ASSERT_EQ(s.hour, SignedText(minute / 60)) << where;
                    ASSERT_EQ(s.minute, SignedText(minute % 60)) << where;
                }
            }
        }
        EXPECT_TRUE(warnings.isEmpty());
    }
};

// Years far from ours, where the Julian Day has seven or eight whole digits
// and its text keeps only eight or seven decimals.
class FarYearRoundTrip : public JulienDateRoundTrip, public testing::WithParamInterface<int> { };

} // namespace

TEST_F(JulienDateRoundTrip, ReadsBackEveryMinuteOfADayWrittenByTheDateToJulianDayWindow)
{
    roundTrip({ { 7, 3, 2001 }, { 31, 12, 2099 } }, { French, English });
}

TEST_P(FarYearRoundTrip, ReadsBackEveryMinuteOfTheFifteenthOfJune)
{
    roundTrip({ { 15, 6, GetParam() } }, { French, English });
}

INSTANTIATE_TEST_SUITE_P(JulienDate, FarYearRoundTrip,
    testing::Values(-32768, -32767, -32100, -32000, -31000, -30000, -29000, -28000, -24000, 22600, 22700,
        25000, 30000, 32767));

TEST_F(JulienDate, KeepsTypedTextAndResultsAcrossActivations)
{
    LocaleGuard locale(French);
    const Shown result = convert("2451545");
    type(window, "txtJulien", "2299160,5");
    main->findChild<QAction*>("datejj")->trigger();
    main->findChild<QAction*>("jjdate")->trigger();
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), window->subWindow());
    EXPECT_EQ(text(window, "txtJulien"), "2299160,5");
    EXPECT_EQ(shown(), result);
}
