// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShapeCoverage.h"
#include "PainterCanvas.h"
#include "RecordedDrawing.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr QSize Size(64, 48);
constexpr Proc::Rgb White { 255, 255, 255 }, Black { 0, 0, 0 }, Grey { 1, 1, 1 }, Red { 200, 10, 20 };

// Every pixel different from its neighbours, and among them the colours
// that a shape's coverage is found with (white, black, the darkest grey):
// pixels a shape does not cover must stay as they were.
QImage Ground()
{
    QImage image(Size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int v = (x * 37 + y * 91) % 256;
            image.setPixel(x, y,
                (x + y) % 7 == 0       ? qRgb(255, 255, 255)
                    : (x + y) % 7 == 1 ? qRgb(1, 1, 1)
                    : (x + y) % 7 == 2 ? qRgb(0, 0, 0)
                                       : qRgb(v, 255 - v, v / 2));
        }
    return image;
}

// The shape as recorded from a canvas call.
Ui::RecordedShape Recorded(void (*draw)(Proc::ScaledCanvas&))
{
    Ui::RecordingCanvas recording;
    draw(recording);
    EXPECT_EQ(recording.drawing().size(), 1u);
    return recording.drawing().front();
}

TEST(ShapeCoverage, PaintsWhatTracingTheShapePaints)
{
    const Ui::RecordedShape shapes[] = {
        // A disc with its rim, in the colours the coverage is found with.
        Recorded([](Proc::ScaledCanvas& c) { c.DrawEllipse(30.5, 24.5, 20, 20, 2, White, true, Grey); }),
        Recorded([](Proc::ScaledCanvas& c) { c.DrawEllipse(30.5, 24.5, 20, 20, 2, Grey, true, White); }),
        // A rim alone, off the pixel grid; a tall thin ellipse with its
        // inside; a line wider than the ellipse; one partly off the image.
        Recorded(
            [](Proc::ScaledCanvas& c) { c.DrawEllipse(31.3, 22.7, 17.2, 17.2, 1.35, Black, false, Red); }),
        Recorded([](Proc::ScaledCanvas& c) { c.DrawEllipse(32, 24, 3.1, 21, 1.3, Red, true, Black); }),
        Recorded([](Proc::ScaledCanvas& c) { c.DrawEllipse(20, 20, 0.4, 0.4, 3, Red, false, Red); }),
        Recorded([](Proc::ScaledCanvas& c) { c.DrawEllipse(60, 4, 15, 10, 2, White, true, Red); }),
        // A rectangle, off the grid and over the edge.
        Recorded([](Proc::ScaledCanvas& c) { c.FillRectangle(10.4, -3, 70, 20.6, Red); }),
    };
    for (std::size_t i = 0; i < std::size(shapes); ++i) {
        SCOPED_TRACE(i);
        QImage traced = Ground();
        QPainter painter(&traced);
        Ui::PainterCanvas canvas(painter);
        Ui::Replay(shapes[i], canvas);
        painter.end();
        QImage covered = Ground();
        Ui::PaintCoverage(covered, shapes[i], Ui::CoverageOf(shapes[i], Size));
        EXPECT_TRUE(covered == traced);
        EXPECT_FALSE(covered == Ground());
    }
}

} // namespace
