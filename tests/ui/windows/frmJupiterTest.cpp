// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmJupiter.h"
#include "UiTestSupport.h"

#include "Data.h"
#include "DrawGalileanSatellites.h"
#include "JulianDay.h"
#include "RecordingSurface.h"
#include "SatellitesAtInstant.h"
#include "Twips.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

const char* const LegendLabels[6]
    = { "lblio", "lblEurope", "lblGanimede", "lblCalipso", "lblJupiter", "lblTerre" };
const char* const LegendTexts[6]
    = { "I : Io", "II : Europe", "III : Ganymède", "IV : Callisto", "Jupiter", "Terre" };
const QColor LegendColours[6]
    = { { 255, 255, 255 }, { 0, 255, 255 }, { 0, 255, 0 }, { 255, 255, 0 }, { 255, 0, 0 }, { 0, 0, 255 } };

// The satellite fields a press leaves in Data.
std::array<double, 12> SatelliteFields()
{
    using Proc::Data;
    return { Data.SatelliteAngle1, Data.SatelliteAngle2, Data.SatelliteAngle3, Data.SatelliteAngle4,
        Data.SatelliteRadius1, Data.SatelliteRadius2, Data.SatelliteRadius3, Data.SatelliteRadius4,
        Data.SatelliteX1.value(), Data.SatelliteX2.value(), Data.SatelliteX3.value(),
        Data.SatelliteX4.value() };
}

// What the chart of the satellites in Data draws: its discs and the outer size
// it gives the window.
struct Chart {
    std::vector<Recorded::Circle> discs;
    Recorded::OuterSizeTwips outer;
};

Chart ChartOfData()
{
    RecordingSurface surface;
    Proc::DrawGalileanSatellites(surface, surface);
    Chart chart { {}, std::get<Recorded::OuterSizeTwips>(surface.calls.back()) };
    for (const Recorded::Call& call : surface.calls)
        if (const auto* circle = std::get_if<Recorded::Circle>(&call))
            chart.discs.push_back(*circle);
    return chart;
}

// The pixel that holds a disc's centre.
QPoint CentrePixel(const Recorded::Circle& disc)
{
    return { static_cast<int>(std::floor(disc.cx + 0.5f)), static_cast<int>(std::floor(disc.cy + 0.5f)) };
}

QColor Colour(Proc::Rgb c)
{
    return { c.r, c.g, c.b };
}

class Jupiter : public testing::Test, public UiFixture {
protected:
    Jupiter() { window = open(); }

    Ui::frmJupiter* open()
    {
        main->findChild<QAction*>("jupiter")->trigger();
        return main->findChild<Ui::frmJupiter*>();
    }

    void chart(const QString& day, const QString& month, const QString& year, const QString& hour,
        const QString& minute)
    {
        typeDateAndTime(window, day, month, year, hour, minute);
        press(window);
    }

    // Quitter, then the menu: a window as just opened.
    void reopen()
    {
        press(window, "cmdQuit");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = open();
    }

    QLabel* label(const char* name) const { return child<QLabel>(window, name); }
    QSize clientAtActivation() const { return Ui::Twips::ClientSizeForOuter(5450, 2445); }
    QImage shown() const { return window->grab().toImage(); }

    // Every disc of `chart` shows its own colour at its centre.
    void expectShown(const Chart& chart, const char* which)
    {
        const QImage image = shown();
        for (const Recorded::Circle& disc : chart.discs) {
            const QPoint p = CentrePixel(disc);
            if (p.y() < 0)
                continue; // above the drawing area
            EXPECT_EQ(image.pixelColor(p), Colour(disc.outline)) << which << " at " << p.x() << ", " << p.y();
        }
    }

    Ui::frmJupiter* window = nullptr;
};

} // namespace

TEST_F(Jupiter, OpensWithThePictureAndAnEmptyLegend)
{
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->subWindow()->windowTitle(), "Satellites de Jupiter");
    EXPECT_EQ(window->size(), clientAtActivation());
    EXPECT_EQ(text(window, "txtJour"), "7");
    EXPECT_EQ(text(window, "txtMois"), "3");
    EXPECT_EQ(text(window, "txtAnnee"), "2001");
    EXPECT_EQ(text(window, "txtHeure"), "9");
    EXPECT_EQ(text(window, "txtMinute"), "5");
    EXPECT_TRUE(label("Picture1")->isVisibleTo(window));
    EXPECT_EQ(label("Picture1")->pixmap().size(), QSize(100, 129));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(label(LegendLabels[i])->text(), "") << LegendLabels[i];
        // Each name is written in its disc's colour.
        EXPECT_EQ(label(LegendLabels[i])->palette().color(QPalette::WindowText), LegendColours[i])
            << LegendLabels[i];
    }
}

