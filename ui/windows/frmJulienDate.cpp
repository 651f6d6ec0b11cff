// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmJulienDate.h"

#include "JulienDatePress.h"

namespace Ui {

namespace {

const ToolWindow::Kind WindowKind { "frmJulienDate", "Conversion : Jour Julien en Date", 4080, 2445, 3960,
    2040 };

const ControlSpec Layout[] = {
    { "Label6", ControlKind::Label, "Jour Julien :", 360, 240, 1215, 255 },
    { "txtJulien", ControlKind::Field, "", 2040, 240, 1575, 285, "Jour Julien" },
    { "Label1", ControlKind::Label, "Date :", 360, 720, 495, 255 },
    { "lblJourSem", ControlKind::RightLabel, "", 960, 720, 975, 255 },
    { "txtJour", ControlKind::Field, "", 2040, 720, 375, 285, "Jour" },
    { "Label2", ControlKind::Label, "/", 2400, 735, 135, 255 },
    { "txtMois", ControlKind::Field, "", 2520, 720, 375, 285, "Mois" },
    { "Label3", ControlKind::Label, "/", 2880, 720, 135, 255 },
    { "txtAnnee", ControlKind::Field, "", 3000, 720, 615, 285, "Année" },
    { "Label4", ControlKind::Label, "Heures (TU) :", 360, 1080, 1215, 255 },
    { "txtHeure", ControlKind::Field, "", 2040, 1080, 375, 285, "Heures" },
    { "Label5", ControlKind::Label, ":", 2445, 1080, 135, 255 },
    { "txtMinute", ControlKind::Field, "", 2520, 1080, 375, 285, "Minutes" },
    { "cmdOk", ControlKind::Button, "Convertir", 360, 1560, 975, 255 },
    { "cmdQuit", ControlKind::Button, "Quitter", 2640, 1560, 975, 255 },
};

} // namespace

frmJulienDate::frmJulienDate(QWidget* parent)
    : ToolWindow(WindowKind, Layout, parent)
    , txtJulien(control<QLineEdit>("txtJulien"))
    , lblJourSem(control<QLabel>("lblJourSem"))
    , txtJour(control<QLineEdit>("txtJour"))
    , txtMois(control<QLineEdit>("txtMois"))
    , txtAnnee(control<QLineEdit>("txtAnnee"))
    , txtHeure(control<QLineEdit>("txtHeure"))
    , txtMinute(control<QLineEdit>("txtMinute"))
{
    setFields({ txtJulien }, { txtJour, txtMois, txtAnnee, txtHeure, txtMinute });
}

void frmJulienDate::compute()
{
    showOutcome(
        Ui::PressJulienDate({ txtJulien->text() }, QLocale()), [&](const Ui::JulienDateResult& result) {
            txtAnnee->setText(result.txtAnnee);
            txtMois->setText(result.txtMois);
            txtJour->setText(result.txtJour);
            txtHeure->setText(result.txtHeure);
            txtMinute->setText(result.txtMinute);
            lblJourSem->setText(result.lblJourSem);
        });
}

} // namespace Ui
