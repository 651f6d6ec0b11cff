// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the real main window as a user would, for the widget tests, the
// screenshots and the window fuzz targets: a fixed clock and a record of the
// warnings for as long as the driver lives, the main window shown centred, and
// the user's steps (open a tool from its menu item, type into a field, press
// a button).
#pragma once

#include "ToolWindow.h"
#include "frmCaelix.h"

#include <QDateTime>
#include <QStringList>

#include <memory>
#include <stdexcept>

// A step that cannot be played: a missing menu item or control, a main window
// that does not show.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MainWindowDriver {
public:
    // Sets the clock to `now` and records the warnings instead of showing
    // them, then shows the main window.
    MainWindowDriver();
    // Closes the main window, then gives back the computer's clock and the
    // warning dialog.
    ~MainWindowDriver();
    MainWindowDriver(const MainWindowDriver&) = delete;
    MainWindowDriver& operator=(const MainWindowDriver&) = delete;

    // Chooses a menu item by its name (datejj, phase, ...) and returns the
    // tool window it made active.
    Ui::ToolWindow* open(const char* menuItem) const;
    // Replaces a field's text as a user would: focus, select all, then type
    // the text (or delete the selection for an empty one).
    void type(QWidget* window, const char* field, const QString& text) const;
    // Types a date and a time of day into the five fields of a date window.
    void typeDateAndTime(QWidget* window, const QString& day, const QString& month, const QString& year,
        const QString& hour, const QString& minute) const;
    // Clicks a button of a tool window.
    void press(QWidget* window, const char* button = "cmdOk") const;

    // The clock the windows read their defaults from: 7 March 2001, 09:05 UT
    // unless changed.
    QDateTime now = QDateTime(QDate(2001, 3, 7), QTime(9, 5), Qt::UTC);
    // The warnings the windows showed, oldest first.
    QStringList warnings;
    std::unique_ptr<Ui::frmCaelix> main;
};
