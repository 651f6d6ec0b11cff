// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every warning a tool window can give, field by field and reason by reason,
// in a French, an English, the C and an Egyptian Arabic setting: the words,
// the decimal separator of the setting, and bounds that are the ones the
// window really accepts.
#include "LocaleGuard.h"
#include "LocaleNumbers.h"
#include "UiTestSupport.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Fields = std::vector<std::pair<const char*, QString>>;

// A valid press of each window, which each row then spoils.
struct Tool {
    const char* item;
    Fields valid;
    const char* option = nullptr; // an option button chosen before the press
};
const Tool DateJulien { "datejj",
    { { "txtJour", "10" }, { "txtMois", "4" }, { "txtAnnee", "2001" }, { "txtHeure", "0" },
        { "txtMinute", "0" } } };
const Tool JulienDate { "jjdate", { { "txtJulien", "2451545.5" } } };
const Tool NbJour { "nbjours",
    { { "txtJour1", "1" }, { "txtMois1", "1" }, { "txtAnnee1", "2001" }, { "txtJour2", "10" },
        { "txtMois2", "4" }, { "txtAnnee2", "2001" } } };
const Tool DateJour { "datenbj",
    { { "txtJour1", "1" }, { "txtMois1", "1" }, { "txtAnnee1", "2001" }, { "txtNbJour", "1" } } };
const Tool Phase { "phase", DateJulien.valid };
const Tool Jupiter { "jupiter", DateJulien.valid };
const Tool Trajectoires { "trajectoires",
    { { "txtJour", "24" }, { "txtMois", "1" }, { "txtAnnee", "2015" }, { "txtNbJours", "2" } } };
const Tool CalendrierMois { "calendrier", { { "txtMois", "4" }, { "txtAnnee", "2001" } }, "optMois" };
const Tool CalendrierAnnee { "calendrier", { { "txtAnnee", "2001" } }, "optAnnee" };

const char* const Locales[] = { "fr_FR", "en_US", "C", "ar_EG" };

