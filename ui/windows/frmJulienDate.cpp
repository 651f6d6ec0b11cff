// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmJulienDate.h"

#include "JulienDatePress.h"

namespace Ui {

namespace {

const ToolWindow::Kind WindowKind { "frmJulienDate", "Conversion : Jour Julien en Date", 4080, 2445, 3960,
    2040 };

// Caption and fields share this place so that they stay on one row. The caption is only 495 wide,
// ending at 360 + 495 = 855, which leaves room for the weekday from 960 to 1935, before the fields
// start at 2040.
constexpr RowPlace DatePlace { 360, 495, 2040, 720 };

// The weekday stands between the caption and the date.
constexpr auto Layout
    = Table(std::to_array<ControlSpec>({
                { "Label6", ControlKind::Label, "Jour Julien :", 360, 240, 1215, 255 },
                { "txtJulien", ControlKind::Field, "", 2040, 240, 1575, 285, "Jour Julien" },
            }),
        DateCaption(DatePlace),
        std::to_array<ControlSpec>({
            { "lblJourSem", ControlKind::RightLabel, "", 960, 720, 975, 255 },
        }),
        DateFields(DatePlace), TimeRow({ 360, 1215, 2040, 1080 }),
        std::to_array<ControlSpec>({
            { "cmdOk", ControlKind::Button, "Convertir", 360, 1560, 975, 255 },
            { "cmdQuit", ControlKind::Button, "Quitter", 2640, 1560, 975, 255 },
        }));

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
    // The weekday is a label, not an entry field, so it is in neither list and compute() alone
    // sets its text. No default is given for the Julian Day.
    setFields({ txtJulien }, { txtJour, txtMois, txtAnnee, txtHeure, txtMinute });
}

void frmJulienDate::compute()
{
    // The typed number is read with the same default locale that frmDateJulien uses to write one,
    // so both windows follow one number format. Julian Days begin at noon: 2451545 stands for
    // 1/1/2000 at 12 h, a Saturday.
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
