// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// docs/datenbj.png: 10 April 2001 plus 100 days. The origin is typed over the
// local date the window starts with, so that the picture does not depend on
// the time zone it is taken in.
#include "Stage.h"

namespace {

const Scene DateJour("datenbj", [](Stage& stage) {
    QWidget* window = stage.open("datenbj");
    stage.type(window, "txtJour1", "10");
    stage.type(window, "txtMois1", "4");
    stage.type(window, "txtAnnee1", "2001");
    stage.type(window, "txtNbJour", "100");
    stage.press(window);
});

} // namespace
