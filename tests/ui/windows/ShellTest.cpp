// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawGalileanSatellites.h"
#include "JulianDay.h"
#include "RecordingSurface.h"
#include "SatellitesAtInstant.h"
#include "Twips.h"
#include "UiTestSupport.h"
#include "frmDateJulien.h"

#include <QApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Looks the action up by object name among all descendants of the main window. The check is not
// fatal, so an unknown name is reported and null is still returned; callers use the result at
// once, so the name must be that of an existing action.
QAction* Item(Ui::frmCaelix* main, const char* name)
{
    auto* action = main->findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
}

// Joins the test framework's fixture to UiFixture, whose main window `main` and settable clock
// `now` the tests below work on.
class Shell : public testing::Test, public UiFixture {
protected:
    // Goes through the menu action, as a user would, then finds the window by its type. The result
    // is null if the action made none. If the window is already open, the same call activates it
    // again.
    Ui::frmDateJulien* openDateJulien()
    {
        Item(main.get(), "datejj")->trigger();
        return main->findChild<Ui::frmDateJulien*>();
    }
};

} // namespace

// Centring is judged by comparing opposite margins. A difference of 1 is allowed because an odd
// number of spare pixels cannot be halved: 431 spare pixels give margins of 215 and 216.
TEST_F(Shell, MainWindowIsCentredWithItsBlackClientArea)
{
    EXPECT_EQ(main->windowTitle(), "Caelix");
    EXPECT_EQ(main->mdiArea()->size(), QSize(369, 269)); // 5535 x 4035 twips
    EXPECT_EQ(main->mdiArea()->background().color(), QColor(0, 0, 0));
    const QRect screen = main->screen()->availableGeometry();
    const QRect frame = main->frameGeometry();
    EXPECT_LE(std::abs((frame.left() - screen.left()) - (screen.right() - frame.right())), 1);
    EXPECT_LE(std::abs((frame.top() - screen.top()) - (screen.bottom() - frame.bottom())), 1);
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
}

// Compares the menus in order, then each item by object name. An ampersand marks the access key
// within a caption, which is separate from a shortcut; the items must have none of the latter.
TEST_F(Shell, MenusCarryTheirCaptionsAndAccessKeys)
{
    QStringList menus;
    for (QAction* action : main->menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, QStringList({ "&Fichier", "&Calculs", "&Lune", "&Planètes", "Fe&nètres" }));
    const std::pair<const char*, const char*> items[] = {
        { "about", "&A propos" },
        { "quit", "&Quit" },
        { "datejj", "Date -> Jour Julien" },
        { "jjdate", "Jour Julien -> Date" },
        { "nbjours", "Nombre de jours entre deux dates" },
        { "datenbj", "Date + nombre de jours" },
        { "phase", "&Phase de la lune" },
        { "calendrier", "&Calendrier lunaire" },
        { "jupiter", "&Jupiter" },
        { "cascade", "&Cascade" },
        { "horizontal", "Horizontal" },
        { "vertical", "Vertical" },
    };
    for (auto [name, caption] : items) {
        EXPECT_EQ(Item(main.get(), name)->text(), QString::fromUtf8(caption)) << name;
        EXPECT_TRUE(Item(main.get(), name)->shortcut().isEmpty()) << name;
    }
    // "tile" is looked up as a QMenu because it is a submenu with a title, so it cannot stand in
    // the table of actions above.
    EXPECT_EQ(main->findChild<QMenu*>("tile")->title(), "&Tile");
}

TEST_F(Shell, OpeningTwiceGivesOneWindowFilledWithTheCurrentUniversalTime)
{
    Ui::frmDateJulien* window = openDateJulien();
    ASSERT_NE(window, nullptr);
    // findChild returns the first match, so an equal pointer alone would not exclude a second
    // window; the count on the next line does.
    EXPECT_EQ(openDateJulien(), window);
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(window->subWindow()->windowTitle(), "Conversion : Date en Jour Julien");
    // 09:05 on 7 March 2001, without leading zeros or blanks.
    EXPECT_EQ(text(window, "txtJour"), "7");
    EXPECT_EQ(text(window, "txtMois"), "3");
    EXPECT_EQ(text(window, "txtAnnee"), "2001");
    EXPECT_EQ(text(window, "txtHeure"), "9");
    EXPECT_EQ(text(window, "txtMinute"), "5");
    // The first input field has the focus with its text selected.
    EXPECT_TRUE(child(window, "txtJour")->hasFocus());
    EXPECT_EQ(child(window, "txtJour")->selectedText(), "7");
}

