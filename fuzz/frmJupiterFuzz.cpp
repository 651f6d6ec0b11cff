// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press of "Tracer" on "Satellites de Jupiter" with random field texts.
//
// What must hold: when the window's press model accepts the texts, the press
// shows the legend the model gives, hides the picture, and gives the window
// the size that the model's chart sets, with no warning; otherwise one
// warning names the field the model refuses (the year, for dates too far
// from 1900), and the legend, the picture, the chart and the size are as
// they were. After an accepted press the window's kept drawing is the
// model's charts replayed on an image of the target's own since the window
// was opened; a fresh window every FreshEvery inputs meets the picture of
// the first presses again.
#include "WindowFuzzSupport.h"

#include "DrawingWindow.h"
#include "ImageSurface.h"
#include "JupiterPress.h"
#include "Twips.h"

#include <QImage>
#include <QLabel>

#include <memory>

using namespace WindowFuzz;

namespace {

// The model's drawings since the window was opened.
std::unique_ptr<Ui::ImageSurface> shadow;

// Keeps only the outer size that the chart asks for.
class SizeOnly : public Proc::DrawingSurface, public Proc::WindowSize {
public:
    void FilledBox(int, int, int, int, Proc::Rgb) override { }
    void Circle(float, float, double, Proc::Rgb) override { }
    void Ellipse(float, float, double, Proc::Rgb, float) override { }
    void SetLineStyle(Proc::LineStyle) override { }
    void SetFillStyle(Proc::FillStyle) override { }
    void SetFillColour(Proc::Rgb) override { }
    void SetOuterSizeTwips(std::int16_t width, std::int16_t height) override
    {
        size = Ui::Twips::ClientSizeForOuter(width, height);
    }
    QSize size;
};

QString SizeText(const QSize& size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    bool opened = false;
    Ui::ToolWindow* window = FreshWindow("jupiter", "frmJupiter", &opened);
    FuzzedDataProvider input(data, size);
    UseLocale(input);
    const QStringList fields
        = FillFields(window, input, { "txtJour", "txtMois", "txtAnnee", "txtHeure", "txtMinute" });
    const std::initializer_list<const char*> legend
        = { "lblio", "lblEurope", "lblGanimede", "lblCalipso", "lblJupiter", "lblTerre" };
    auto* picture = window->findChild<QLabel*>(QStringLiteral("Picture1"));
    // The state a press may change: legend, picture, window size.
    auto state = [&] {
        return Texts(window, legend) << (picture->isHidden() ? QStringLiteral("hidden")
                                                             : QStringLiteral("shown"))
                                     << SizeText(window->size());
    };
    const QStringList before = state();

    const Expected expected
        = ExpectedOf(Ui::PressJupiter({ fields[0], fields[1], fields[2], fields[3], fields[4] }),
            [](const Ui::JupiterResult& r) {
                SizeOnly chart;
                Ui::DrawJupiter(chart, chart);
                return QStringList(r.legend.begin(), r.legend.end())
                    << QStringLiteral("hidden") << SizeText(chart.size);
            });
    // A refused press must leave the chart too: compare what the window shows.
    // The kept drawing (the focus frame of a field may move when a warning
    // is shown; what was drawn may not).
    const auto* drawingWindow = static_cast<const Ui::DrawingWindow*>(window);
    const QImage shownBefore = expected.refusedField ? drawingWindow->drawing().image() : QImage();

    Press(window);
    const QStringList warnings = TakeWarnings();
    Check(window, expected, warnings, fields, before, state());
    if (expected.refusedField && !SameDrawing(drawingWindow->drawing().image(), shownBefore))
        Fail("a refused press changed the chart", fields);
    // After an accepted press the window shows the model's drawing, replayed
    // on an image of the target's own since the window was opened.
    if (opened)
        shadow = std::make_unique<Ui::ImageSurface>(*window);
    if (!expected.refusedField) {
        (void)Ui::PressJupiter({ fields[0], fields[1], fields[2], fields[3], fields[4] });
        SizeOnly size;
        Ui::DrawJupiter(*shadow, size);
        if (!SameDrawing(drawingWindow->drawing().image(), shadow->image()))
            Fail("the window's drawing is not the model's", fields);
    }
    return 0;
}
