// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// docs/calendrier.png: the lunar calendar of December 2026, the window whole.
#include "Stage.h"
#include "ToolWindow.h"

#include <QMdiSubWindow>

namespace {

const Scene Calendrier("calendrier", [](Stage& stage) {
    stage.now = QDateTime(QDate(2026, 12, 22), QTime(10, 0), Qt::UTC);
    QWidget* window = stage.open("calendrier");
    stage.type(window, "txtMois", "12");
    stage.type(window, "txtAnnee", "2026");
    stage.press(window);
    // The page reaches below the main window at its start size: the picture
    // is the tool window, title bar included.
    stage.setPicture(static_cast<ToolWindow*>(window)->subWindow()->grab());
});

} // namespace
