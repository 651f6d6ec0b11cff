// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// docs/jupiter.png: the chart of Jupiter's satellites on 16 December 1992 at
// 0 h UT.
#include "Stage.h"

namespace {

const Scene Jupiter("jupiter", [](Stage& stage) {
    stage.now = QDateTime(QDate(1992, 12, 16), QTime(0, 0), Qt::UTC);
    QWidget* window = stage.open("jupiter");
    stage.typeDateAndTime(window, "16", "12", "1992", "0", "0");
    stage.press(window);
    // The main window has grown, from its first size, to show the chart.
});

} // namespace