class Warnings : public testing::Test, public UiFixture {
protected:
    // Opens the tool (or comes back to it), types its valid fields, then
    // `changes`, and presses its button; gives the warnings shown.
    QStringList pressWith(const Tool& tool, const Fields& changes)
    {
        main->findChild<QAction*>(tool.item)->trigger();
        QWidget* window = main->mdiArea()->activeSubWindow()->widget();
        for (const auto& [field, text] : tool.valid)
            type(window, field, text);
        for (const auto& [field, text] : changes)
            type(window, field, text);
        if (tool.option)
            window->findChild<QRadioButton*>(tool.option)->click();
        warnings.clear();
        press(window);
        return warnings;
    }
};

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST_F(Warnings, EveryMessageOfEveryFieldInFourSettings)
{
    const QString wholeNumber
        = Utf8("la valeur arrondie à l'entier doit être comprise entre -32768 et 32767.");
    const QString hours
        = Utf8("les heures doivent être comprises entre -546 et 546, et heures × 60 + minutes "
               "entre -32768 et 32767.");
    const QString yearShifted = Utf8("l'année doit être comprise entre -32768 et 32767, et entre -32767 et "
                                     "32767 pour un mois inférieur à 3.");
    const QString year = Utf8("l'année doit être comprise entre -32767 et 32767.");
    const QString month = Utf8("le mois doit être compris entre -32768 et 32766.");
    const QString satelliteYear = Utf8("l'année doit être comprise entre -27005 et 30804.");
    const std::vector<std::tuple<const Tool*, Fields, const char*, QString>> plain = {
        // A date or time field outside 16 bits once rounded, or too large for
        // a double: the words of the field's whole range, as when the
        // arithmetic refuses a value inside 16 bits.
        { &DateJulien, { { "txtJour", "32768" } }, "Jour", wholeNumber },
        { &DateJulien, { { "txtMois", "-32769" } }, "Mois", month },
        { &DateJulien, { { "txtAnnee", "32767.5" } }, "Année", yearShifted },
        { &DateJulien, { { "txtHeure", "1e400" } }, "Heures", hours },
        { &DateJulien, { { "txtMinute", "40000" } }, "Minutes", wholeNumber },
        { &NbJour, { { "txtJour1", "32768" } }, "Jour (première date)", wholeNumber },
        { &NbJour, { { "txtMois1", "32768" } }, "Mois (première date)", month },
        { &NbJour, { { "txtAnnee1", "32768" } }, "Année (première date)", yearShifted },
        { &NbJour, { { "txtJour2", "32768" } }, "Jour (seconde date)", wholeNumber },
        { &NbJour, { { "txtMois2", "32768" } }, "Mois (seconde date)", month },
        { &NbJour, { { "txtAnnee2", "32768" } }, "Année (seconde date)", yearShifted },
        { &DateJour, { { "txtJour1", "32768" } }, "Jour (date origine)", wholeNumber },
        { &DateJour, { { "txtMois1", "32768" } }, "Mois (date origine)", month },
        { &DateJour, { { "txtAnnee1", "32768" } }, "Année (date origine)", yearShifted },
        { &Phase, { { "txtJour", "32768" } }, "Jour", wholeNumber },
        { &Phase, { { "txtMois", "32768" } }, "Mois", month },
        { &Phase, { { "txtAnnee", "32768" } }, "Année", year },
        { &Phase, { { "txtHeure", "32768" } }, "Heures", hours },
        { &Phase, { { "txtMinute", "32768" } }, "Minutes", wholeNumber },
        { &Jupiter, { { "txtJour", "32768" } }, "Jour", wholeNumber },
        { &Jupiter, { { "txtMois", "32768" } }, "Mois", month },
        { &Jupiter, { { "txtAnnee", "32768" } }, "Année", satelliteYear },
        { &Jupiter, { { "txtHeure", "32768" } }, "Heures", hours },
        { &Jupiter, { { "txtMinute", "32768" } }, "Minutes", wholeNumber },
        // Hours and minutes as minutes of the day, reported on the hours.
        { &DateJulien, { { "txtHeure", "547" } }, "Heures", hours },
        { &DateJulien, { { "txtHeure", "546" }, { "txtMinute", "8" } }, "Heures", hours },
        { &Phase, { { "txtHeure", "-547" } }, "Heures", hours },
        { &Jupiter, { { "txtHeure", "-1" }, { "txtMinute", "-32768" } }, "Heures", hours },
        // January, February, and every month below 3, move to the year before.
        { &DateJulien, { { "txtAnnee", "-32768" }, { "txtMois", "1" } }, "Année", yearShifted },
        { &DateJulien, { { "txtAnnee", "-32768" }, { "txtMois", "0" } }, "Année", yearShifted },
        { &NbJour, { { "txtAnnee1", "-32768" }, { "txtMois1", "2" } }, "Année (première date)", yearShifted },
        { &NbJour, { { "txtAnnee2", "-32768" }, { "txtMois2", "-5" } }, "Année (seconde date)", yearShifted },
        { &DateJour, { { "txtAnnee1", "-32768" } }, "Année (date origine)", yearShifted },
        { &Jupiter, { { "txtAnnee", "-32768" }, { "txtMois", "1" } }, "Année", satelliteYear },
        // The Moon window also takes 1 January of the year, whatever the month.
        { &Phase, { { "txtAnnee", "-32768" } }, "Année", year },
        { &Phase, { { "txtAnnee", "-32768" }, { "txtMois", "1" } }, "Année", year },
        { &DateJulien, { { "txtMois", "32767" } }, "Mois", month },
        { &NbJour, { { "txtMois1", "32767" } }, "Mois (première date)", month },
        { &NbJour, { { "txtMois2", "32767" } }, "Mois (seconde date)", month },
        { &DateJour, { { "txtMois1", "32767" } }, "Mois (date origine)", month },
        { &Phase, { { "txtMois", "32767" } }, "Mois", month },
        { &Jupiter, { { "txtMois", "32767" } }, "Mois", month },
        { &Jupiter, { { "txtAnnee", "32767" } }, "Année", satelliteYear },
    };
    for (const char* name : Locales) {
        LocaleGuard locale { QLocale(QString::fromLatin1(name)) };
        for (const auto& [tool, changes, field, expected] : plain) {
            SCOPED_TRACE(std::string(name) + " " + tool->item + " " + field);
            const QStringList shown = pressWith(*tool, changes);
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0], Utf8("« ") + Utf8(field) + Utf8(" » : ") + expected);
        }
    }
}

