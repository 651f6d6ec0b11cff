// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// docs/datejj.png: 10 April 2001 at 14:30 UT as a Julian Day, written with the
// decimal comma of a French setting (the Julian Day that docs/jjdate.png reads
// back).
#include "Stage.h"

namespace {

const Scene DateJulien("datejj", [](Stage& stage) {
    QWidget* window = stage.open("datejj");
    stage.typeDateAndTime(window, "10", "4", "2001", "14", "30");
    stage.press(window);
});

} // namespace
