// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowDriver.h"

#include "Clock.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <string>

namespace {

// Searches the whole tree below the parent for the object name. It throws rather than returning
// null, so the callers use the result without a check.
template <typename T> T* Find(QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        throw DriverError(std::string("no ") + name);
    return found;
}

} // namespace

MainWindowDriver::MainWindowDriver()
{
    // The lambda reads `now` at each call, so changing the member moves the clock for windows
    // opened later. Both hooks are in place before the main window is built.
    Ui::Clock::SetSource([this] { return now; });
    Ui::ToolWindow::SetWarningSink([this](QWidget*, const QString& message) { warnings << message; });
    main = std::make_unique<Ui::frmCaelix>();
    main->showCentred();
    if (!QTest::qWaitForWindowExposed(main.get()))
        throw DriverError("the main window does not show");
}

MainWindowDriver::~MainWindowDriver()
{
    // The hooks capture this object, so the window that may still call them goes first, and they
    // are taken out before the members die.
    main.reset();
    Ui::ToolWindow::SetWarningSink({});
    Ui::Clock::SetSource({});
}

Ui::ToolWindow* MainWindowDriver::open(const char* menuItem) const
{
    QAction* item = Find<QAction>(main.get(), menuItem);
    if (!item->isEnabled())
        throw DriverError(std::string(menuItem) + " is disabled");
    item->trigger();
    // The result is judged by activation, not creation: an item that brings an already open tool
    // to the front returns that same window.
    QMdiSubWindow* sub = main->mdiArea()->activeSubWindow();
    auto* window = sub ? qobject_cast<Ui::ToolWindow*>(sub->widget()) : nullptr;
    if (!window)
        throw DriverError(std::string(menuItem) + " opened no tool window");
    return window;
}

void MainWindowDriver::type(QWidget* window, const char* field, const QString& text) const
{
    auto* edit = Find<QLineEdit>(window, field);
    edit->setFocus();
    edit->selectAll();
    // Typing an empty text sends no key and would leave the old content, so Delete clears the
    // selection. Otherwise the first character typed replaces it.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void MainWindowDriver::typeDateAndTime(QWidget* window, const QString& day, const QString& month,
    const QString& year, const QString& hour, const QString& minute) const
{
    type(window, "txtJour", day);
    type(window, "txtMois", month);
    type(window, "txtAnnee", year);
    type(window, "txtHeure", hour);
    type(window, "txtMinute", minute);
}

void MainWindowDriver::press(QWidget* window, const char* button) const
{
    QTest::mouseClick(Find<QPushButton>(window, button), Qt::LeftButton);
}