TEST_F(Shell, DefaultsAreUniversalTimeNotTheLocalClock)
{
    // The clock is set before the window opens, because the fields are filled at that moment. The
    // offset of -2 hours puts universal time on the next day, so a field filled from local time
    // would show 7 and 23 instead of 8 and 1.
    now = QDateTime(QDate(2001, 3, 7), QTime(23, 30), Qt::OffsetFromUTC, -2 * 3600); // 01:30 UT on the 8th
    Ui::frmDateJulien* window = openDateJulien();
    EXPECT_EQ(text(window, "txtJour"), "8");
    EXPECT_EQ(text(window, "txtHeure"), "1");
    EXPECT_EQ(text(window, "txtMinute"), "30");
}

TEST_F(Shell, ClientAreaHasTheSizeOfTheLayoutWhateverTheFrame)
{
    Ui::frmDateJulien* window = openDateJulien();
    // This measures the inner widget, not the QMdiSubWindow around it, so the frame's thickness
    // does not enter the figure.
    EXPECT_EQ(window->size(), QSize(264, 136)); // 3960 x 2040 twips
}

// Spoils both the size and a field, then leaves and returns. The clock also moves on an hour in
// between, so the hour must go from 9 to 10: the defaults are read afresh, not put back from the
// first opening.
TEST_F(Shell, ActivationRestoresSizeAndDefaultsWhenComingBackFromAnotherTool)
{
    Ui::frmDateJulien* window = openDateJulien();
    QMdiSubWindow* sub = window->subWindow();
    sub->resize(400, 300);
    type(window, "txtAnnee", "1850");

    // Another tool window takes the activation, then the user comes back.
    auto* other = new QWidget;
    // The sub window takes ownership of the plain widget, so nothing here deletes it. It has to be
    // shown before it can take the activation.
    QMdiSubWindow* otherSub = main->mdiArea()->addSubWindow(other);
    otherSub->show();
    main->mdiArea()->setActiveSubWindow(otherSub);
    now = now.addSecs(3600);
    main->mdiArea()->setActiveSubWindow(sub);

    EXPECT_EQ(window->size(), QSize(264, 136));
    EXPECT_EQ(text(window, "txtAnnee"), "2001");
    EXPECT_EQ(text(window, "txtHeure"), "10");
}

// The counterpart of the test above: here no other tool window is active in between, so the year
// typed by the user must survive the return.
TEST_F(Shell, ReturningFromOutsideTheMdiAreaIsNoActivation)
{
    Ui::frmDateJulien* window = openDateJulien();
    type(window, "txtAnnee", "1850");
    // The main window loses and regains the focus (another program, a dialog).
    main->mdiArea()->setActiveSubWindow(nullptr);
    main->mdiArea()->setActiveSubWindow(window->subWindow());
    EXPECT_EQ(text(window, "txtAnnee"), "1850");
}

TEST_F(Shell, InputFieldsSelectTheirTextOnTabAndOnClick)
{
    Ui::frmDateJulien* window = openDateJulien();
    QTest::keyClick(child(window, "txtJour"), Qt::Key_Tab);
    EXPECT_TRUE(child(window, "txtMois")->hasFocus());
    EXPECT_EQ(child(window, "txtMois")->selectedText(), "3");

    QLineEdit* year = child(window, "txtAnnee");
    QTest::mouseClick(year, Qt::LeftButton, {}, QPoint(5, 5));
    // Lets events posted by the click be handled before the selection is checked, since a mouse
    // press also places the cursor and could clear a selection made on focus.
    QCoreApplication::processEvents();
    EXPECT_TRUE(year->hasFocus());
    EXPECT_EQ(year->selectedText(), "2001");

    // The result field does not select on focus.
    QLineEdit* result = child(window, "txtJulien");
    // The field needs some text, and none of it selected, before it takes the focus; an empty
    // field would pass the check whatever the focus did.
    result->setText("x");
    result->deselect();
    result->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(result->selectedText().isEmpty());
}

