// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The opening of the graphical display. Where the toolkit cannot open it (no
// display named, or one that does not answer) it would print an English
// advice to reinstall the program and abort; the program says instead, in
// one French line on the standard error, that it cannot open the display and
// why, and ends with status 1.
#pragma once

#include <QtGlobal>

namespace Ui {

class DisplayOpening {
public:
    // The exit status of a program that could not open its display.
    static constexpr int Unavailable = 1;

    // From here on, until done(), the toolkit's messages are held back, and
    // its failure to open the display ends the program as said above.
    DisplayOpening();
    // The display is open: the toolkit's messages held back are shown, and
    // the next ones go where they went before.
    void done();
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

private:
    QtMessageHandler previous_;
    bool done_ = false;
};

} // namespace Ui
