// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmPhase.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The square of the drawing, in the window's pixels.
const QRect Square(250, 10, 101, 101);
const QColor Lit(255, 255, 255), Dark(0, 0, 0);

class Phase : public testing::Test, public UiFixture {
protected:
    Phase()
    {
        main->findChild<QAction*>("phase")->trigger();
        window = main->findChild<Ui::frmPhase*>();
    }
    void trace(const QString& day, const QString& month, const QString& year, const QString& hour,
        const QString& minute)
    {
        typeDateAndTime(window, day, month, year, hour, minute);
        press(window);
    }
    QString label(const char* name) const { return child<QLabel>(window, name)->text(); }
    bool photographShown() const { return child<QLabel>(window, "Picture1")->isVisibleTo(window); }
    // The window as it shows on screen, controls and drawing together.
    QImage picture() const { return window->grab().toImage(); }
    QImage square() const { return window->grab(Square).toImage(); }

    Ui::frmPhase* window = nullptr;
};

} // namespace

TEST_F(Phase, OpensAtItsSizeWithTheCurrentTimeAndThePhotograph)
{
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->subWindow()->windowTitle(), "Phase de la Lune");
    EXPECT_EQ(window->size(), QSize(353, 136)); // 5295 x 2040 twips
    EXPECT_EQ(text(window, "txtJour") + "/" + text(window, "txtMois") + "/" + text(window, "txtAnnee") + " "
            + text(window, "txtHeure") + ":" + text(window, "txtMinute"),
        "7/3/2001 9:5");
    EXPECT_TRUE(child(window, "txtJour")->hasFocus());
    EXPECT_EQ(child<QPushButton>(window, "cmdOk")->text(), "Tracer");
    EXPECT_TRUE(photographShown());
    EXPECT_TRUE(label("lblPLune").isEmpty());
    EXPECT_TRUE(label("lblNLune").isEmpty());
}

// The lines to the character, with the blank that every number carries, and
// the lit side: on the left when the new moon comes first (a waning Moon).
TEST_F(Phase, WritesTheNextFullAndNewMoonAndDrawsTheLitSide)
{
    struct Row {
        const char *day, *month, *year;
        const char* fullMoon;
        const char* newMoon;
        bool litOnTheLeft;
    };
    // In UT: the lunation formulas' own times, in dynamical time, are a
    // minute later (13:53, 15:28, 20:26 and 13:08). December 2100's new moon
    // falls just before midnight UT, 3 minutes (Delta T) before 0 h in
    // dynamical time; the new moon of March -500 (1 March in the Julian
    // calendar, 20 February typed in the Gregorian) lies 4 h 47 min before
    // 2 March at 4:02 in dynamical time.
    const Row rows[] = {
        { "10", "4", "2001", "Pleine lune le :  7/ 5/ 2001 à  13: 52 (TU)",
            "Nouvelle lune le :  23/ 4/ 2001 à  15: 27 (TU)", true },
        { "1", "1", "2001", "Pleine lune le :  9/ 1/ 2001 à  20: 24 (TU)",
            "Nouvelle lune le :  24/ 1/ 2001 à  13: 7 (TU)", false },
        { "28", "12", "2100", "Pleine lune le :  15/ 1/ 2101 à  10: 51 (TU)",
            "Nouvelle lune le :  30/ 12/ 2100 à  23: 56 (TU)", true },
        { "20", "2", "-500", "Pleine lune le :  17/ 3/-500 à  12: 1 (TU)",
            "Nouvelle lune le :  1/ 3/-500 à  23: 15 (TU)", true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.newMoon);
        trace(row.day, row.month, row.year, "0", "0");
        EXPECT_EQ(label("lblPLune"), QString::fromUtf8(row.fullMoon));
        EXPECT_EQ(label("lblNLune"), QString::fromUtf8(row.newMoon));
        // Inside the rim on the centre line: the left and the right limb.
        const QImage shown = picture();
        EXPECT_EQ(shown.pixelColor(262, 60), row.litOnTheLeft ? Lit : Dark);
        EXPECT_EQ(shown.pixelColor(338, 60), row.litOnTheLeft ? Dark : Lit);
        EXPECT_EQ(shown.pixelColor(260, 60), Dark); // the rim
    }
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(Phase, TheTimeOfDayChangesTheDrawingButNotTheLines)
{
    trace("10", "4", "2001", "0", "0");
    const QString fullMoon = label("lblPLune"), newMoon = label("lblNLune");
    const QImage midnight = square();
    trace("10", "4", "2001", "23", "59");
    EXPECT_EQ(label("lblPLune"), fullMoon);
    EXPECT_EQ(label("lblNLune"), newMoon);
    EXPECT_NE(square(), midnight);
}

TEST_F(Phase, PressingAgainGivesTheSameLinesAndPixels)
{
    trace("10", "4", "2001", "14", "30");
    EXPECT_FALSE(photographShown());
    const QString fullMoon = label("lblPLune"), newMoon = label("lblNLune");
    const QImage first = picture();
    press(window);
    EXPECT_FALSE(photographShown());
    EXPECT_EQ(label("lblPLune"), fullMoon);
    EXPECT_EQ(label("lblNLune"), newMoon);
    EXPECT_EQ(picture(), first);
}

TEST_F(Phase, PhotographStaysHiddenAcrossActivations)
{
    press(window);
    ASSERT_FALSE(photographShown());
    auto* other = main->mdiArea()->addSubWindow(new QWidget);
    other->show();
    main->mdiArea()->setActiveSubWindow(other);
    main->mdiArea()->setActiveSubWindow(window->subWindow());
    EXPECT_FALSE(photographShown());
}

// The drawing is kept: it shows again after the window was covered by another
// tool window, and after it was hidden. Drawn for the instant of the clock,
// which the activation that follows the cover writes again unchanged.
TEST_F(Phase, DrawingSurvivesBeingCoveredAndHidden)
{
    trace("7", "3", "2001", "9", "5");
    const QImage drawn = square();
    auto shownInMain = [this] {
        const QPoint origin = window->mapTo(main.get(), Square.topLeft());
        return main->grab(QRect(origin, Square.size())).toImage();
    };
    const QImage before = shownInMain();
    ASSERT_EQ(before, drawn);

    auto* cover = new QWidget;
    cover->setAutoFillBackground(true);
    cover->setPalette(QPalette(Qt::blue));
    QMdiSubWindow* coverSub = main->mdiArea()->addSubWindow(cover);
    coverSub->setGeometry(window->subWindow()->geometry());
    coverSub->show();
    coverSub->raise();
    EXPECT_NE(shownInMain(), drawn);
    coverSub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shownInMain(), drawn);

    window->subWindow()->hide();
    window->subWindow()->show();
    EXPECT_EQ(square(), drawn);
}

