/*
 * Checks the main window and its handling of tool windows by playing user steps on real widgets,
 * with the Julian date tool as the example. Each test gets its own fixture, hence a fresh main
 * window and a clock starting at 7 March 2001, 09:05 UT. A test usually triggers a menu action,
 * finds the tool it opened, sends keys or clicks, then reads texts, focus and geometry back.
 * Changes to `now` must come before the opening or activation that is expected to read them.
 */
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

namespace {

QAction* Item(frmCaelix* main, const char* name)
{
    auto* action = main->findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
}

class Shell : public testing::Test, public UiFixture {
protected:
    // Finds the tool by its type, not by activation, and returns null when there is none. Were two
    // open, it would still return just one, so tests that care also count the subwindows.
    frmDateJulien* openDateJulien()
    {
        Item(main.get(), "datejj")->trigger();
        return main->findChild<frmDateJulien*>();
    }
};

} // namespace

TEST_F(Shell, MainWindowIsCentredWithItsBlackClientArea)
{
    EXPECT_EQ(main->windowTitle(), "Caelix");
    // At 15 twips to the pixel, 5535 / 15 = 369 and 4035 / 15 = 269.
    EXPECT_EQ(main->mdiArea()->size(), QSize(369, 269)); // 5535 x 4035 twips
    EXPECT_EQ(main->mdiArea()->background().color(), QColor(0, 0, 0));
    const QRect screen = main->screen()->availableGeometry();
    const QRect frame = main->frameGeometry();
    // The gaps on both sides may differ by one pixel, since an odd remainder cannot be split
    // evenly.
    EXPECT_LE(std::abs((frame.left() - screen.left()) - (screen.right() - frame.right())), 1);
    EXPECT_LE(std::abs((frame.top() - screen.top()) - (screen.bottom() - frame.bottom())), 1);
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
}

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
    // The tile entry is a submenu, so it is looked up as a QMenu and has a title instead of an
    // action's text.
    EXPECT_EQ(main->findChild<QMenu*>("tile")->title(), "&Tile");
}

TEST_F(Shell, OpeningTwiceGivesOneWindowFilledWithTheCurrentUniversalTime)
{
    frmDateJulien* window = openDateJulien();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(openDateJulien(), window);
    // The same pointer twice does not prove there is one window, because the search could find the
    // first of two. The count settles it.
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
    now = QDateTime(QDate(2001, 3, 7), QTime(23, 30), Qt::OffsetFromUTC, -2 * 3600); // 01:30 UT on the 8th
    frmDateJulien* window = openDateJulien();
    // Day and hour both tell the two readings apart: taken as local time, the fields would show 7
    // and 23.
    EXPECT_EQ(text(window, "txtJour"), "8");
    EXPECT_EQ(text(window, "txtHeure"), "1");
    EXPECT_EQ(text(window, "txtMinute"), "30");
}

TEST_F(Shell, ClientAreaHasTheSizeOfTheLayoutWhateverTheFrame)
{
    frmDateJulien* window = openDateJulien();
    // This is the tool widget inside the subwindow, so title bar and borders do not count: 3960 /
    // 15 = 264 and 2040 / 15 = 136.
    EXPECT_EQ(window->size(), QSize(264, 136)); // 3960 x 2040 twips
}

TEST_F(Shell, ActivationRestoresSizeAndDefaultsWhenComingBackFromAnotherTool)
{
    frmDateJulien* window = openDateJulien();
    QMdiSubWindow* sub = window->subWindow();
    // The size and the year are both moved away from their defaults, so that the checks at the end
    // can see each one restored.
    sub->resize(400, 300);
    type(window, "txtAnnee", "1850");

    // Another tool window takes the activation, then the user comes back.
    auto* other = new QWidget;
    QMdiSubWindow* otherSub = main->mdiArea()->addSubWindow(other);
    otherSub->show();
    main->mdiArea()->setActiveSubWindow(otherSub);
    // The clock goes from 09:05 to 10:05 while the tool is inactive. An hour of 10 at the end
    // shows that the defaults are read anew on activation, not kept from the opening.
    now = now.addSecs(3600);
    main->mdiArea()->setActiveSubWindow(sub);

    EXPECT_EQ(window->size(), QSize(264, 136));
    EXPECT_EQ(text(window, "txtAnnee"), "2001");
    EXPECT_EQ(text(window, "txtHeure"), "10");
}

TEST_F(Shell, ReturningFromOutsideTheMdiAreaIsNoActivation)
{
    frmDateJulien* window = openDateJulien();
    type(window, "txtAnnee", "1850");
    // The main window loses and regains the focus (another program, a dialog).
    main->mdiArea()->setActiveSubWindow(nullptr);
    // No other subwindow was active in between, so the typed 1850 must survive, unlike in the test
    // above where a different window took the activation.
    main->mdiArea()->setActiveSubWindow(window->subWindow());
    EXPECT_EQ(text(window, "txtAnnee"), "1850");
}

