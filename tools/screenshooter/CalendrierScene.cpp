// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// docs/calendrier.png: the lunar calendar of December 2026 in Paris's local
// time, with the moonrises and moonsets of Paris (the place of its zone).
#include "Stage.h"

#include <QRadioButton>

namespace {

const Scene Calendrier("calendrier", [](Stage& stage) {
    qputenv("TZ", "Europe/Paris");
    stage.now = QDateTime(QDate(2026, 12, 22), QTime(10, 0), Qt::UTC);
    QWidget* window = stage.open("calendrier");
    stage.type(window, "txtMois", "12");
    stage.type(window, "txtAnnee", "2026");
    window->findChild<QRadioButton*>("optLocale")->click();
    stage.press(window);
    // The main window has grown, from its first size, to show the page.
});

} // namespace
