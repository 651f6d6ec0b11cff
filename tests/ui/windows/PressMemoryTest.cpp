// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What many presses leave behind. A field keeps every edit typed into it for
// Ctrl+Z, without bound; a press forgets them, keeping the text and the
// cursor, so that a long session of typing and pressing does not grow the
// heap press after press.
#include "UiTestSupport.h"
#include "frmCalendrier.h"
#include "frmTrajectoires.h"

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

#include <malloc.h>

namespace {

class PressMemory : public testing::Test, public UiFixture {
protected:
    QWidget* open(const char* action)
    {
        main->findChild<QAction*>(action)->trigger();
        QCoreApplication::processEvents();
        return main->findChild<Ui::ToolWindow*>();
    }
    // A day typed (by keys) into `field`, then "Tracer"; the events handled.
    void typeAndPress(QWidget* window, const char* field, const char* text)
    {
        type(window, field, text);
        press(window);
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    static std::size_t Heap() { return mallinfo2().uordblks; }
};

} // namespace

TEST_F(PressMemory, APressForgetsTheEditsTypedButKeepsTheTextAndTheCursor)
{
    QWidget* window = open("calendrier");
    auto* month = child(window, "txtMois");
    typeAndPress(window, "txtMois", "11");
    EXPECT_EQ(month->text(), "11");
    EXPECT_FALSE(month->isUndoAvailable());
    EXPECT_EQ(month->cursorPosition(), 2);
    // Typed again, the edits are there for Ctrl+Z until the next press.
    type(window, "txtMois", "4");
    EXPECT_TRUE(month->isUndoAvailable());
}

// Past a first few hundred presses (the fonts, the pictures, the accessible
// interfaces made once), a thousand presses of typed months add next to
// nothing that stays (some 5 bytes a press of the allocator's own, falling
// as the presses go on); each kept about 100 bytes of edits before. On a
// machine loaded with other work Qt's painting keeps a few kilobytes more
// now and then (threads of its pool, measured up to 17 bytes a press over
// the thousand), so the bound stands between the two.
TEST_F(PressMemory, TypingAndPressingAgainAndAgainKeepsTheHeapBounded)
{
    QWidget* window = open("calendrier");
    const char* const months[] = { "3", "9" };
    for (int i = 0; i < 300; ++i)
        typeAndPress(window, "txtMois", months[i % 2]);
    const std::size_t before = Heap();
    constexpr int Presses = 1000;
    for (int i = 0; i < Presses; ++i)
        typeAndPress(window, "txtMois", months[i % 2]);
    const double perPress = (static_cast<double>(Heap()) - static_cast<double>(before)) / Presses;
    EXPECT_LT(perPress, 40.0) << perPress << " bytes a press";
}