TEST_F(Shell, InputFieldsSelectTheirTextOnTabAndOnClick)
{
    frmDateJulien* window = openDateJulien();
    QTest::keyClick(child(window, "txtJour"), Qt::Key_Tab);
    EXPECT_TRUE(child(window, "txtMois")->hasFocus());
    EXPECT_EQ(child(window, "txtMois")->selectedText(), "3");

    QLineEdit* year = child(window, "txtAnnee");
    QTest::mouseClick(year, Qt::LeftButton, {}, QPoint(5, 5));
    // Pending events run first, so that a selection put off until after the mouse press has been
    // made before it is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(year->hasFocus());
    EXPECT_EQ(year->selectedText(), "2001");

    // The result field does not select on focus.
    QLineEdit* result = child(window, "txtJulien");
    result->setText("x");
    result->deselect();
    // QLineEdit itself selects its text when focus arrives by Tab. Another reason leaves only the
    // selection that the program would add.
    result->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(result->selectedText().isEmpty());
}

TEST_F(Shell, TabOrderRunsThroughInputsButtonsThenResult)
{
    frmDateJulien* window = openDateJulien();
    QStringList order;
    QWidget* w = child(window, "txtJour");
    // The focus chain is circular and also holds widgets that take no focus, such as labels. The
    // inner loop skips those, so eight steps give the eight stops of the Tab key.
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

TEST_F(Shell, EnterComputesNothing)
{
    frmDateJulien* window = openDateJulien();
    // Return is the main key and Enter the one on the keypad; Qt reports them as different keys,
    // so both are tried.
    QTest::keyClick(child(window, "txtMinute"), Qt::Key_Return);
    QTest::keyClick(child(window, "txtMinute"), Qt::Key_Enter);
    EXPECT_TRUE(text(window, "txtJulien").isEmpty());
}

TEST_F(Shell, QuitterDiscardsTheWindowAndReopeningStartsAfresh)
{
    frmDateJulien* window = openDateJulien();
    // A result is computed first, otherwise the empty field after reopening would prove nothing.
    press(window);
    ASSERT_FALSE(text(window, "txtJulien").isEmpty());
    QPointer<frmDateJulien> gone = window;
    press(window, "cmdQuit");
    // Processing ordinary events does not carry out a deferred deletion here, so it is sent
    // explicitly. The QPointer turns null once the window is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_TRUE(text(openDateJulien(), "txtJulien").isEmpty());
}

TEST_F(Shell, TilingArrangesTheOpenWindowsAndActivationDoesNotUndoIt)
{
    openDateJulien();
    auto* second = main->mdiArea()->addSubWindow(new QWidget);
    second->show();
    // Subwindows are placed inside the viewport, so its size is the one to divide.
    const QSize area = main->mdiArea()->viewport()->size();

    main->tileHorizontally();
    auto windows = main->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    // Activating a tool can restore its own size, as tested above, so the exact half shows that
    // tiling has the last word. Halving rounds down: a height of 269 would give 134, and the
    // second window would start at 134.
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, area.width(), area.height() / 2));
    EXPECT_EQ(windows[1]->geometry().top(), area.height() / 2);

    main->tileVertically();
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
    // The list is taken before quitting, while the date tool and the two plain widgets are all
    // still in the area.
    const QList<QMdiSubWindow*> windows = main->mdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 3);
    Item(main.get(), "quit")->trigger();
    EXPECT_FALSE(main->isVisible());
    for (QMdiSubWindow* sub : windows)
        EXPECT_FALSE(sub->isVisible());
}

TEST(Resources, TheIconIsCompiledIn)
{
    // With no image found, value(0) gives an invalid size, so the test fails instead of reading
    // past an empty list.
    EXPECT_EQ(QIcon(QStringLiteral(":/icons/caelix.png")).availableSizes().value(0), QSize(32, 32));
}

TEST_F(Shell, AToolWindowWiderThanTheClientAreaCanBeScrolledIntoView)
{
    QMdiSubWindow* sub = main->mdiArea()->addSubWindow(new QWidget);
    sub->show();
    // A width of 560 exceeds the 369 pixels of the client area, so the horizontal scroll bar needs
    // a range. Events are processed next to let the area lay itself out.
    sub->resize(560, 300); // the Jupiter window after a chart
    QCoreApplication::processEvents();
    EXPECT_GT(main->mdiArea()->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(main->mdiArea()->horizontalScrollBar()->isVisible());
}
