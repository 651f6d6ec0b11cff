// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Nombre de jours entre 2 dates": the number of days between two calendar
// dates, both read in the Gregorian calendar and taken at noon.
#pragma once

#include "ToolWindow.h"

namespace Ui {

class frmNbJour : public ToolWindow {
    Q_OBJECT

public:
    explicit frmNbJour(QWidget* parent = nullptr);

private:
    void compute() override;

    QLineEdit* txtJour1;
    QLineEdit* txtMois1;
    QLineEdit* txtAnnee1;
    QLineEdit* txtJour2;
    QLineEdit* txtMois2;
    QLineEdit* txtAnnee2;
    QLineEdit* txtNbJour;
};

} // namespace Ui
