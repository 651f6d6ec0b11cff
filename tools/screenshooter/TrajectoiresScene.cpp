// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// docs/trajectoires.png: the paths of Jupiter's satellites from 1 January 2001
// for a month, as the window shows them after the press: ten days beside the
// table of phenomena.
#include "Stage.h"

namespace {

const Scene Trajectoires("trajectoires", [](Stage& stage) {
    stage.now = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    QWidget* window = stage.open("trajectoires");
    stage.type(window, "txtNbJours", "31");
    stage.press(window);
});

} // namespace
