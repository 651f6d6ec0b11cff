// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The extremes of every field of every tool window: each of -32768, 32767,
// -32769 and 32768 in each date and time field, the hours around the 16-bit
// minute count, and the limits of each window's own arithmetic. Each gives
// the result of the formulas (the expected texts come from an independent
// evaluation of them) or one warning naming the field, with the window left
// exactly as it was.
#include "UiTestSupport.h"
#include "WorkGrowth.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Fields = std::vector<std::pair<const char*, const char*>>;

struct Extreme {
    Fields fields; // changed from the base case
    QStringList results; // the texts of the result controls, when accepted
    const char* warned; // the field the warning names, when refused
};

Extreme Shows(Fields fields, QStringList results)
{
    return { std::move(fields), std::move(results), nullptr };
}

Extreme Refused(Fields fields, const char* warned)
{
    return { std::move(fields), {}, warned };
}

// Every value of the four 16-bit extremes in one field: the two that fit
// give the listed results, the two beyond are refused by RoundToInteger.
void AddWholeExtremes(std::vector<Extreme>& table, const char* field, const char* accessibleName,
    QStringList atMinimum, QStringList atMaximum)
{
    table.push_back(atMinimum.isEmpty() ? Refused({ { field, "-32768" } }, accessibleName)
                                        : Shows({ { field, "-32768" } }, atMinimum));
    table.push_back(atMaximum.isEmpty() ? Refused({ { field, "32767" } }, accessibleName)
                                        : Shows({ { field, "32767" } }, atMaximum));
    table.push_back(Refused({ { field, "-32769" } }, accessibleName));
    table.push_back(Refused({ { field, "32768" } }, accessibleName));
}

class FieldExtremes : public testing::Test, public UiFixture {
protected:
    FieldExtremes()
    {
        QLocale::setDefault(QLocale::c());
        // A steady caret: pictures of the window differ only by what a press drew.
        QApplication::setCursorFlashTime(0);
    }
    ~FieldExtremes() override
    {
        QLocale::setDefault(QLocale::c());
        QApplication::setCursorFlashTime(flashTime_);
    }

    const int flashTime_ = QApplication::cursorFlashTime();

    Ui::ToolWindow* open(const char* menuItem, const char* windowName)
    {
        main->findChild<QAction*>(QLatin1String(menuItem))->trigger();
        auto* window = main->findChild<Ui::ToolWindow*>(QLatin1String(windowName));
        EXPECT_NE(window, nullptr) << windowName;
        return window;
    }

    void fill(Ui::ToolWindow* window, const Fields& fields) const
    {
        for (const auto& [name, value] : fields)
            child(window, name)->setText(QString::fromUtf8(value));
    }

    QStringList results(Ui::ToolWindow* window, const std::vector<const char*>& controls) const
    {
        QStringList texts;
        for (const char* name : controls) {
            if (auto* field = window->findChild<QLineEdit*>(QLatin1String(name)))
                texts << field->text();
            else
                texts << child<QLabel>(window, name)->text();
        }
        return texts;
    }

    // Everything a refused press must leave alone: the result texts, what the
    // window shows (pictures, drawings) and its size.
    struct Look {
        QStringList texts;
        QImage image;
        QSize size;
    };
    Look look(Ui::ToolWindow* window, const std::vector<const char*>& controls) const
    {
        return { results(window, controls), window->grab().toImage(), window->size() };
    }

