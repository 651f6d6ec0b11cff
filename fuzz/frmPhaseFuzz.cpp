// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press of "Tracer" on "Phase de la Lune" with random field texts.
//
// What must hold: the press writes the lines of the next full and new moon
// exactly as the window's press model gives them for the same texts, and
// hides the photograph, with no warning; or, when the model refuses a field,
// one warning names that field and the lines, the photograph and the drawing
// are as they were. After an accepted press the window's kept drawing is the
// model's drawing replayed on an image of the target's own. A fresh window
// every FreshEvery inputs meets the photograph of the first presses again.
#include "WindowFuzzSupport.h"

#include "DrawingWindow.h"
#include "ImageSurface.h"
#include "PhasePress.h"

#include <QImage>
#include <QLabel>

#include <memory>

using namespace WindowFuzz;

namespace {
// The model's drawings since the window was opened.
std::unique_ptr<Ui::ImageSurface> shadow;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    bool opened = false;
    Ui::ToolWindow* window = FreshWindow("phase", "frmPhase", &opened);
    FuzzedDataProvider input(data, size);
    UseLocale(input);
    const QStringList fields
        = FillFields(window, input, { "txtJour", "txtMois", "txtAnnee", "txtHeure", "txtMinute" });
    auto* picture = window->findChild<QLabel*>(QStringLiteral("Picture1"));
    auto state = [&] {
        return Texts(window, { "lblPLune", "lblNLune" })
            << (picture->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"));
    };
    const QStringList before = state();

    const Expected expected
        = ExpectedOf(Ui::PressPhase({ fields[0], fields[1], fields[2], fields[3], fields[4] }),
            [](const Ui::PhaseLines& lines) {
                return QStringList { lines.lblPLune, lines.lblNLune, QStringLiteral("hidden") };
            });
    // The kept drawing (the focus frame of a field may move when a warning
    // is shown; what was drawn may not).
    const auto* drawingWindow = static_cast<const Ui::DrawingWindow*>(window);
    const QImage shownBefore = expected.refusedField ? drawingWindow->drawing().image() : QImage();

    Press(window);
    const QStringList warnings = TakeWarnings();
    Check(window, expected, warnings, fields, before, state());
    if (expected.refusedField && !SameDrawing(drawingWindow->drawing().image(), shownBefore))
        Fail("a refused press changed the drawing", fields);
    // After an accepted press the window shows the model's drawing, replayed
    // on an image of the target's own since the window was opened.
    if (opened)
        shadow = std::make_unique<Ui::ImageSurface>(*window);
    if (!expected.refusedField) {
        (void)Ui::PressPhase({ fields[0], fields[1], fields[2], fields[3], fields[4] });
        Ui::DrawPhase(*shadow);
        if (!SameDrawing(drawingWindow->drawing().image(), shadow->image()))
            Fail("the window's drawing is not the model's", fields);
    }
    return 0;
}