TEST_F(Jupiter, TracerHidesThePictureFillsTheLegendAndGrowsToTheChart)
{
    chart("16", "12", "1992", "0", "0");
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_FALSE(label("Picture1")->isVisibleTo(window));
    for (int i = 0; i < 6; ++i) {
        QLabel* entry = label(LegendLabels[i]);
        EXPECT_EQ(entry->text(), LegendTexts[i]);
        // The whole name shows, in a condensed font where need be.
        EXPECT_LE(QFontMetrics(entry->font()).horizontalAdvance(entry->text()), entry->width())
            << LegendTexts[i];
    }

    Almanac::ComputeSatellitesAt(Proc::JulianDay(1992, 12, 16.0));
    const Chart expected = ChartOfData();
    EXPECT_EQ(window->size(), Ui::Twips::ClientSizeForOuter(expected.outer.width, expected.outer.height));
    EXPECT_GT(window->width(), clientAtActivation().width());
    EXPECT_GT(window->height(), clientAtActivation().height());
    // The four satellites, Jupiter and the Earth marker, each in its colour.
    ASSERT_EQ(expected.discs.size(), 6u);
    expectShown(expected, "16/12/1992 0:00");
}

// A satellite far behind the planet shows on the window, below its top edge,
// and the Earth marker whole above its bottom edge: on 4 January 2027 at
// 0:32 UT, Callisto is 16 radii west of the planet and some 105 pixels above
// it, where it was drawn beyond the top edge.
TEST_F(Jupiter, TheFarthestSatelliteAndTheWholeMarkerAreOnTheWindow)
{
    chart("4", "1", "2027", "0", "32");
    ASSERT_TRUE(warnings.isEmpty());
    Almanac::ComputeSatellitesAt(Proc::JulianDay(2027, 1, Proc::FractionalDay(4, 0, 32)));
    ASSERT_TRUE(Proc::OnFarSideOfJupiter(Proc::Data.SatelliteAngle4));
    ASSERT_GT(*Proc::Data.SatelliteX4, 15.0); // west, to the right of the chart
    const Chart expected = ChartOfData();
    ASSERT_EQ(expected.discs.size(), 6u);
    const QImage image = shown();
    const QRect client = window->rect();
    for (const Recorded::Circle& disc : expected.discs) {
        // The disc's whole square, its outline included, lies on the window.
        const QRectF square(
            disc.cx - disc.radius, disc.cy - disc.radius, 2 * disc.radius + 1, 2 * disc.radius + 1);
        EXPECT_TRUE(QRectF(client).contains(square)) << disc.cx << ", " << disc.cy;
        EXPECT_EQ(image.pixelColor(CentrePixel(disc)), Colour(disc.outline)) << disc.cx << ", " << disc.cy;
    }
    // The marker's lowest pixel, below its centre by its radius, is blue.
    const Recorded::Circle& marker = expected.discs.back();
    EXPECT_EQ(image.pixelColor(CentrePixel(marker) + QPoint(0, 3)), QColor(0, 0, 255));
}

// Activation brings the window back to its table size; the chart stays in the
// kept image beyond the client area, shows again when the window grows, and a
// second chart is laid over the first.
TEST_F(Jupiter, ChartsAreKeptAcrossActivationsAndPresses)
{
    chart("16", "12", "1992", "0", "0");
    const Chart first = ChartOfData();

    main->findChild<QAction*>("datejj")->trigger();
    EXPECT_EQ(open(), window);
    EXPECT_EQ(window->size(), clientAtActivation());
    EXPECT_EQ(text(window, "txtAnnee"), "2001"); // the fields are refilled
    EXPECT_FALSE(label("Picture1")->isVisibleTo(window));
    EXPECT_EQ(label("lblio")->text(), "I : Io");
    EXPECT_LT(shown().width(), 450); // Jupiter's centre is out of sight

    window->resizeToOuterTwips(first.outer.width, first.outer.height);
    expectShown(first, "first chart, window enlarged");

    chart("16", "12", "1992", "12", "0");
    const Chart second = ChartOfData();
    EXPECT_EQ(window->size(), Ui::Twips::ClientSizeForOuter(second.outer.width, second.outer.height));
    expectShown(second, "second chart");
    // Half a day later the first chart's satellites lie clear of the second's
    // discs and still show.
    Chart firstSatellites { { first.discs.begin(), first.discs.begin() + 4 }, first.outer };
    for (const Recorded::Circle& a : firstSatellites.discs)
        for (const Recorded::Circle& b : second.discs)
            ASSERT_GT(std::hypot(a.cx - b.cx, a.cy - b.cy), a.radius + b.radius + 2);
    expectShown(firstSatellites, "first chart under the second");
}

