// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// docs/calendrier.png: the lunar calendar of December 2026.
#include "Stage.h"

namespace {

const Scene Calendrier("calendrier", [](Stage& stage) {
    stage.now = QDateTime(QDate(2026, 12, 22), QTime(10, 0), Qt::UTC);
    QWidget* window = stage.open("calendrier");
    stage.type(window, "txtMois", "12");
    stage.type(window, "txtAnnee", "2026");
    stage.press(window);
    // The main window has grown, from its first size, to show the page.
});

} // namespace
