// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmPhase.h"

#include "PhasePress.h"

namespace Ui {

namespace {

const ToolWindow::Kind WindowKind { "frmPhase", "Phase de la Lune", 5415, 2445, 5295, 2040 };

constexpr auto Layout = Table(DateRow({ 720, 615, 1440, 240 }), TimeRow({ 720, 975, 2160, 600 }),
    std::to_array<ControlSpec>({
        { "Picture1", ControlKind::Picture, ":/pictures/moon.png", 3720, 240, 1335, 1335,
            "Photographie de la pleine Lune" },
        { "lblPLune", ControlKind::CentredLabel, "", 120, 960, 3735, 255 },
        // 255 twips high this label would reach 15 twips under the buttons: each
        // new line would then repaint the top row of "Tracer" just after the press
        // has drawn the button, which makes the toolkit wait for the display to
        // finish that drawing first. Its text is top-aligned: ending at the
        // buttons' top edge changes nothing that shows.
        { "lblNLune", ControlKind::CentredLabel, "", 120, 1320, 3735, 240 },
        { "cmdOk", ControlKind::Button, "Tracer", 360, 1560, 975, 255 },
        { "cmdQuit", ControlKind::Button, "Quitter", 2640, 1560, 975, 255 },
    }));

} // namespace

frmPhase::frmPhase(QWidget* parent)
    : DrawingWindow(WindowKind, Layout, parent)
    , txtJour(control<QLineEdit>("txtJour"))
    , txtMois(control<QLineEdit>("txtMois"))
    , txtAnnee(control<QLineEdit>("txtAnnee"))
    , txtHeure(control<QLineEdit>("txtHeure"))
    , txtMinute(control<QLineEdit>("txtMinute"))
    , Picture1(control<QLabel>("Picture1"))
    , lblPLune(control<QLabel>("lblPLune"))
    , lblNLune(control<QLabel>("lblNLune"))
    , picDessin(new Ui::DrawingPlace(this, QStringLiteral("Dessin de la phase"), Picture1->geometry()))
{
    setFields({ txtJour, txtMois, txtAnnee, txtHeure, txtMinute }, {});
    setDefaultFields(Defaults::DateAndTime, txtJour, txtMois, txtAnnee, txtHeure, txtMinute);
    // The result labels reach into the photograph's left edge: it goes on top.
    Picture1->raise();
}

void frmPhase::compute()
{
    // The model runs every step that can fail before anything is shown, so
    // that a refused press leaves the photograph, the lines and the drawing.
    showOutcome(Ui::PressPhase(dateTimeTexts()), [&](const Ui::PhaseLines& lines) {
        // The drawing takes the photograph's place.
        Picture1->hide();
        lblNLune->setText(lines.lblNLune);
        lblPLune->setText(lines.lblPLune);
        picDessin->describe(lines.description, draw(Ui::DrawPhase));
    });
}

void frmPhase::clearResults()
{
    DrawingWindow::clearResults();
    lblNLune->clear();
    lblPLune->clear();
    clearDrawing();
    picDessin->clear();
    Picture1->show();
}

} // namespace Ui
