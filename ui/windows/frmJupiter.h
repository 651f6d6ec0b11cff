// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Satellites de Jupiter": a date and a time of day (Universal Time) give the
// chart of Jupiter's four great satellites, with a colour key, drawn over the
// window; the window grows to hold the chart.
#pragma once

#include "DrawingPlace.h"
#include "DrawingWindow.h"

#include <QLabel>

namespace Ui {

class frmJupiter : public DrawingWindow {
    Q_OBJECT

public:
    explicit frmJupiter(QWidget* parent = nullptr);

private:
    void compute() override;

    QLineEdit* txtJour;
    QLineEdit* txtMois;
    QLineEdit* txtAnnee;
    QLineEdit* txtHeure;
    QLineEdit* txtMinute;
    QLabel* Picture1;
    Ui::DrawingPlace* picDessin;
};

} // namespace Ui