    // Runs the table: each case starts from the base fields pressed once,
    // then changes its fields and presses again.
    void run(Ui::ToolWindow* window, const Fields& base, const std::vector<const char*>& resultControls,
        const std::vector<Extreme>& table)
    {
        for (const Extreme& row : table) {
            std::string label;
            for (const auto& [name, value] : row.fields)
                label += std::string(name) + "=" + value + " ";
            SCOPED_TRACE(label);
            fill(window, base);
            press(window);
            fill(window, row.fields);
            const Look before = look(window, resultControls);
            warnings.clear();
            press(window);
            if (row.warned) {
                ASSERT_EQ(warnings.size(), 1);
                EXPECT_TRUE(
                    warnings[0].startsWith(QStringLiteral("« %1 » : ").arg(QString::fromUtf8(row.warned))))
                    << warnings[0].toStdString();
                const Look after = look(window, resultControls);
                EXPECT_EQ(after.texts, before.texts);
                EXPECT_EQ(after.size, before.size);
                EXPECT_TRUE(after.image == before.image) << "the window's picture changed";
            } else {
                EXPECT_EQ(warnings, QStringList());
                EXPECT_EQ(results(window, resultControls), row.results);
            }
        }
    }
};

} // namespace

TEST_F(FieldExtremes, DateToJulianDay)
{
    Ui::ToolWindow* window = open("datejj", "frmDateJulien");
    const Fields base = { { "txtJour", "10" }, { "txtMois", "4" }, { "txtAnnee", "2001" },
        { "txtHeure", "0" }, { "txtMinute", "0" } };
    std::vector<Extreme> table;
    AddWholeExtremes(table, "txtJour", "Jour", { "2419231.5" }, { "2484766.5" });
    // Month 32767 + 1 leaves 16 bits.
    AddWholeExtremes(table, "txtMois", "Mois", { "1449184.5" }, {});
    AddWholeExtremes(table, "txtAnnee", "Année", { "-10247106.5" }, { "13689059.5" });
    // The minutes of the day (hour x 60 + minute) are a 16-bit count.
    AddWholeExtremes(table, "txtHeure", "Heures", {}, {});
    AddWholeExtremes(table, "txtMinute", "Minutes", { "2451986.74444444" }, { "2452032.25486111" });
    table.push_back(Shows({ { "txtHeure", "546" } }, { "2452032.25" }));
    table.push_back(Refused({ { "txtHeure", "547" } }, "Heures"));
    table.push_back(Shows({ { "txtHeure", "-546" } }, { "2451986.75" }));
    table.push_back(Refused({ { "txtHeure", "-547" } }, "Heures"));
    table.push_back(Refused({ { "txtHeure", "546" }, { "txtMinute", "8" } }, "Heures"));
    // January and February of year -32768 belong to year -32769.
    table.push_back(Refused({ { "txtMois", "1" }, { "txtAnnee", "-32768" } }, "Année"));
    table.push_back(Shows({ { "txtMois", "32766" }, { "txtAnnee", "32767" } }, { "14691579.5" }));
    run(window, base, { "txtJulien" }, table);
}

TEST_F(FieldExtremes, JulianDayToDate)
{
    Ui::ToolWindow* window = open("jjdate", "frmJulienDate");
    const Fields base = { { "txtJulien", "2451545" } };
    // The day number Z = floor(JD + 0.5) is a 32-bit integer, and the
    // Gregorian branch forms Z + 1: Z runs from -2^31 to 2^31 - 2.
    const std::vector<Extreme> table = {
        Shows({ { "txtJulien", "2147483645.5" } }, { " 2", " 6", " 5874898", " 0", " 0", "Lundi" }),
        Shows({ { "txtJulien", "2147483646" } }, { " 2", " 6", " 5874898", " 12", " 0", "Lundi" }),
        Shows({ { "txtJulien", "2147483646.25" } }, { " 2", " 6", " 5874898", " 18", " 0", "Lundi" }),
        Refused({ { "txtJulien", "2147483646.5" } }, "Jour Julien"),
        Refused({ { "txtJulien", "2147483647.5" } }, "Jour Julien"),
        Shows({ { "txtJulien", "-2147483648.5" } }, { " 16", " 3", "-5884202", " 0", " 0", "Samedi" }),
        Shows({ { "txtJulien", "-2147483648" } }, { " 16", " 3", "-5884202", " 12", " 0", "Samedi" }),
        Refused({ { "txtJulien", "-2147483648.5000005" } }, "Jour Julien"),
        Refused({ { "txtJulien", "-2147483649" } }, "Jour Julien"),
        Refused({ { "txtJulien", "1e300" } }, "Jour Julien"),
        Refused({ { "txtJulien", "1e400" } }, "Jour Julien"),
        // The 16-bit extremes mean nothing special here.
        Shows({ { "txtJulien", "-32768" } }, { " 15", " 4", "-4802", " 12", " 0", "Dimanche" }),
        Shows({ { "txtJulien", "32768" } }, { " 18", " 9", "-4623", " 12", " 0", "Mardi" }),
    };
    const std::vector<const char*> results
        = { "txtJour", "txtMois", "txtAnnee", "txtHeure", "txtMinute", "lblJourSem" };
    run(window, base, results, table);
}

