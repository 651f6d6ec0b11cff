// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Date plus nombre de jours": a number of days, possibly negative or
// fractional, added to a calendar date taken at 0 h.
#pragma once

#include "ToolWindow.h"

namespace Ui {

class frmDateJour : public ToolWindow {
    Q_OBJECT

public:
    explicit frmDateJour(QWidget* parent = nullptr);

private:
    void compute() override;

    QLineEdit* txtJour1;
    QLineEdit* txtMois1;
    QLineEdit* txtAnnee1;
    QLineEdit* txtNbJour;
    QLineEdit* txtJour2;
    QLineEdit* txtMois2;
    QLineEdit* txtAnnee2;
};

} // namespace Ui
