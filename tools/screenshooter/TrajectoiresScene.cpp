// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// docs/trajectoires.png: the paths of Jupiter's satellites from 1 January 2001
// for a month, as the window shows them after the press: ten days beside the
// table of phenomena, in Paris's local time, seen from Paris (the place of
// its time zone), its nights marked.
#include "Stage.h"

#include <QRadioButton>

namespace {

const Scene Trajectoires("trajectoires", [](Stage& stage) {
    qputenv("TZ", "Europe/Paris");
    stage.now = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    QWidget* window = stage.open("trajectoires");
    stage.type(window, "txtNbJours", "31");
    window->findChild<QRadioButton*>("optLocale")->click();
    stage.press(window);
});

} // namespace
