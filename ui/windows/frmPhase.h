// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Phase de la Lune": the phase of the Moon at a date and time (Universal
// Time) drawn as the lit part of its disc, with the dates and times of the
// next new moon and the next full moon.
#pragma once

#include "DrawingPlace.h"
#include "DrawingWindow.h"

#include <QLabel>

namespace Ui {

class frmPhase : public DrawingWindow {
    Q_OBJECT

public:
    explicit frmPhase(QWidget* parent = nullptr);

private:
    void compute() override;
    // The lines and the drawing go, the photograph shows again.
    void clearResults() override;

    QLineEdit* txtJour;
    QLineEdit* txtMois;
    QLineEdit* txtAnnee;
    QLineEdit* txtHeure;
    QLineEdit* txtMinute;
    QLabel* Picture1;
    QLabel* lblPLune;
    QLabel* lblNLune;
    Ui::DrawingPlace* picDessin;
};

} // namespace Ui
