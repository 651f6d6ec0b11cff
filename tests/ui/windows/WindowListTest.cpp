// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The « Fenêtres » menu with several tool windows open, covered, maximised
// and minimised: each window is one menu choice away, and the arrangements
// leave the minimised ones in view.
#include "UiTestSupport.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

class WindowMenu : public testing::Test, public UiFixture {
protected:
    QMdiArea* mdi() const { return main->mdiArea(); }
    QMenu* menu() const { return main->findChild<QMenu*>("fenetre"); }

    // The menu's entries as a user opening it sees them: captions, with ""
    // for a separator and "*" after a checked item.
    QStringList entries() const
    {
        emit menu()->aboutToShow();
        QStringList captions;
        for (const QAction* action : menu()->actions()) {
            if (!action->isVisible())
                continue;
            captions << (action->isSeparator() ? QString() : action->text())
                    + (action->isChecked() ? QStringLiteral("*") : QString());
        }
        return captions;
    }

    // Chooses the item of the window list whose caption is `caption`.
    void choose(const QString& caption) const
    {
        emit menu()->aboutToShow();
        for (QAction* action : menu()->actions())
            if (action->text() == caption) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no item " << caption.toStdString();
    }

    QMdiSubWindow* topmost() const { return mdi()->subWindowList(QMdiArea::StackingOrder).back(); }
};

} // namespace

TEST_F(WindowMenu, ListsTheOpenWindowsBelowTheArrangementsAndChecksTheActiveOne)
{
    EXPECT_EQ(entries(), QStringList({ "&Cascade", "&Tile" }));
    Ui::ToolWindow* jupiter = open("jupiter");
    Ui::ToolWindow* dates = open("datejj");
    EXPECT_EQ(entries(),
        QStringList(
            { "&Cascade", "&Tile", "", "&1 Satellites de Jupiter", "&2 Conversion : Date en Jour Julien*" }));

    mdi()->setActiveSubWindow(jupiter->subWindow());
    EXPECT_EQ(entries().mid(3),
        QStringList({ "&1 Satellites de Jupiter*", "&2 Conversion : Date en Jour Julien" }));

    // A window closed leaves the list, and the numbers follow the windows left.
    press(jupiter, "cmdQuit");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(entries().mid(2), QStringList({ "", "&1 Conversion : Date en Jour Julien*" }));
    press(dates, "cmdQuit");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(entries(), QStringList({ "&Cascade", "&Tile" }));
}

// The chart grows the Jupiter window over « Date -> Jour Julien »: the menu
// brings the covered window back on top, with the activation steps of a click
// on its title bar (its fields rewritten from the clock).
TEST_F(WindowMenu, ChoosingACoveredWindowActivatesItOnTop)
{
    Ui::ToolWindow* jupiter = open("jupiter");
    Ui::ToolWindow* dates = open("datejj");
    type(dates, "txtAnnee", "1850");
    choose("&1 Satellites de Jupiter");
    ASSERT_EQ(mdi()->activeSubWindow(), jupiter->subWindow());
    typeDateAndTime(jupiter, "16", "12", "1992", "0", "0");
    press(jupiter);
    ASSERT_TRUE(jupiter->subWindow()->geometry().contains(dates->subWindow()->geometry()));

    choose("&2 Conversion : Date en Jour Julien");
    EXPECT_EQ(mdi()->activeSubWindow(), dates->subWindow());
    EXPECT_EQ(topmost(), dates->subWindow());
    EXPECT_EQ(text(dates, "txtAnnee"), "2001");
    EXPECT_EQ(entries().mid(3),
        QStringList({ "&1 Satellites de Jupiter", "&2 Conversion : Date en Jour Julien*" }));
}

TEST_F(WindowMenu, ChoosingAMinimisedOrMaximisedWindowBringsItBack)
{
    Ui::ToolWindow* phase = open("phase");
    Ui::ToolWindow* dates = open("datejj");
    phase->subWindow()->showMinimized();
    choose("&1 Phase de la Lune");
    EXPECT_FALSE(phase->subWindow()->isMinimized());
    EXPECT_EQ(mdi()->activeSubWindow(), phase->subWindow());
    EXPECT_EQ(topmost(), phase->subWindow());

    phase->subWindow()->showMaximized();
    choose("&2 Conversion : Date en Jour Julien");
    EXPECT_EQ(mdi()->activeSubWindow(), dates->subWindow());
    EXPECT_EQ(topmost(), dates->subWindow());
}

namespace {

// The geometry of each minimised window.
std::vector<QRect> Icons(const QMdiArea* mdi)
{
    std::vector<QRect> icons;
    for (const QMdiSubWindow* sub : mdi->subWindowList())
        if (sub->isMinimized())
            icons.push_back(sub->geometry());
    return icons;
}

} // namespace

// At the start size, with the six windows of the menus open: the minimised
// ones stand in rows along the bottom edge, none on another, and no
// arrangement covers them or leaves a minimised window active.
TEST_F(WindowMenu, ArrangementsLeaveTheMinimisedWindowsInViewAndActivateAnOpenOne)
{
    const std::pair<const char*, std::function<void()>> arrangements[] = {
        { "cascade", [this] { main->findChild<QAction*>("cascade")->trigger(); } },
        { "horizontal", [this] { main->findChild<QAction*>("horizontal")->trigger(); } },
        { "vertical", [this] { main->findChild<QAction*>("vertical")->trigger(); } },
    };
    const std::vector<std::vector<int>> minimisedSets = { { 1, 3 }, { 0, 1, 2, 3, 4 } };
    for (const std::vector<int>& minimised : minimisedSets) {
        for (const auto& [name, arrange] : arrangements) {
            SCOPED_TRACE(std::string(name) + ", " + std::to_string(minimised.size()) + " minimised");
            std::vector<QMdiSubWindow*> subs;
            for (const char* item : { "datejj", "jjdate", "nbjours", "datenbj", "phase", "jupiter" })
                subs.push_back(open(item)->subWindow());
            // The last one minimised stays the active window.
            for (int i : minimised) {
                mdi()->setActiveSubWindow(subs[i]);
                subs[i]->showMinimized();
            }
            ASSERT_TRUE(mdi()->activeSubWindow()->isMinimized());

            arrange();
            QCoreApplication::processEvents();
            const QRect visible = mdi()->viewport()->rect();
            const std::vector<QRect> icons = Icons(mdi());
            ASSERT_EQ(icons.size(), minimised.size());
            int bottom = 0;
            for (std::size_t i = 0; i < icons.size(); ++i) {
                EXPECT_TRUE(visible.contains(icons[i])) << i;
                bottom = std::max(bottom, icons[i].bottom());
                for (std::size_t j = i + 1; j < icons.size(); ++j)
                    EXPECT_FALSE(icons[i].intersects(icons[j])) << i << " on " << j;
            }
            EXPECT_EQ(bottom, visible.bottom());
            for (QMdiSubWindow* sub : subs) {
                if (sub->isMinimized())
                    continue;
                for (const QRect& icon : icons)
                    EXPECT_FALSE(sub->geometry().intersects(icon)) << sub->windowTitle().toStdString();
            }
            ASSERT_NE(mdi()->activeSubWindow(), nullptr);
            EXPECT_FALSE(mdi()->activeSubWindow()->isMinimized());
            mdi()->closeAllSubWindows();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}
