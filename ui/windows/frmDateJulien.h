// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Conversion : Date en Jour Julien": a date and a time of day (Universal
// Time) converted into a Julian Day, written in the user's locale.
#pragma once

#include "ToolWindow.h"

namespace Ui {

class frmDateJulien : public ToolWindow {
    Q_OBJECT

public:
    explicit frmDateJulien(QWidget* parent = nullptr);

private:
    void compute() override;

    QLineEdit* txtJour;
    QLineEdit* txtMois;
    QLineEdit* txtAnnee;
    QLineEdit* txtHeure;
    QLineEdit* txtMinute;
    QLineEdit* txtJulien;
};

} // namespace Ui
