// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// docs/phase.png: the phase of the Moon on 10 April 2001 at 0 h UT.
#include "Stage.h"

namespace {

const Scene Phase("phase", [](Stage& stage) {
    stage.now = QDateTime(QDate(2001, 4, 10), QTime(0, 0), Qt::UTC);
    QWidget* window = stage.open("phase");
    stage.typeDateAndTime(window, "10", "4", "2001", "0", "0");
    stage.press(window);
});

} // namespace
