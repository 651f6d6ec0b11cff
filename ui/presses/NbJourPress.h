// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press of "Calculer" on "Nombre de jours entre 2 dates": the number of
// days between two dates, both taken at noon.
#pragma once

#include "PressSteps.h"

namespace Ui {

struct NbJourFields {
    QString txtJour1, txtMois1, txtAnnee1, txtJour2, txtMois2, txtAnnee2;
};

struct NbJourResult {
    QString txtNbJour;
};

// Reads the first date into Data.DayValue (its Julian Day at noon), the
// second into a local value, and gives the size of their difference.
Outcome<NbJourResult> PressNbJour(const NbJourFields& fields);

} // namespace Ui