// Walks the focus chain from the first field and notes eight names. Widgets that take no focus,
// such as labels, are also in the chain and are skipped. The chain is circular and txtJour takes
// the focus, so the inner loop ends.
TEST_F(Shell, TabOrderRunsThroughInputsButtonsThenResult)
{
    Ui::frmDateJulien* window = openDateJulien();
    QStringList order;
    QWidget* w = child(window, "txtJour");
    for (int i = 0; i < 8; ++i) {
        order << w->objectName();
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
    }
    EXPECT_EQ(order,
        QStringList(
            { "txtJour", "txtMois", "txtAnnee", "txtHeure", "txtMinute", "cmdOk", "cmdQuit", "txtJulien" }));
}

// Return and the keypad's Enter are different keys in Qt, so both are tried. A default button
// reacting to either would fill the result field.
TEST_F(Shell, EnterComputesNothing)
{
    Ui::frmDateJulien* window = openDateJulien();
    QTest::keyClick(child(window, "txtMinute"), Qt::Key_Return);
    QTest::keyClick(child(window, "txtMinute"), Qt::Key_Enter);
    EXPECT_TRUE(text(window, "txtJulien").isEmpty());
}

TEST_F(Shell, QuitterDiscardsTheWindowAndReopeningStartsAfresh)
{
    Ui::frmDateJulien* window = openDateJulien();
    press(window);
    // Fatal, because the last check of the test proves something only if the first window really
    // held a result.
    ASSERT_FALSE(text(window, "txtJulien").isEmpty());
    // The QPointer becomes null when the window is destroyed. The plain pointer `window` must not
    // be used once the deferred deletion below has run.
    QPointer<Ui::frmDateJulien> gone = window;
    press(window, "cmdQuit");
    // Deletion is deferred to an event loop, and none is running here, so the pending deletions
    // are delivered by hand. Without this the old window would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_TRUE(text(openDateJulien(), "txtJulien").isEmpty());
}

TEST_F(Shell, TilingArrangesTheOpenWindowsAndActivationDoesNotUndoIt)
{
    openDateJulien();
    auto* second = main->mdiArea()->addSubWindow(new QWidget);
    second->show();
    // The area is taken from the viewport, in whose coordinates sub windows are placed. Halves are
    // integer divisions: in a viewport 269 high, the first window is 134 high and the second
    // starts at row 134.
    const QSize area = main->mdiArea()->viewport()->size();

    main->tile(Qt::Horizontal);
    // Creation order keeps index 0 on the tool window and 1 on the plain one, whichever is active
    // or on top.
    auto windows = main->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, area.width(), area.height() / 2));
    EXPECT_EQ(windows[1]->geometry().top(), area.height() / 2);

    main->tile(Qt::Vertical);
    windows = main->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, area.width() / 2, area.height()));
    EXPECT_EQ(windows[1]->geometry().left(), area.width() / 2);

    main->cascade();
    windows = main->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    EXPECT_NE(windows[0]->pos(), windows[1]->pos());
}

TEST_F(Shell, QuitClosesEveryToolWindowAndTheMainWindow)
{
    openDateJulien();
    for (int i = 0; i < 2; ++i)
        main->mdiArea()->addSubWindow(new QWidget)->show();
    // The list is taken while the windows are open. Its pointers are used again after the quit, so
    // no deferred deletion may be delivered before the loop that reads them.
    const QList<QMdiSubWindow*> windows = main->mdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 3);
    Item(main.get(), "quit")->trigger();
    EXPECT_FALSE(main->isVisible());
    for (QMdiSubWindow* sub : windows)
        EXPECT_FALSE(sub->isVisible());
}

TEST(Resources, TheIconIsCompiledIn)
{
    // The ":/" path reads from the resources linked into the program, not from the disk. If the
    // icon were missing, value(0) would give an invalid size and the comparison would fail
    // cleanly.
    EXPECT_EQ(QIcon(QStringLiteral(":/icons/caelix.png")).availableSizes().value(0), QSize(32, 32));
}

