// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// docs/jjdate.png: the Julian Day of 10 April 2001 at 14:30 UT, as the date to
// Julian Day window writes it, converted back with its weekday.
#include "Stage.h"

namespace {

const Scene JulienDate("jjdate", [](Stage& stage) {
    QWidget* window = stage.open("jjdate");
    stage.type(window, "txtJulien", "2452010,10416667");
    stage.press(window);
});

} // namespace
