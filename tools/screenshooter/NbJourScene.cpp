// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// docs/nbjours.png: the days from 1 January to 10 April 2001.
#include "Stage.h"

namespace {

const Scene NbJour("nbjours", [](Stage& stage) {
    QWidget* window = stage.open("nbjours");
    stage.type(window, "txtJour1", "1");
    stage.type(window, "txtMois1", "1");
    stage.type(window, "txtAnnee1", "2001");
    stage.type(window, "txtJour2", "10");
    stage.type(window, "txtMois2", "4");
    stage.type(window, "txtAnnee2", "2001");
    stage.press(window);
});

} // namespace