TEST_F(Warnings, MessagesWithDecimalsWriteTheSeparatorOfTheSetting)
{
    struct Row {
        const Tool& tool;
        Fields changes;
        const char* expected[4]; // fr_FR, en_US, C, ar_EG
    };
    const Row rows[] = {
        { JulienDate, { { "txtJulien", "2147483646.5" } },
            { "« Jour Julien » : le jour julien doit être compris entre -2147483648,5 et 2147483646,49999.",
                "« Jour Julien » : le jour julien doit être compris entre -2147483648.5 et 2147483646.49999.",
                "« Jour Julien » : le jour julien doit être compris entre -2147483648.5 et 2147483646.49999.",
                "« Jour Julien » : le jour julien doit être compris entre -2147483648\u066B5 et "
                "2147483646\u066B49999." } },
        { JulienDate, { { "txtJulien", "abc" } },
            { "« Jour Julien » : la valeur doit être un nombre décimal, par exemple 2451545,5 ou 2451545.5.",
                "« Jour Julien » : la valeur doit être un nombre décimal, par exemple 2451545.5.",
                "« Jour Julien » : la valeur doit être un nombre décimal, par exemple 2451545.5.",
                "« Jour Julien » : la valeur doit être un nombre décimal, par exemple 2451545\u066B5 ou "
                "2451545.5." } },
        // From 1 January 2001 (Julian Day 2451910.5), the days that keep the
        // result a Julian Day that converts; also when the number is too large
        // for a double.
        { DateJour, { { "txtNbJour", "2145031736" } },
            { "« Nombre de jours » : avec cette date origine, le nombre de jours doit être compris entre "
              "-2149935559 et 2145031735,99999.",
                "« Nombre de jours » : avec cette date origine, le nombre de jours doit être compris entre "
                "-2149935559 et 2145031735.99999.",
                "« Nombre de jours » : avec cette date origine, le nombre de jours doit être compris entre "
                "-2149935559 et 2145031735.99999.",
                "« Nombre de jours » : avec cette date origine, le nombre de jours doit être compris entre "
                "-2149935559 et 2145031735\u066B99999." } },
        { DateJour, { { "txtNbJour", "-1e400" } },
            { "« Nombre de jours » : avec cette date origine, le nombre de jours doit être compris entre "
              "-2149935559 et 2145031735,99999.",
                "« Nombre de jours » : avec cette date origine, le nombre de jours doit être compris entre "
                "-2149935559 et 2145031735.99999.",
                "« Nombre de jours » : avec cette date origine, le nombre de jours doit être compris entre "
                "-2149935559 et 2145031735.99999.",
                "« Nombre de jours » : avec cette date origine, le nombre de jours doit être compris entre "
                "-2149935559 et 2145031735\u066B99999." } },
    };
    for (int i = 0; i < 4; ++i) {
        LocaleGuard locale { QLocale(QString::fromLatin1(Locales[i])) };
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(Locales[i]) + " " + row.tool.item);
            const QStringList shown = pressWith(row.tool, row.changes);
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0], Utf8(row.expected[i]));
        }
    }
}

namespace {

// The ranges a message states as "entre A et B", read with the setting's own
// reader.
std::vector<std::pair<double, double>> RangesOf(const QString& message)
{
    const QString number = QStringLiteral("(-?\\d+(?:[.,\\x{066B}]\\d+)?)");
    const QRegularExpression range(Utf8("entre ") + number + Utf8(" et ") + number);
    std::vector<std::pair<double, double>> ranges;
    for (auto it = range.globalMatch(message); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const auto first = Ui::ReadLocaleNumber(m.captured(1));
        const auto last = Ui::ReadLocaleNumber(m.captured(2));
        EXPECT_TRUE(first && last) << m.captured(0).toStdString();
        ranges.emplace_back(first.value_or(0), last.value_or(0));
    }
    return ranges;
}

// The value next to a bound outside the range, at the precision the program
// writes: a whole number's neighbour, a real number's neighbouring double below
// the first bound, and above the last one the next value written with 15
// significant digits.
double BelowFirst(double first)
{
    return first == std::floor(first) ? first - 1 : std::nextafter(first, -HUGE_VAL);
}
double AboveLast(double last)
{
    if (last == std::floor(last))
        return last + 1;
    return last + std::pow(10.0, std::floor(std::log10(std::fabs(last))) - 14);
}

// A value as exact decimal text with a point, which every field reads.
QString Exact(double value)
{
    return QString::number(value, 'g', 17);
}

} // namespace