TEST_F(FieldExtremes, DaysBetweenTwoDates)
{
    Ui::ToolWindow* window = open("nbjours", "frmNbJour");
    const Fields base = { { "txtJour1", "1" }, { "txtMois1", "1" }, { "txtAnnee1", "2001" },
        { "txtJour2", "1" }, { "txtMois2", "1" }, { "txtAnnee2", "2002" } };
    std::vector<Extreme> table;
    AddWholeExtremes(table, "txtJour1", "Jour (première date)", { " 33134" }, { " 32401" });
    AddWholeExtremes(table, "txtMois1", "Mois (première date)", { " 1003100" }, {});
    // January of year -32768 belongs to year -32769.
    AddWholeExtremes(table, "txtAnnee1", "Année (première date)", {}, { " 11236685" });
    AddWholeExtremes(table, "txtJour2", "Jour (seconde date)", { " 32404" }, { " 33131" });
    AddWholeExtremes(table, "txtMois2", "Mois (seconde date)", { " 1002370" }, {});
    AddWholeExtremes(table, "txtAnnee2", "Année (seconde date)", {}, { " 11237050" });
    // The first field that cannot be read is the one named.
    table.push_back(Refused({ { "txtJour1", "40000" }, { "txtAnnee2", "40000" } }, "Jour (première date)"));
    run(window, base, { "txtNbJour" }, table);
}

TEST_F(FieldExtremes, DatePlusDays)
{
    Ui::ToolWindow* window = open("datenbj", "frmDateJour");
    const Fields base
        = { { "txtJour1", "1" }, { "txtMois1", "1" }, { "txtAnnee1", "2001" }, { "txtNbJour", "0" } };
    std::vector<Extreme> table;
    AddWholeExtremes(
        table, "txtJour1", "Jour (date origine)", { " 15", " 4", " 1911" }, { " 17", " 9", " 2090" });
    AddWholeExtremes(table, "txtMois1", "Mois (date origine)", { " 18", " 8", "-745" }, {});
    AddWholeExtremes(table, "txtAnnee1", "Année (date origine)", {}, { " 1", " 1", " 32767" });
    // The number of days is not a 16-bit field; only the day number of the
    // result, from -2^31 to 2^31 - 2, limits it.
    const char* days = "Nombre de jours";
    table.push_back(Shows({ { "txtNbJour", "-32768" } }, { " 16", " 4", " 1911" }));
    table.push_back(Shows({ { "txtNbJour", "32767" } }, { " 18", " 9", " 2090" }));
    table.push_back(Shows({ { "txtNbJour", "-32769" } }, { " 15", " 4", " 1911" }));
    table.push_back(Shows({ { "txtNbJour", "32768" } }, { " 19", " 9", " 2090" }));
    table.push_back(Shows({ { "txtNbJour", "2145031735" } }, { " 2", " 6", " 5874898" }));
    table.push_back(Refused({ { "txtNbJour", "2145031736" } }, days));
    table.push_back(Shows({ { "txtNbJour", "-2149935559" } }, { " 16", " 3", "-5884202" }));
    table.push_back(Refused({ { "txtNbJour", "-2149935559.5" } }, days));
    table.push_back(Refused({ { "txtNbJour", "1e300" } }, days));
    table.push_back(Refused({ { "txtNbJour", "1e400" } }, days));
    run(window, base, { "txtJour2", "txtMois2", "txtAnnee2" }, table);
}

