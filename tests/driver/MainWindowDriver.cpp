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

// Searches the whole tree below `parent`, not only its direct children, and throws instead of
// returning null, so callers use the result unchecked.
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
    // The lambda reads `now` at each call, so a test can change the time while the windows are
    // open. Both hooks hold `this`, hence the destructor takes them out.
    Ui::Clock::SetSource([this] { return now; });
    Ui::ToolWindow::SetWarningSink([this](QWidget*, const QString& message) { warnings << message; });
    main = std::make_unique<Ui::frmCaelix>();
    main->showCentred();
    if (!QTest::qWaitForWindowExposed(main.get()))
        throw DriverError("the main window does not show");
}

MainWindowDriver::~MainWindowDriver()
{
    // The window goes first, while the clock and the sink still answer; left to the member's own
    // destruction, it would outlive both hooks.
    main.reset();
    Ui::ToolWindow::SetWarningSink({});
    Ui::Clock::SetSource({});
}

Ui::ToolWindow* MainWindowDriver::open(const char* menuItem) const
{
    QAction* item = Find<QAction>(main.get(), menuItem);
    // Without this check, a tool window already active could be returned as the one the item
    // opened.
    if (!item->isEnabled())
        throw DriverError(std::string(menuItem) + " is disabled");
    item->trigger();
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
    // The loop below types nothing for an empty text, so Delete removes the selection; otherwise
    // the first key replaces it.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    // A key of its own for each ASCII character; any other character (a
    // minus sign U+2212, an Arabic digit) comes as the text of a key that has
    // no code, as a keyboard layout or an input method sends it.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            QTest::keyClick(edit, c.toLatin1());
            continue;
        }
        // A surrogate pair goes as one key event: with one at index 0, `length` is 2 and the next
        // turn starts at 2. A high surrogate ending the text goes alone.
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

// A missing field throws there, with the fields before it already filled.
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