TEST_F(Warnings, TheBoundsAMessageStatesAreTheOnesAccepted)
{
    using Probe = std::function<Fields(const QString&)>;
    struct Row {
        const Tool& tool;
        Fields spoiled; // gives the message
        std::vector<Probe> probes; // where to type the values of each range stated
    };
    const auto in = [](const char* field, Fields others = {}) -> Probe {
        return [field, others](const QString& value) {
            Fields fields = others;
            fields.push_back({ field, value });
            return fields;
        };
    };
    const Row rows[] = {
        { DateJulien, { { "txtJour", "32768" } }, { in("txtJour") } },
        { DateJulien, { { "txtHeure", "547" } },
            { in("txtHeure", { { "txtMinute", "0" } }), in("txtMinute", { { "txtHeure", "0" } }) } },
        // Every year from March on, one fewer below March.
        { DateJulien, { { "txtAnnee", "-32768" }, { "txtMois", "1" } },
            { in("txtAnnee", { { "txtMois", "3" } }), in("txtAnnee", { { "txtMois", "1" } }) } },
        { Phase, { { "txtAnnee", "-32768" } }, { in("txtAnnee") } },
        { CalendrierAnnee, { { "txtAnnee", "40000" } }, { in("txtAnnee") } },
        // The years whose every instant the satellites' angles reduce at.
        { Jupiter, { { "txtAnnee", "40000" } }, { in("txtAnnee") } },
        { Trajectoires, { { "txtAnnee", "31000" } }, { in("txtAnnee") } },
        { DateJulien, { { "txtMois", "32767" } }, { in("txtMois") } },
        { JulienDate, { { "txtJulien", "2147483646.5" } }, { in("txtJulien") } },
        { DateJour, { { "txtNbJour", "3e9" } }, { in("txtNbJour") } },
    };
    for (const char* name : Locales) {
        LocaleGuard locale { QLocale(QString::fromLatin1(name)) };
        for (const Row& row : rows) {
            const QStringList shown = pressWith(row.tool, row.spoiled);
            ASSERT_EQ(shown.size(), 1) << name << " " << row.tool.item;
            const auto ranges = RangesOf(shown[0]);
            ASSERT_EQ(ranges.size(), row.probes.size()) << shown[0].toStdString();
            for (std::size_t i = 0; i < ranges.size(); ++i) {
                const auto [first, last] = ranges[i];
                SCOPED_TRACE(std::string(name) + " " + shown[0].toStdString());
                const auto accepted = [&](double value) {
                    return pressWith(row.tool, row.probes[i](Exact(value))).isEmpty();
                };
                EXPECT_TRUE(accepted(first)) << Exact(first).toStdString();
                EXPECT_TRUE(accepted(last)) << Exact(last).toStdString();
                EXPECT_FALSE(accepted(BelowFirst(first))) << Exact(BelowFirst(first)).toStdString();
                EXPECT_FALSE(accepted(AboveLast(last))) << Exact(AboveLast(last)).toStdString();
            }
        }
    }
}

TEST_F(Warnings, YearMinus32768IsAcceptedFromMarchOnWhereTheMessageSaysSo)
{
    EXPECT_TRUE(pressWith(DateJulien, { { "txtAnnee", "-32768" }, { "txtMois", "3" } }).isEmpty());
    EXPECT_FALSE(pressWith(DateJulien, { { "txtAnnee", "-32768" }, { "txtMois", "2" } }).isEmpty());
    // Not in the Moon window, which also takes 1 January of the year.
    EXPECT_FALSE(pressWith(Phase, { { "txtAnnee", "-32768" }, { "txtMois", "3" } }).isEmpty());
}

// A field states one range whichever side is exceeded, and by how much: the
// values beyond 16 bits are refused in the words of the values that the
// arithmetic refuses inside them.
TEST_F(Warnings, AFieldStatesOneRangeWhicheverSideIsExceeded)
{
    const std::vector<std::tuple<const Tool*, const char*, std::vector<const char*>>> sides = {
        { &Phase, "txtAnnee", { "-32768", "32768", "-40000", "1e400" } },
        { &Phase, "txtMois", { "32767", "32768", "-32769" } },
        { &Phase, "txtHeure", { "547", "-547", "32768", "-40000" } },
        { &DateJulien, "txtMois", { "32767", "40000", "-40000" } },
        { &DateJulien, "txtHeure", { "547", "40000", "-40000" } },
        { &NbJour, "txtMois2", { "32767", "32768", "-32769" } },
        { &DateJour, "txtMois1", { "32767", "-32769" } },
        { &Jupiter, "txtMois", { "32767", "40000" } },
    };
    for (const auto& [tool, field, values] : sides) {
        QStringList shown;
        for (const char* value : values) {
            const QStringList warnings = pressWith(*tool, { { field, value } });
            ASSERT_EQ(warnings.size(), 1) << tool->item << " " << field << " " << value;
            shown << warnings[0];
        }
        shown.removeDuplicates();
        EXPECT_EQ(shown.size(), 1) << tool->item << " " << field << ": " << shown.join('\n').toStdString();
    }
}