TEST_F(FieldExtremes, MoonPhase)
{
    Ui::ToolWindow* window = open("phase", "frmPhase");
    const Fields base = { { "txtJour", "10" }, { "txtMois", "4" }, { "txtAnnee", "2001" },
        { "txtHeure", "0" }, { "txtMinute", "0" } };
    // The lines of the full and the new moon; the time of day plays no part.
    const QStringList april2001
        = { "Pleine lune le :  7/ 5/ 2001 à  13: 52 (TU)", "Nouvelle lune le :  23/ 4/ 2001 à  15: 27 (TU)" };
    std::vector<Extreme> table;
    AddWholeExtremes(table, "txtJour", "Jour",
        { "Pleine lune le :  10/ 8/ 1911 à  2: 55 (TU)", "Nouvelle lune le :  25/ 7/ 1911 à  20: 11 (TU)" },
        { "Pleine lune le :  5/ 1/ 2091 à  15: 51 (TU)", "Nouvelle lune le :  21/ 12/ 2090 à  1: 29 (TU)" });
    AddWholeExtremes(table, "txtMois", "Mois",
        { "Pleine lune le :  19/ 9/-745 à  10: 8 (TU)", "Nouvelle lune le :  4/ 9/-745 à  5: 42 (TU)" }, {});
    // The search starts from 1 January of the year, which year -32768 cannot
    // hold. The phases are the first after the date however far from 1900;
    // before the reform they are written in the Julian calendar, while the
    // date is read as Gregorian: 10 April -32767 is 14 December in the Julian
    // calendar. So far from 1900, Delta T as extrapolated is some 40 days.
    AddWholeExtremes(table, "txtAnnee", "Année", {},
        { "Pleine lune le :  27/ 4/ 32767 à  14: 19 (TU)", "Nouvelle lune le :  12/ 4/ 32767 à  1: 7 (TU)" });
    table.push_back(Shows({ { "txtAnnee", "-32767" } },
        { "Pleine lune le :  25/ 12/-32767 à  10: 15 (TU)",
            "Nouvelle lune le :  9/ 1/-32766 à  15: 8 (TU)" }));
    AddWholeExtremes(table, "txtHeure", "Heures", {}, {});
    AddWholeExtremes(table, "txtMinute", "Minutes", april2001, april2001);
    table.push_back(Shows({ { "txtHeure", "546" } }, april2001));
    table.push_back(Refused({ { "txtHeure", "547" } }, "Heures"));
    table.push_back(Shows({ { "txtHeure", "-546" } }, april2001));
    table.push_back(Refused({ { "txtHeure", "-547" } }, "Heures"));
    run(window, base, { "lblPLune", "lblNLune" }, table);
}

TEST_F(FieldExtremes, JupiterSatellites)
{
    Ui::ToolWindow* window = open("jupiter", "frmJupiter");
    const Fields base = { { "txtJour", "10" }, { "txtMois", "4" }, { "txtAnnee", "2001" },
        { "txtHeure", "0" }, { "txtMinute", "0" } };
    // An accepted press fills the legend (and draws the chart); a refused
    // one leaves legend, chart and size as they were.
    const QStringList legend
        = { "I : Io", "II : Europe", "III : Ganymède", "IV : Callisto", "Jupiter", "Terre" };
    std::vector<Extreme> table;
    AddWholeExtremes(table, "txtJour", "Jour", legend, legend);
    AddWholeExtremes(table, "txtMois", "Mois", legend, {});
    // Both year extremes lie beyond the 32-bit reduction of the satellites'
    // angles (some 28,900 years from 1900).
    AddWholeExtremes(table, "txtAnnee", "Année", {}, {});
    AddWholeExtremes(table, "txtHeure", "Heures", {}, {});
    AddWholeExtremes(table, "txtMinute", "Minutes", legend, legend);
    table.push_back(Shows({ { "txtHeure", "546" } }, legend));
    table.push_back(Refused({ { "txtHeure", "547" } }, "Heures"));
    // The last years on either side whose every instant's angles can still
    // be reduced; the next ones are refused whole, though part of them could.
    table.push_back(Shows({ { "txtAnnee", "30804" } }, legend));
    table.push_back(Refused({ { "txtAnnee", "30805" } }, "Année"));
    table.push_back(Shows({ { "txtAnnee", "-27005" } }, legend));
    table.push_back(Refused({ { "txtAnnee", "-27006" } }, "Année"));
    run(window, base, { "lblio", "lblEurope", "lblGanimede", "lblCalipso", "lblJupiter", "lblTerre" }, table);
}

