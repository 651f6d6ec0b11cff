// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmNbJour.h"

#include "NbJourPress.h"

namespace Ui {

namespace {

const ToolWindow::Kind WindowKind { "frmNbJour", "Nombre de jours entre 2 dates", 4080, 2445, 3960, 2040 };

// The field names are those of frmDateJour, but the roles differ: here txtJour2, txtMois2 and
// txtAnnee2 are typed in and txtNbJour is the result. The two dates use the same columns, 360
// apart in height (tops 240 and 600), and the result follows at 960.
const ControlSpec Layout[] = {
    { "Label1", ControlKind::Label, "Première date :", 360, 240, 1215, 255 },
    { "txtJour1", ControlKind::Field, "", 2040, 240, 375, 285, "Jour (première date)" },
    { "Label2", ControlKind::Label, "/", 2400, 255, 135, 255 },
    { "txtMois1", ControlKind::Field, "", 2520, 240, 375, 285, "Mois (première date)" },
    { "Label3", ControlKind::Label, "/", 2880, 240, 135, 255 },
    { "txtAnnee1", ControlKind::Field, "", 3000, 240, 615, 285, "Année (première date)" },
    { "Label6", ControlKind::Label, "Seconde date :", 360, 600, 1215, 255 },
    { "txtJour2", ControlKind::Field, "", 2040, 600, 375, 285, "Jour (seconde date)" },
    { "Label5", ControlKind::Label, "/", 2400, 615, 135, 255 },
    { "txtMois2", ControlKind::Field, "", 2520, 600, 375, 285, "Mois (seconde date)" },
    { "Label4", ControlKind::Label, "/", 2880, 600, 135, 255 },
    { "txtAnnee2", ControlKind::Field, "", 3000, 600, 615, 285, "Année (seconde date)" },
    { "Label7", ControlKind::Label, "Nombre de jours :", 360, 960, 1335, 255 },
    { "txtNbJour", ControlKind::Field, "", 2040, 960, 855, 285, "Nombre de jours" },
    { "cmdOk", ControlKind::Button, "Calculer", 360, 1560, 975, 255 },
    { "cmdQuit", ControlKind::Button, "Quitter", 2640, 1560, 975, 255 },
};

} // namespace

// The names asked for here must match those in Layout, and the type given to control must suit the
// kind of the row: QLineEdit for a Field.
frmNbJour::frmNbJour(QWidget* parent)
    : ToolWindow(WindowKind, Layout, parent)
    , txtJour1(control<QLineEdit>("txtJour1"))
    , txtMois1(control<QLineEdit>("txtMois1"))
    , txtAnnee1(control<QLineEdit>("txtAnnee1"))
    , txtJour2(control<QLineEdit>("txtJour2"))
    , txtMois2(control<QLineEdit>("txtMois2"))
    , txtAnnee2(control<QLineEdit>("txtAnnee2"))
    , txtNbJour(control<QLineEdit>("txtNbJour"))
{
    // Both dates are entries and the number of days is the single result. No default is set, so
    // neither date is filled in from the clock here.
    setFields({ txtJour1, txtMois1, txtAnnee1, txtJour2, txtMois2, txtAnnee2 }, { txtNbJour });
}

void frmNbJour::compute()
{
    // Six texts passed by position, the whole first date before the second. Swapping two of them
    // would still compile but would change which date, or which part of a date, is read.
    const Ui::NbJourFields fields { txtJour1->text(), txtMois1->text(), txtAnnee1->text(), txtJour2->text(),
        txtMois2->text(), txtAnnee2->text() };
    // PressNbJour has returned before showOutcome starts, and the result field is written only in
    // the callback, from text that is already formatted.
    showOutcome(Ui::PressNbJour(fields),
        [&](const Ui::NbJourResult& result) { txtNbJour->setText(result.txtNbJour); });
}

} // namespace Ui