TEST_F(Jupiter, FieldsAreReadToTheNearestWholeNumberHalvesToEven)
{
    struct Row {
        const char* field;
        const char* typed;
        const char* reads;
    };
    const Row rows[] = {
        { "txtMinute", "30.5", "30" },
        { "txtMinute", "31.5", "32" },
        { "txtHeure", "2.5", "2" },
        { "txtJour", "16.5", "16" },
        { "txtMois", "11.5", "12" },
    };
    for (const Row& row : rows) {
        chart("16", "12", "1992", "0", "0");
        type(window, row.field, QString::fromLatin1(row.reads));
        press(window);
        const auto expected = SatelliteFields();
        type(window, row.field, QString::fromLatin1(row.typed));
        press(window);
        EXPECT_EQ(SatelliteFields(), expected) << row.field << " " << row.typed;
    }
    EXPECT_TRUE(warnings.isEmpty());
}

// Empty fields read as 0: day 0 of month 0 of year 0, at 0 h.
TEST_F(Jupiter, EmptyFieldsStillDrawAChart)
{
    chart("", "", "", "", "");
    EXPECT_TRUE(warnings.isEmpty());
    const auto pressed = SatelliteFields();
    Almanac::ComputeSatellitesAt(Proc::JulianDay(0, 0, Proc::FractionalDay(0, 0, 0)));
    EXPECT_EQ(pressed, SatelliteFields());
    EXPECT_FALSE(label("Picture1")->isVisibleTo(window));
    EXPECT_EQ(label("lblTerre")->text(), "Terre");
    const Chart expected = ChartOfData();
    EXPECT_EQ(window->size(), Ui::Twips::ClientSizeForOuter(expected.outer.width, expected.outer.height));
    expectShown(expected, "year 0");
}

// A refused press shows one warning naming the field and leaves the picture,
// the legend, the chart and the size as they were, before the first chart as
// after one.
TEST_F(Jupiter, RefusedPressLeavesTheWindowAsItWas)
{
    struct Row {
        const char* field;
        const char* text;
        const char* warning;
    };
    const Row rows[] = {
        { "txtAnnee", "40000", "« Année » : l'année doit être comprise entre -27005 et 30804." },
        // Within 16 bits, but too far from 1900 for the satellites' angles.
        { "txtAnnee", "30806", "« Année » : l'année doit être comprise entre -27005 et 30804." },
        { "txtAnnee", "32767", "« Année » : l'année doit être comprise entre -27005 et 30804." },
        { "txtAnnee", "-32768", "« Année » : l'année doit être comprise entre -27005 et 30804." },
        { "txtMois", "32767", "« Mois »" },
        { "txtJour", "-32769", "« Jour »" },
        { "txtHeure", "547", "« Heures »" },
        { "txtMinute", "1e400", "« Minutes »" },
    };
    struct State {
        bool picture;
        QStringList legend;
        QSize size;
        QImage image;
    };
    // What the window shows, less its fields and buttons, whose text, focus
    // and caret the typing and the press change.
    auto state = [this] {
        QImage image = shown();
        QPainter painter(&image);
        for (QWidget* input : window->findChildren<QWidget*>())
            if (qobject_cast<QLineEdit*>(input) || qobject_cast<QPushButton*>(input))
                painter.fillRect(input->geometry(), Qt::black);
        painter.end();
        State s { label("Picture1")->isVisibleTo(window), {}, window->size(), image };
        for (const char* name : LegendLabels)
            s.legend << label(name)->text();
        return s;
    };
    for (bool charted : { false, true }) {
        for (const Row& row : rows) {
            if (charted)
                chart("16", "12", "1992", "0", "0");
            else
                reopen();
            type(window, row.field, QString::fromLatin1(row.text));
            const State before = state();
            warnings.clear();
            press(window);
            ASSERT_EQ(warnings.size(), 1) << row.field << " " << row.text;
            EXPECT_TRUE(warnings[0].startsWith(QString::fromUtf8(row.warning))) << warnings[0].toStdString();
            const State after = state();
            EXPECT_EQ(after.picture, before.picture) << row.text;
            EXPECT_EQ(after.legend, before.legend) << row.text;
            EXPECT_EQ(after.size, before.size) << row.text;
            EXPECT_EQ(after.image, before.image) << row.text;
        }
    }
    // The years on either side that still give a chart whole (the limits
    // fall on 21 September 30805 and 9 February -27006, UT).
    warnings.clear();
    chart("31", "12", "30804", "23", "59");
    chart("1", "1", "-27005", "0", "0");
    EXPECT_TRUE(warnings.isEmpty());
}
