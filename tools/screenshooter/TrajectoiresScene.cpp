// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// docs/trajectoires.png: the paths of Jupiter's satellites from 1 January 2001
// for a month, the window made taller as a user would to see more of it.
#include "Stage.h"

#include <QMdiSubWindow>

namespace {

const Scene Trajectoires("trajectoires", [](Stage& stage) {
    stage.now = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    QWidget* window = stage.open("trajectoires");
    stage.type(window, "txtNbJours", "31");
    stage.press(window);
    // The main window and the tool window drawn 480 pixels taller: nine days
    // of the month in view, the rest a scroll away.
    Ui::frmCaelix& main = *stage.main;
    constexpr int Taller = 480;
    main.resize(main.size() + QSize(0, Taller));
    QMdiSubWindow* sub = main.mdiArea()->activeSubWindow();
    sub->resize(sub->size() + QSize(0, Taller));
});

} // namespace