// A year typed into any window is refused in the same words for the same
// bounds, and with the bounds that window applies: those of the calendar's
// arithmetic, one fewer below March; of every month of the year where the
// Moon is searched from 1 January; of the satellites' angles.
TEST_F(Warnings, TheYearIsRefusedInTheSameWordsInEveryWindow)
{
    const QString shifted = Utf8("l'année doit être comprise entre -32768 et 32767, et entre -32767 et "
                                 "32767 pour un mois inférieur à 3.");
    const QString everyMonth = Utf8("l'année doit être comprise entre -32767 et 32767.");
    const QString satellites = Utf8("l'année doit être comprise entre -27005 et 30804.");
    const std::vector<std::tuple<const Tool*, const char*, const char*, const char*, QString>> rows = {
        { &DateJulien, "txtAnnee", "40000", "Année", shifted },
        { &NbJour, "txtAnnee1", "40000", "Année (première date)", shifted },
        { &NbJour, "txtAnnee2", "-40000", "Année (seconde date)", shifted },
        { &DateJour, "txtAnnee1", "40000", "Année (date origine)", shifted },
        { &Phase, "txtAnnee", "40000", "Année", everyMonth },
        { &Phase, "txtAnnee", "-32768", "Année", everyMonth },
        { &CalendrierMois, "txtAnnee", "40000", "Année", everyMonth },
        { &CalendrierMois, "txtAnnee", "-32768", "Année", everyMonth },
        { &CalendrierAnnee, "txtAnnee", "40000", "Année", everyMonth },
        { &CalendrierAnnee, "txtAnnee", "-32768", "Année", everyMonth },
        { &Jupiter, "txtAnnee", "40000", "Année", satellites },
        { &Jupiter, "txtAnnee", "31000", "Année", satellites },
        { &Jupiter, "txtAnnee", "-30000", "Année", satellites },
        { &Trajectoires, "txtAnnee", "40000", "Année", satellites },
        { &Trajectoires, "txtAnnee", "31000", "Année", satellites },
        { &Trajectoires, "txtAnnee", "-32768", "Année", satellites },
    };
    for (const char* name : { "fr_FR", "C" }) {
        LocaleGuard locale { QLocale(QString::fromLatin1(name)) };
        for (const auto& [tool, field, year, label, expected] : rows) {
            SCOPED_TRACE(std::string(name) + " " + tool->item + " " + field + " " + year);
            const QStringList shown = pressWith(*tool, { { field, QString::fromLatin1(year) } });
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0], Utf8("« ") + Utf8(label) + Utf8(" » : ") + expected);
        }
    }
}

// The Moon window computes the Julian Day of the typed instant before 1
// January of its year: a month that overflows there is refused before the
// year that only the year's start cannot hold.
TEST_F(Warnings, TheMoonRefusesTheStepThatOverflowsFirst)
{
    const std::vector<std::tuple<const char*, const char*, const char*, QString>> rows = {
        { "32767", "-32768", "Mois", Utf8("le mois doit être compris entre -32768 et 32766.") },
        { "32767", "2001", "Mois", Utf8("le mois doit être compris entre -32768 et 32766.") },
        { "5", "-32768", "Année", Utf8("l'année doit être comprise entre -32767 et 32767.") },
        { "1", "-32768", "Année", Utf8("l'année doit être comprise entre -32767 et 32767.") },
    };
    for (const auto& [month, year, label, expected] : rows) {
        SCOPED_TRACE(std::string(month) + "/" + year);
        const QStringList shown = pressWith(
            Phase, { { "txtJour", "1" }, { "txtMois", month }, { "txtAnnee", QString::fromLatin1(year) } });
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0], Utf8("« ") + Utf8(label) + Utf8(" » : ") + expected);
    }
}
