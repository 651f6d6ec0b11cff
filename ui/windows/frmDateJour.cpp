// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmDateJour.h"

#include "DateJourPress.h"

namespace Ui {

namespace {

// The unnamed namespace keeps this constant and Layout local, so each window's source can reuse
// the same two names without a clash at link time.
const ToolWindow::Kind WindowKind { "frmDateJour", "Date plus nombre de jours", 4080, 2445, 3960, 2040 };

// A row gives a control's name, kind and text, then its left, top, width and height. The day box
// starts at 2040 and is 375 wide, so it ends at 2415, just past the left edge of its slash at
// 2400. The year box ends at 3000 + 615 = 3615, level with "Quitter" at 2640 + 975.
const ControlSpec Layout[] = {
    { "Label1", ControlKind::Label, "Date origine :", 360, 240, 1215, 255 },
    { "txtJour1", ControlKind::Field, "", 2040, 240, 375, 285, "Jour (date origine)" },
    { "Label2", ControlKind::Label, "/", 2400, 255, 135, 255 },
    { "txtMois1", ControlKind::Field, "", 2520, 240, 375, 285, "Mois (date origine)" },
    { "Label3", ControlKind::Label, "/", 2880, 240, 135, 255 },
    { "txtAnnee1", ControlKind::Field, "", 3000, 240, 615, 285, "Année (date origine)" },
    { "Label7", ControlKind::Label, "Nombre de jours :", 360, 600, 1335, 255 },
    { "txtNbJour", ControlKind::Field, "", 2040, 600, 855, 285, "Nombre de jours" },
    { "Label6", ControlKind::Label, "Date résultat :", 360, 1080, 1215, 255 },
    { "txtJour2", ControlKind::Field, "", 2040, 1080, 375, 285, "Jour (date résultat)" },
    { "Label5", ControlKind::Label, "/", 2400, 1095, 135, 255 },
    { "txtMois2", ControlKind::Field, "", 2520, 1080, 375, 285, "Mois (date résultat)" },
    { "Label4", ControlKind::Label, "/", 2880, 1080, 135, 255 },
    { "txtAnnee2", ControlKind::Field, "", 3000, 1080, 615, 285, "Année (date résultat)" },
    { "cmdOk", ControlKind::Button, "Calculer", 360, 1560, 975, 255 },
    { "cmdQuit", ControlKind::Button, "Quitter", 2640, 1560, 975, 255 },
};

} // namespace

// Fields are looked up by their names in Layout, so renaming one means changing both places.
frmDateJour::frmDateJour(QWidget* parent)
    : ToolWindow(WindowKind, Layout, parent)
    , txtJour1(control<QLineEdit>("txtJour1"))
    , txtMois1(control<QLineEdit>("txtMois1"))
    , txtAnnee1(control<QLineEdit>("txtAnnee1"))
    , txtNbJour(control<QLineEdit>("txtNbJour"))
    , txtJour2(control<QLineEdit>("txtJour2"))
    , txtMois2(control<QLineEdit>("txtMois2"))
    , txtAnnee2(control<QLineEdit>("txtAnnee2"))
{
    // The first list holds the fields that compute() reads, the second those it fills in.
    setFields({ txtJour1, txtMois1, txtAnnee1, txtNbJour }, { txtJour2, txtMois2, txtAnnee2 });
    // Only the origin date gets a default, taken from the local date; the number of days has none.
    setDefaultFields(Defaults::LocalDate, txtJour1, txtMois1, txtAnnee1);
}

void frmDateJour::compute()
{
    // The texts are passed by position, day, month, year, then the number of days, so the order
    // here must follow that of DateJourFields.
    const Ui::DateJourFields fields { txtJour1->text(), txtMois1->text(), txtAnnee1->text(),
        txtNbJour->text() };
    showOutcome(Ui::PressDateJour(fields), [&](const Ui::DateJourResult& result) {
        txtAnnee2->setText(result.txtAnnee2);
        txtMois2->setText(result.txtMois2);
        txtJour2->setText(result.txtJour2);
    });
}

} // namespace Ui
