// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Conversion : Jour Julien en Date": a Julian Day, typed in the user's
// locale, converted into a calendar date and a time of day (Universal Time),
// with the day of the week.
#pragma once

#include "ToolWindow.h"

namespace Ui {

class frmJulienDate : public ToolWindow {
    Q_OBJECT

public:
    explicit frmJulienDate(QWidget* parent = nullptr);

private:
    void compute() override;

    QLineEdit* txtJulien;
    QLabel* lblJourSem;
    QLineEdit* txtJour;
    QLineEdit* txtMois;
    QLineEdit* txtAnnee;
    QLineEdit* txtHeure;
    QLineEdit* txtMinute;
};

} // namespace Ui
