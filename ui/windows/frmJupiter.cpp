// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmJupiter.h"

#include "JupiterPress.h"

namespace Ui {

namespace {

const ToolWindow::Kind WindowKind { "frmJupiter", "Satellites de Jupiter", 5450, 2445, 5715, 2070 };

constexpr auto Layout
    = Table(DateRow({ 720, 615, 1440, 240 }), TimeRow({ 720, 975, 2160, 600 }), LegendRows<6>(),
        std::to_array<ControlSpec>({
            { "cmdOk", ControlKind::Button, "Tracer", 360, 1560, 975, 255 },
            { "cmdQuit", ControlKind::Button, "Quitter", 2640, 1560, 975, 255 },
            { "Picture1", ControlKind::Picture, ":/pictures/jupiter.png", 3960, 0, 1455, 1935,
                "Image de Jupiter et de ses satellites" },
        }));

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
    SetUpJupiterLegend(this, std::size(JupiterLegend), false);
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
