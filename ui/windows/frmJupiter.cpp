// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmJupiter.h"

#include "JupiterPress.h"

namespace Ui {

namespace {

const ToolWindow::Kind WindowKind { "frmJupiter", "Satellites de Jupiter", 5450, 2445, 5715, 2070 };

const ControlSpec Layout[] = {
    { "Label1", ControlKind::Label, "Date :", 720, 240, 615, 255 },
    { "txtJour", ControlKind::Field, "", 1440, 240, 375, 285, "Jour" },
    { "Label2", ControlKind::Label, "/", 1800, 255, 135, 255 },
    { "txtMois", ControlKind::Field, "", 1920, 240, 375, 285, "Mois" },
    { "Label3", ControlKind::Label, "/", 2280, 240, 135, 255 },
    { "txtAnnee", ControlKind::Field, "", 2400, 240, 615, 285, "Année" },
    { "Label4", ControlKind::Label, "Heures (TU) :", 720, 600, 975, 255 },
    { "txtHeure", ControlKind::Field, "", 2160, 600, 375, 285, "Heures" },
    { "Label5", ControlKind::Label, ":", 2565, 600, 135, 255 },
    { "txtMinute", ControlKind::Field, "", 2640, 600, 375, 285, "Minutes" },
    { "lblio", ControlKind::Label, "", 360, 960, 1095, 255 },
    { "lblEurope", ControlKind::Label, "", 1440, 960, 1095, 255 },
    { "lblJupiter", ControlKind::Label, "", 2880, 960, 1095, 255 },
    { "lblGanimede", ControlKind::Label, "", 360, 1200, 1095, 255 },
    { "lblCalipso", ControlKind::Label, "", 1440, 1200, 1095, 255 },
    { "lblTerre", ControlKind::Label, "", 2880, 1200, 1095, 255 },
    { "cmdOk", ControlKind::Button, "Tracer", 360, 1560, 975, 255 },
    { "cmdQuit", ControlKind::Button, "Quitter", 2640, 1560, 975, 255 },
    { "Picture1", ControlKind::Picture, ":/pictures/jupiter.png", 3960, 0, 1455, 1935,
        "Image de Jupiter et de ses satellites" },
};

} // namespace

frmJupiter::frmJupiter(QWidget* parent)
    : DrawingWindow(WindowKind, Layout, parent)
    , txtJour(control<QLineEdit>("txtJour"))
    , txtMois(control<QLineEdit>("txtMois"))
    , txtAnnee(control<QLineEdit>("txtAnnee"))
    , txtHeure(control<QLineEdit>("txtHeure"))
    , txtMinute(control<QLineEdit>("txtMinute"))
    , Picture1(control<QLabel>("Picture1"))
    , picDessin(new Ui::DrawingPlace(this, QStringLiteral("Carte des satellites"), Picture1->geometry()))
{
    setFields({ txtJour, txtMois, txtAnnee, txtHeure, txtMinute }, {});
    setDefaultFields(Defaults::DateAndTime, txtJour, txtMois, txtAnnee, txtHeure, txtMinute);
    for (const Ui::LegendEntry& entry : Ui::JupiterLegend) {
        auto* label = control<QLabel>(entry.label);
        Ui::SetTextColour(label, QColor(entry.colour.r, entry.colour.g, entry.colour.b));
        label->setFont(Ui::FittingFont(QString::fromUtf8(entry.text), ControlKind::Label, label->width()));
    }
}

void frmJupiter::compute()
{
    // The model runs every step that can fail before anything is shown, so
    // that a refused press leaves the picture, the legend, the chart and the
    // size as they were.
    showOutcome(Ui::PressJupiter(dateTimeTexts()), [&](const Ui::JupiterResult& result) {
        Picture1->hide();
        for (std::size_t i = 0; i < result.legend.size(); ++i)
            control<QLabel>(Ui::JupiterLegend[i].label)->setText(result.legend[i]);
        // The chart lays itself over the earlier ones and sizes the window.
        picDessin->describe(result.description,
            draw([this](Proc::DrawingSurface& canvas) { Ui::DrawJupiter(canvas, *this); }));
    });
}

} // namespace Ui