TEST_F(Shell, AToolWindowWiderThanTheClientAreaCanBeScrolledIntoView)
{
    QMdiSubWindow* sub = main->mdiArea()->addSubWindow(new QWidget);
    sub->show();
    sub->resize(560, 300); // the Jupiter window after a chart
    // The scroll range is brought up to date by pending events. A window 560 wide in a viewport of
    // 369 needs roughly 191 pixels of scrolling.
    QCoreApplication::processEvents();
    EXPECT_GT(main->mdiArea()->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(main->mdiArea()->horizontalScrollBar()->isVisible());
}

// At the main window's start size, as a new user meets it.
namespace {

class Arrangements : public Shell {
protected:
    QMdiArea* mdi() const { return main->mdiArea(); }
    // The viewport's own rectangle, starting at (0, 0). Sub windows are children of the viewport,
    // so their geometry can be compared with it directly.
    QRect visible() const { return mdi()->viewport()->rect(); }

    // Opens tool windows through their menu items and returns their child windows.
    std::vector<QMdiSubWindow*> open(std::initializer_list<const char*> items)
    {
        std::vector<QMdiSubWindow*> subs;
        for (const char* item : items) {
            Item(main.get(), item)->trigger();
            // Takes the active window as the one just opened, so each action must activate its
            // window. For a tool already open this gives the existing window, which lets open()
            // serve as activation by menu.
            subs.push_back(mdi()->activeSubWindow());
        }
        return subs;
    }

    // Null for a sub window holding a plain QWidget; the helpers below use the result unchecked,
    // so they accept only windows opened from the menu.
    static Ui::ToolWindow* tool(QMdiSubWindow* sub) { return qobject_cast<Ui::ToolWindow*>(sub->widget()); }
    // The client area that the outer size of each activation leaves.
    static QSize clientAtActivation(QMdiSubWindow* sub)
    {
        // Outer sizes in twips, 15 to a pixel, by object name. at() throws for a name not listed,
        // so the lunar calendar's window cannot be passed here.
        const std::map<QString, QSize> outer = {
            { "frmDateJulien", { 4080, 2445 } },
            { "frmJulienDate", { 4080, 2445 } },
            { "frmNbJour", { 4080, 2445 } },
            { "frmDateJour", { 4080, 2445 } },
            { "frmPhase", { 5415, 2445 } },
            { "frmJupiter", { 5450, 2445 } },
        };
        const QSize twips = outer.at(tool(sub)->objectName());
        // For frmDateJulien, 4080 x 2445 twips is 272 x 163 pixels; the client area left is 264 x
        // 136, so the frame takes 8 across and 27 down.
        return Ui::Twips::ClientSizeForOuter(twips.width(), twips.height());
    }

    // A window is either maximised to the whole client area, or has the size
    // of its activation with a frame around it.
    void expectWhole(QMdiSubWindow* sub) const
    {
        const std::string name = tool(sub)->objectName().toStdString();
        if (sub->isMaximized()) {
            EXPECT_EQ(sub->geometry(), visible()) << name;
            EXPECT_EQ(sub->widget()->size(), visible().size()) << name;
        } else {
            EXPECT_EQ(sub->widget()->size(), clientAtActivation(sub)) << name;
            // The client widget starting below the top edge of its sub window shows that a title
            // bar has room above it.
            EXPECT_GT(sub->widget()->mapTo(sub, QPoint(0, 0)).y(), 0) << name << ": no title bar";
        }
    }

    // What the screen shows of the main window, and what painting all of it
    // afresh gives.
    QImage screen() const
    {
        // Both pictures are converted to one format, so that they differ only where the pixels do.
        // This one takes what is already on the screen; fresh() has the widgets paint again, which
        // shows up any area left unpainted.
        return main->screen()->grabWindow(main->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage fresh() const { return main->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// Handling one event can post another, as when a resize leads to a repaint, so a single round may
// not be enough.
void PaintPending()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

TEST_F(Arrangements, EachToolOpensWhollyInViewAndActive)
{
    EXPECT_EQ(visible().size(), QSize(369, 269));
    for (const char* item : { "datejj", "jjdate", "phase", "jupiter", "nbjours", "datenbj", "calendrier" }) {
        // Earlier windows stay open, so each later one is placed among them and must still fit in
        // the client area.
        Item(main.get(), item)->trigger();
        QMdiSubWindow* sub = mdi()->activeSubWindow();
        ASSERT_NE(sub, nullptr) << item;
        EXPECT_TRUE(visible().contains(sub->geometry())) << item << " at " << sub->x() << ", " << sub->y();
        EXPECT_EQ(mdi()->subWindowList(QMdiArea::StackingOrder).back(), sub) << item << " on top";
        EXPECT_TRUE(tool(sub)->firstInput()->hasFocus()) << item;
    }
    // The first at the top left corner, the second a step lower and further right.
    const QList<QMdiSubWindow*> subs = mdi()->subWindowList(QMdiArea::CreationOrder);
    EXPECT_EQ(subs[0]->pos(), QPoint(0, 0));
    EXPECT_GT(subs[1]->x(), 0);
    EXPECT_EQ(subs[1]->x(), subs[1]->y());
}

TEST_F(Arrangements, CascadeKeepsEverySizeAndStepsFromTheTopLeftCorner)
{
    const std::vector<std::vector<const char*>> sets
        = { { "datejj", "phase" }, { "jjdate", "jupiter", "nbjours" } };
    for (const auto& items : sets) {
        std::vector<QMdiSubWindow*> subs;
        for (const char* item : items)
            subs.push_back(open({ item }).front());
        // Windows the user has moved, shrunk to their title bars, enlarged.
        subs[0]->setGeometry(200, 150, 120, 28);
        subs[1]->setGeometry(30, 10, 300, 250);
        mdi()->setActiveSubWindow(subs[0]);
        // These two activations fix the history. In the set of three, nbjours was activated last
        // on opening and now becomes the oldest: the expected order is nbjours, jjdate, jupiter.
        mdi()->setActiveSubWindow(subs[1]);
        main->cascade();
        // Oldest activation first, the active window last and on top.
        const QList<QMdiSubWindow*> order = mdi()->subWindowList(QMdiArea::ActivationHistoryOrder);
        ASSERT_EQ(order.size(), static_cast<qsizetype>(items.size()));
        EXPECT_EQ(order.back(), subs[1]);
        EXPECT_EQ(mdi()->activeSubWindow(), subs[1]);
        EXPECT_EQ(mdi()->subWindowList(QMdiArea::StackingOrder).back(), subs[1]);
        // The step is measured from the first two windows, not assumed; window i must then stand
        // at i times that step, and a newly opened third window at twice it.
        const QPoint step = order[1]->pos() - order[0]->pos();
        EXPECT_EQ(order[0]->pos(), QPoint(0, 0));
        EXPECT_GT(step.x(), 0);
        EXPECT_EQ(step.x(), step.y());
        for (int i = 0; i < order.size(); ++i) {
            EXPECT_EQ(order[i]->pos(), step * i) << items.size() << " windows, window " << i;
            EXPECT_EQ(order[i]->widget()->size(), clientAtActivation(order[i])) << items.size() << " windows";
        }
        // Activation does not undo the arrangement.
        mdi()->setActiveSubWindow(order[0]);
        EXPECT_EQ(order[0]->pos(), QPoint(0, 0));
        EXPECT_EQ(order[0]->widget()->size(), clientAtActivation(order[0]));
        // A tool window opened next lands on the next step, when it fits there.
        if (items.size() == 2) {
            QMdiSubWindow* next = open({ "datenbj" }).front();
            EXPECT_EQ(next->pos(), step * 2);
            EXPECT_TRUE(visible().contains(next->geometry()));
        }
        mdi()->closeAllSubWindows();
        // Destroys the closed windows now, so that the next set starts with an empty area and new
        // windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The lunar calendar and the satellite paths keep their fields across
// activations, and the size their pages and chart gave them: a cascade steps
// them as it steps the others, without taking that size away, while the
// windows under the activation rule take their size of activation.
TEST_F(Arrangements, CascadeKeepsTheSizeThatTheirPagesAndChartGaveTheToolsThatKeepTheirState)
{
    const std::vector<QMdiSubWindow*> subs = open({ "trajectoires", "calendrier", "datejj" });
    Ui::ToolWindow* paths = tool(subs[0]);
    type(paths, "txtJour", "24");
    type(paths, "txtMois", "1");
    type(paths, "txtAnnee", "2015");
    type(paths, "txtNbJours", "62");
    press(paths);
    mdi()->setActiveSubWindow(subs[1]);
    press(tool(subs[1]));
    PaintPending();
    // Both grew past their size of activation, and the main window with them.
    const QSize grown[] = { subs[0]->size(), subs[1]->size() };
    const QSize activation[]
        = { Ui::Twips::ClientSizeForOuter(5430, 3885), Ui::Twips::ClientSizeForOuter(5415, 3345) };
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(tool(subs[i])->width(), activation[i].width()) << i;
        EXPECT_GT(tool(subs[i])->height(), activation[i].height()) << i;
        ASSERT_LE(grown[i].height(), visible().height()) << i;
    }
    // Moved and shrunk by the user, a specified window keeps its rule.
    subs[2]->setGeometry(200, 150, 120, 28);
    mdi()->setActiveSubWindow(subs[0]);
    main->cascade();
    PaintPending();
    const QList<QMdiSubWindow*> order = mdi()->subWindowList(QMdiArea::ActivationHistoryOrder);
    ASSERT_EQ(order.size(), 3);
    EXPECT_EQ(order.back(), subs[0]);
    // A step further right each, and down where the window fits there.
    const int step = order[1]->x() - order[0]->x();
    EXPECT_GT(step, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(order[i]->x(), step * i) << i;
        EXPECT_EQ(order[i]->y() % step, 0) << i;
        EXPECT_LE(order[i]->y(), step * i) << i;
    }
    EXPECT_EQ(subs[0]->size(), grown[0]);
    EXPECT_EQ(subs[1]->size(), grown[1]);
    EXPECT_EQ(subs[2]->widget()->size(), clientAtActivation(subs[2]));
    // The chart and its table are still in view beside each other.
    EXPECT_TRUE(paths->findChild<QWidget*>("phenomenes")->isVisible());
    EXPECT_GT(paths->findChild<QWidget*>("scrChart")->height(), 200);
}

// A window grown back from a size that hid its controls shows them all at
// once, whatever grows it.
TEST_F(Arrangements, AWindowThatGrowsShowsAllItUncovers)
{
    const std::pair<const char*, std::function<void(QMdiSubWindow*, QMdiSubWindow*)>> ways[] = {
        { "activation by a click on its title bar",
            [](QMdiSubWindow* shrunk, QMdiSubWindow*) {
                // Eight pixels down lies in the title bar of a window 28 high, and the middle of
                // its width keeps clear of the buttons at the ends.
                QTest::mouseClick(shrunk, Qt::LeftButton, {}, QPoint(shrunk->width() / 2, 8));
            } },
        { "cascade", [this](QMdiSubWindow*, QMdiSubWindow*) { main->cascade(); } },
        { "tile", [this](QMdiSubWindow*, QMdiSubWindow*) { main->tile(Qt::Vertical); } },
        { "restore from maximised",
            [](QMdiSubWindow* shrunk, QMdiSubWindow*) {
                shrunk->showMaximized();
                shrunk->showNormal();
                // showNormal() goes back to the geometry held before maximising, here the shrunken
                // 120 x 28, so the window has to be enlarged explicitly.
                shrunk->resize(400, 260);
            } },
    };
    for (const auto& [way, grow] : ways) {
        // jjdate is opened second and is the active window, so a click on phase is a real change
        // of activation.
        const std::vector<QMdiSubWindow*> subs = open({ "phase", "jjdate" });
        // Shrunk to its title bar, its client area empty.
        subs[0]->setGeometry(150, 100, 120, 28);
        PaintPending();
        grow(subs[0], subs[1]);
        PaintPending();
        // No caret blinking in a field while the pictures are compared.
        for (QMdiSubWindow* sub : subs)
            sub->widget()->findChild<QPushButton*>("cmdOk")->setFocus();
        PaintPending();
        // Makes sure the window did grow; two pictures of a window still shrunk would agree
        // without showing anything.
        EXPECT_GT(subs[0]->widget()->height(), 100) << way;
        EXPECT_TRUE(screen() == fresh()) << way;
        mdi()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Arrangements, NoWindowIsLeftHalfMaximised)
{
    // A tool opened while another is maximised.
    std::vector<QMdiSubWindow*> subs = open({ "datejj" });
    subs[0]->showMaximized();
    subs.push_back(open({ "phase" }).front());
    // expectWhole accepts either state, so the test does not settle whether the new window opens
    // maximised, only that neither window is caught between the two.
    for (QMdiSubWindow* sub : subs)
        expectWhole(sub);
    subs[1]->showNormal();
    for (QMdiSubWindow* sub : subs)
        expectWhole(sub);
    EXPECT_TRUE(visible().contains(subs[1]->geometry()));

    // A maximised window left for another and activated again, by its menu
    // item and directly.
    subs.push_back(open({ "jupiter" }).front());
    subs[2]->showMaximized();
    mdi()->setActiveSubWindow(subs[0]);
    for (QMdiSubWindow* sub : subs)
        expectWhole(sub);
    open({ "jupiter" });
    for (QMdiSubWindow* sub : subs)
        expectWhole(sub);
    mdi()->setActiveSubWindow(subs[1]);
    mdi()->setActiveSubWindow(subs[2]);
    for (QMdiSubWindow* sub : subs)
        expectWhole(sub);
    // A chart drawn in the maximised window.
    ASSERT_TRUE(subs[2]->isMaximized());
    press(subs[2]->widget());
    expectWhole(subs[2]);

    // A minimised window activated stays an icon.
    subs[2]->showNormal();
    subs[0]->showMinimized();
    const QSize icon = subs[0]->size();
    // Another window is activated first, since activating the one already active would change
    // nothing. Activation normally restores a tool's size, which must not happen to an icon.
    mdi()->setActiveSubWindow(subs[1]);
    mdi()->setActiveSubWindow(subs[0]);
    EXPECT_TRUE(subs[0]->isMinimized());
    EXPECT_EQ(subs[0]->size(), icon);
}

TEST_F(Arrangements, TilingsLeaveTheMinimisedIconsFree)
{
    const std::vector<QMdiSubWindow*> subs = open({ "datejj", "jjdate", "nbjours", "datenbj" });
    subs[1]->showMinimized();
    subs[3]->showMinimized();
    const QRect icons = subs[1]->geometry() | subs[3]->geometry();
    ASSERT_EQ(icons.bottom(), visible().bottom());
    // QRect built from two corners includes both, hence the -1: with icons starting at row 241,
    // the free area ends at row 240.
    const QRect above(visible().topLeft(), QPoint(visible().right(), icons.top() - 1));
    for (Qt::Orientation orientation : { Qt::Horizontal, Qt::Vertical }) {
        main->tile(orientation);
        const QRect first = subs[0]->geometry(), second = subs[2]->geometry();
        // The union is the bounding rectangle of both tiles, so it shows that they reach the edges
        // of the free area and go no further; the next check excludes overlap.
        EXPECT_EQ(first | second, above) << orientation;
        EXPECT_FALSE(first.intersects(second)) << orientation;
        if (orientation == Qt::Horizontal)
            EXPECT_EQ(first.width(), visible().width());
        else
            EXPECT_EQ(first.height(), above.height());
        EXPECT_EQ(subs[1]->geometry() | subs[3]->geometry(), icons) << orientation;
    }
}

// The chart grows the Jupiter window beyond the client area: the main window
// grows with it, within the screen, so that every disc drawn inside the window
// is in view.
TEST_F(Arrangements, TheJupiterChartIsInViewAfterThePress)
{
    const QRect available = main->screen()->availableGeometry();
    const std::vector<QMdiSubWindow*> subs = open({ "datejj", "jupiter" });
    Ui::ToolWindow* jupiter = tool(subs[1]);
    typeDateAndTime(jupiter, "16", "12", "1992", "0", "0");
    press(jupiter);
    PaintPending();

    EXPECT_TRUE(visible().contains(subs[1]->geometry()));
    EXPECT_TRUE(available.contains(main->frameGeometry()));
    // The satellites are computed before drawing because the drawing call is given only surfaces
    // and takes the positions from shared state. Day 16.0 is midnight, the same instant as the
    // hour 0 and minute 0 typed above.
    Almanac::ComputeSatellitesAt(Proc::JulianDay(1992, 12, 16.0));
    RecordingSurface chart;
    Proc::DrawGalileanSatellites(chart, chart);
    int discs = 0;
    for (const Recorded::Call& call : chart.calls)
        if (const auto* disc = std::get_if<Recorded::Circle>(&call)) {
            // Recorded coordinates are used as positions in the tool window, then mapped to the
            // viewport to see whether the main window shows them.
            const QPoint centre(static_cast<int>(disc->cx), static_cast<int>(disc->cy));
            ASSERT_TRUE(jupiter->rect().contains(centre));
            EXPECT_TRUE(visible().contains(jupiter->mapTo(mdi()->viewport(), centre)))
                << disc->cx << ", " << disc->cy;
            ++discs;
        }
    // The exact count also guards the loop: with no circle recorded, it would have checked nothing
    // and passed.
    EXPECT_EQ(discs, 6);
    // What the screen shows is what a full paint gives.
    child<QPushButton>(jupiter, "cmdOk")->setFocus();
    // With the focus on the button no caret blinks in a field, so the two pictures can be compared
    // once painting has settled.
    PaintPending();
    EXPECT_TRUE(screen() == fresh());
}
