// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Coming back to a tool window rewrites its date and time from the clock:
// the results computed from the old fields go with them, so that nothing is
// shown beside fields it was not computed from. Results of fields that the
// activation leaves as they were stay.
#include "UiTestSupport.h"
#include "frmJupiter.h"
#include "frmPhase.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace {

class StaleResults : public testing::Test, public UiFixture {
protected:
    // Goes to another tool window and back, as a click on each title bar does.
    void awayAndBack(Ui::ToolWindow* window)
    {
        Ui::ToolWindow* other = open("nbjours");
        ASSERT_NE(other, window);
        main->mdiArea()->setActiveSubWindow(window->subWindow());
        ASSERT_EQ(main->mdiArea()->activeSubWindow(), window->subWindow());
    }
    QString label(QWidget* window, const char* name) const { return child<QLabel>(window, name)->text(); }
};

} // namespace

TEST_F(StaleResults, DateToJulianDayClearsTheJulianDayOfTheOldDate)
{
    Ui::ToolWindow* window = open("datejj");
    typeDateAndTime(window, "1", "1", "2000", "12", "30");
    press(window);
    ASSERT_FALSE(text(window, "txtJulien").isEmpty());
    awayAndBack(window);
    EXPECT_EQ(text(window, "txtAnnee"), "2001");
    EXPECT_TRUE(text(window, "txtJulien").isEmpty());

    // Converted at the clock's instant, the fields come back unchanged and
    // the Julian Day stays beside them.
    press(window);
    const QString julianDay = text(window, "txtJulien");
    awayAndBack(window);
    EXPECT_EQ(text(window, "txtJulien"), julianDay);
}

TEST_F(StaleResults, MoonPhaseShowsThePhotographAgainWithoutLinesOrDrawing)
{
    auto* window = static_cast<Ui::frmPhase*>(open("phase"));
    const QImage fresh = window->grab().toImage();
    typeDateAndTime(window, "10", "4", "2001", "0", "0");
    press(window);
    ASSERT_FALSE(label(window, "lblNLune").isEmpty());
    ASSERT_FALSE(window->drawing().image().isNull());

    awayAndBack(window);
    EXPECT_EQ(text(window, "txtJour") + "/" + text(window, "txtMois"), "7/3");
    EXPECT_TRUE(label(window, "lblNLune").isEmpty());
    EXPECT_TRUE(label(window, "lblPLune").isEmpty());
    EXPECT_TRUE(child<QLabel>(window, "Picture1")->isVisibleTo(window));
    EXPECT_TRUE(window->drawing().image().isNull());
    // What shows is the window as it opened, the photograph in its place.
    child<QLineEdit>(window, "txtJour")->setFocus();
    EXPECT_EQ(window->grab().toImage(), fresh);
}

// The legend names the chart's colours whatever the date: it stays.
TEST_F(StaleResults, JupiterKeepsItsLegend)
{
    Ui::ToolWindow* window = open("jupiter");
    typeDateAndTime(window, "16", "12", "1992", "0", "0");
    press(window);
    awayAndBack(window);
    EXPECT_EQ(text(window, "txtAnnee"), "2001");
    EXPECT_EQ(label(window, "lblio"), "I : Io");
    EXPECT_EQ(label(window, "lblTerre"), "Terre");
}
