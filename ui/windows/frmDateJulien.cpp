// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmDateJulien.h"

#include "DateJulienPress.h"

namespace Ui {

namespace {

const ToolWindow::Kind WindowKind { "frmDateJulien", "Conversion : Date en Jour Julien", 4080, 2445, 3960,
    2040 };

// DateRow and TimeRow supply the five entry fields, which is why the constructor can look up names
// that are not spelled out here. Both rows share the left positions 360 and 2040 and differ only
// in their top, 240 and 600.
constexpr auto Layout = Table(DateRow({ 360, 1215, 2040, 240 }), TimeRow({ 360, 1215, 2040, 600 }),
    std::to_array<ControlSpec>({
        { "Label6", ControlKind::Label, "Jour Julien :", 360, 1080, 1215, 255 },
        { "txtJulien", ControlKind::Field, "", 2040, 1080, 1575, 285, "Jour Julien" },
        { "cmdOk", ControlKind::Button, "Convertir", 360, 1560, 975, 255 },
        { "cmdQuit", ControlKind::Button, "Quitter", 2640, 1560, 975, 255 },
    }));

} // namespace

frmDateJulien::frmDateJulien(QWidget* parent)
    : ToolWindow(WindowKind, Layout, parent)
    , txtJour(control<QLineEdit>("txtJour"))
    , txtMois(control<QLineEdit>("txtMois"))
    , txtAnnee(control<QLineEdit>("txtAnnee"))
    , txtHeure(control<QLineEdit>("txtHeure"))
    , txtMinute(control<QLineEdit>("txtMinute"))
    , txtJulien(control<QLineEdit>("txtJulien"))
{
    setFields({ txtJour, txtMois, txtAnnee, txtHeure, txtMinute }, { txtJulien });
    // The time is filled in along with the date, in the same order as the entry fields above; the
    // Julian Day stays a result only.
    setDefaultFields(Defaults::DateAndTime, txtJour, txtMois, txtAnnee, txtHeure, txtMinute);
}

void frmDateJulien::compute()
{
    // The locale is taken afresh at each press and sets how the number is written: 0 h on 1/1/2000
    // is Julian Day 2451544.5, with a decimal comma in a French locale.
    showOutcome(Ui::PressDateJulien(dateTimeTexts(), QLocale()),
        [&](const Ui::DateJulienResult& result) { txtJulien->setText(result.txtJulien); });
}

} // namespace Ui