// A field that cannot be read, or whose value makes the arithmetic overflow,
// is reported and leaves the photograph, the lines and the drawing as they were.
TEST_F(Phase, RefusedPressLeavesTheWindowAsItWas)
{
    struct Row {
        const char* field;
        const char* text;
        const char* named;
    };
    const Row rows[] = {
        { "txtAnnee", "40000", "« Année »" }, // does not fit 16 bits
        { "txtAnnee", "-32768", "« Année »" }, // April computes, 1 January needs year -32769
        { "txtHeure", "547", "« Heures »" }, // more minutes than 16 bits hold
        { "txtMois", "32767", "« Mois »" }, // the month after it does not fit
        { "txtJour", "1e400", "« Jour »" }, // too large for a double
    };
    // Before any drawing: the photograph and the empty lines stay.
    type(window, "txtAnnee", "40000");
    press(window);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(photographShown());
    EXPECT_TRUE(label("lblPLune").isEmpty());
    EXPECT_TRUE(label("lblNLune").isEmpty());

    // After a drawing, that drawing and its lines stay.
    trace("10", "4", "2001", "0", "0");
    const QString fullMoon = label("lblPLune"), newMoon = label("lblNLune");
    const QImage shown = square();
    for (const Row& row : rows) {
        trace("10", "4", "2001", "0", "0");
        type(window, row.field, QString::fromLatin1(row.text));
        warnings.clear();
        press(window);
        ASSERT_EQ(warnings.size(), 1) << row.field;
        EXPECT_TRUE(warnings[0].startsWith(QString::fromUtf8(row.named))) << warnings[0].toStdString();
        EXPECT_EQ(label("lblPLune"), fullMoon) << row.field;
        EXPECT_EQ(label("lblNLune"), newMoon) << row.field;
        EXPECT_EQ(square(), shown) << row.field;
    }
}

// The far ends of the 16-bit fields go through the whole computation; a phase
// may fall in a year beyond 32767.
TEST_F(Phase, ExtremeDatesThatFitAreDrawn)
{
    const QRegularExpression line(QStringLiteral(
        "^(Pleine|Nouvelle) lune le : [ -]\\d+/[ -]\\d+/[ -]\\d+ à [ -]\\d+:[ -]\\d+ \\(TU\\)$"));
    trace("32767", "32766", "32767", "546", "0");
    EXPECT_TRUE(line.match(label("lblPLune")).hasMatch()) << label("lblPLune").toStdString();
    EXPECT_TRUE(label("lblPLune").contains(QStringLiteral("/ 356"))) << label("lblPLune").toStdString();
    trace("31", "12", "32767", "23", "59");
    EXPECT_TRUE(label("lblNLune").contains(QStringLiteral("/ 32768 à"))) << label("lblNLune").toStdString();
    trace("-32768", "-32768", "-32767", "-546", "0");
    EXPECT_TRUE(line.match(label("lblPLune")).hasMatch()) << label("lblPLune").toStdString();
    EXPECT_TRUE(label("lblPLune").contains(QStringLiteral("/-356"))) << label("lblPLune").toStdString();
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_FALSE(photographShown());
}