TEST_F(FieldExtremes, AMegabytePastedIntoAnyFieldIsHandledInLinearWork)
{
    struct Window {
        const char* menuItem;
        const char* name;
        std::vector<const char*> inputs;
    };
    const Window windows[] = {
        { "datejj", "frmDateJulien", { "txtJour", "txtMois", "txtAnnee", "txtHeure", "txtMinute" } },
        { "jjdate", "frmJulienDate", { "txtJulien" } },
        { "nbjours", "frmNbJour",
            { "txtJour1", "txtMois1", "txtAnnee1", "txtJour2", "txtMois2", "txtAnnee2" } },
        { "datenbj", "frmDateJour", { "txtJour1", "txtMois1", "txtAnnee1", "txtNbJour" } },
        { "phase", "frmPhase", { "txtJour", "txtMois", "txtAnnee", "txtHeure", "txtMinute" } },
        { "jupiter", "frmJupiter", { "txtJour", "txtMois", "txtAnnee", "txtHeure", "txtMinute" } },
        // The year first: a month left blank by a cut paste reads 0, which
        // the calendar refuses before it reads the year.
        { "calendrier", "frmCalendrier", { "txtAnnee", "txtMois" } },
    };
    constexpr qsizetype Mega = 1 << 20;
    // Digits without end, blanks before a digit.
    const auto pastes = [](qsizetype size) {
        return std::vector<QString> { QString(size, u'9'), QString(size - 1, u' ') + u'7' };
    };
    const std::vector<QString> megabyte = pastes(Mega);
    const auto pasteAndPress = [&](Ui::ToolWindow* window, QLineEdit* field, const QString& paste) {
        QApplication::clipboard()->setText(paste);
        field->setFocus();
        field->selectAll();
        field->paste();
        warnings.clear();
        press(window);
    };
    for (const Window& w : windows) {
        Ui::ToolWindow* window = open(w.menuItem, w.name);
        for (const char* input : w.inputs) {
            for (const QString& paste : megabyte) {
                SCOPED_TRACE(std::string(w.name) + " " + input);
                QLineEdit* field = child(window, input);
                pasteAndPress(window, field, paste);
                // The field holds what it can of the paste (so a press reads
                // a bounded text), and the press either computed or named
                // the field.
                EXPECT_FALSE(field->text().isEmpty());
                EXPECT_LE(field->text().size(), 32767);
                EXPECT_LE(warnings.size(), 1);
                if (!warnings.isEmpty()) {
                    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("« %1 »").arg(field->accessibleName())))
                        << warnings[0].toStdString();
                }
            }
        }
    }

    // Four megabytes of blanks before a digit take about as long as one: a
    // field read with the text rules and the one read with the locale.
    const QString fourMegabytes = pastes(4 * Mega)[1];
    Ui::ToolWindow* dateJulien = open("datejj", "frmDateJulien");
    Ui::ToolWindow* julienDate = open("jjdate", "frmJulienDate");
    const double growth = GrowthFromOneToFourTimes([&](int scale) {
        const QString& paste = scale == 1 ? megabyte[1] : fourMegabytes;
        pasteAndPress(dateJulien, child(dateJulien, "txtJour"), paste);
        pasteAndPress(julienDate, child(julienDate, "txtJulien"), paste);
    });
    EXPECT_LT(growth, LinearGrowthLimit);
}
