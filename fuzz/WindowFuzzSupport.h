// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the tool windows of one real main window on the offscreen platform
// from fuzz input: random field texts, a random locale among those the
// program must work in, a press of cmdOk, and what the window shows after it.
#pragma once

#include "PressSteps.h"
#include "ToolWindow.h"
#include "frmCaelix.h"

#include <QImage>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <fuzzer/FuzzedDataProvider.h>

#include <initializer_list>

namespace WindowFuzz {

// Starts the application once: offscreen platform, a fixed clock, warnings
// recorded instead of shown, the main window shown.
void Start(int* argc, char*** argv);

// The main window of the run.
Ui::frmCaelix* MainWindow();

// Lets the events that a step posted run (resizes, layout, repaints), as the
// event loop does between two actions of the user.
void Settle();

// Opens the tool window of a menu item (datejj, phase, ...) and returns it.
Ui::ToolWindow* Open(const char* menuItem, const char* windowName);

// The tool window of a menu item, opened afresh every FreshEvery calls (its
// cmdQuit pressed and the window discarded first), so that the state of a
// window's first presses is met again and again. `opened` tells when the
// window is a new one.
inline constexpr int FreshEvery = 250;
Ui::ToolWindow* FreshWindow(const char* menuItem, const char* windowName, bool* opened = nullptr);

// The most a field holds (QLineEdit's limit); the texts of the input go up to it.
inline constexpr int FieldLength = 32767;

// Whether two kept drawings show the same pixels, where nothing drawn is
// transparent: an image may reach farther than the other with nothing drawn
// there (a window's canvas also covers the client area its chart asks for).
bool SameDrawing(const QImage& a, const QImage& b);

// The warnings shown since the last call.
QStringList TakeWarnings();

// One of the locales that the windows are tested in, chosen by the input,
// and made the default.
QLocale UseLocale(FuzzedDataProvider& input);

// Writes a text from the input into each field, in the order given, and
// returns the texts as the fields hold them. Like Press, lets the events
// posted meanwhile run, as the event loop would.
QStringList FillFields(
    Ui::ToolWindow* window, FuzzedDataProvider& input, std::initializer_list<const char*> fields);

// Clicks cmdOk and lets the events it posted run.
void Press(Ui::ToolWindow* window);

// The texts of the named fields and labels, in the order given.
QStringList Texts(const Ui::ToolWindow* window, std::initializer_list<const char*> controls);

// The message that names a field: « accessible name » : ...
QString WarningPrefix(const Ui::ToolWindow* window, const char* field);

// What a window must show after a press, from its press model: the texts of
// its results, or the field it refuses.
struct Expected {
    QStringList results;
    const char* refusedField = nullptr;
};

// The outcome of a press model as an Expected; `texts` lists the results of
// an accepted press in the order of the window's controls.
template <typename Result, typename Texts>
Expected ExpectedOf(const Ui::Outcome<Result>& outcome, Texts&& texts)
{
    if (const auto* refusal = std::get_if<Ui::Refusal>(&outcome))
        return { {}, refusal->field };
    return { texts(std::get<Result>(outcome)), nullptr };
}

// The press agrees with its model: the results written, with no warning; or
// one warning naming the refused field and every result as before.
void Check(const Ui::ToolWindow* window, const Expected& expected, const QStringList& warnings,
    const QStringList& fields, const QStringList& before, const QStringList& after);

// Reports a broken property with the inputs that broke it, and aborts so
// that libFuzzer keeps the input.
[[noreturn]] void Fail(const char* what, const QStringList& inputs, const QStringList& detail = {});

} // namespace WindowFuzz
