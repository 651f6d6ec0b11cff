// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageSurface.h"
#include "KeptPixel.h"
#include "TestCanvas.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr Proc::Rgb White { 255, 255, 255 }, Red { 255, 0, 0 }, Green { 0, 255, 0 }, Blue { 0, 0, 255 };

struct Span {
    int first, last;
    friend bool operator==(Span, Span) = default;
    friend std::ostream& operator<<(std::ostream& os, Span s) { return os << s.first << ".." << s.last; }
};

QColor Colour(Proc::Rgb c)
{
    return { c.r, c.g, c.b };
}

// Where `colour` runs along a row or a column of logical pixels, between 0 and 399.
std::optional<Span> RowSpan(const Ui::ImageSurface& s, int y, Proc::Rgb colour)
{
    std::optional<Span> span;
    for (int x = 0; x < 400; ++x)
        if (KeptPixel(s, x, y) == Colour(colour))
            span = Span { span ? span->first : x, x };
    return span;
}

std::optional<Span> ColumnSpan(const Ui::ImageSurface& s, int x, Proc::Rgb colour)
{
    std::optional<Span> span;
    for (int y = 0; y < 400; ++y)
        if (KeptPixel(s, x, y) == Colour(colour))
            span = Span { span ? span->first : y, y };
    return span;
}

// Every device pixel of a logical pixel has the colour of its top left one:
// straight edges fall on logical pixel bounds at any ratio.
bool LogicalPixelsAreWhole(const Ui::ImageSurface& s)
{
    const QImage& image = s.image();
    const int ratio = static_cast<int>(image.devicePixelRatio());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(x - x % ratio, y - y % ratio))
                return false;
    return true;
}

class ImageSurfaceTest : public testing::TestWithParam<qreal> {
protected:
    TestCanvas window;
    Ui::ImageSurface surface { window, GetParam() };
};

} // namespace

// The geometry holds to the logical pixel at every device pixel ratio; curves
// are drawn at the device resolution.
TEST_P(ImageSurfaceTest, FilledBoxIncludesBothCorners)
{
    surface.FilledBox(30, 20, 10, 5, Red); // corners in either order
    EXPECT_EQ(RowSpan(surface, 5, Red), (Span { 10, 30 }));
    EXPECT_EQ(RowSpan(surface, 20, Red), (Span { 10, 30 }));
    EXPECT_EQ(ColumnSpan(surface, 10, Red), (Span { 5, 20 }));
    EXPECT_FALSE(RowSpan(surface, 21, Red));
    EXPECT_EQ(KeptPixel(surface, 31, 10), QColor(Qt::transparent));
    EXPECT_TRUE(LogicalPixelsAreWhole(surface));
}

TEST_P(ImageSurfaceTest, SolidCircleIsFilledInsideItsOutline)
{
    surface.SetFillStyle(Proc::FillStyle::Solid);
    surface.SetFillColour(White);
    surface.Circle(300, 60, 40, Red);
    // A radius of 40 about pixel 300 spans 81 pixels, rim included.
    EXPECT_EQ(RowSpan(surface, 60, Red), (Span { 260, 340 }));
    EXPECT_EQ(RowSpan(surface, 60, White), (Span { 261, 339 }));
    EXPECT_EQ(ColumnSpan(surface, 300, Red), (Span { 20, 100 }));
    EXPECT_EQ(ColumnSpan(surface, 300, White), (Span { 21, 99 }));
    EXPECT_EQ(KeptPixel(surface, 300, 19), QColor(Qt::transparent));
}

TEST_P(ImageSurfaceTest, TransparentCircleLeavesItsInsideAlone)
{
    surface.FilledBox(250, 10, 350, 110, Blue);
    surface.SetFillColour(White); // not used: the fill style stays transparent
    surface.Circle(300, 60, 40, Red);
    EXPECT_EQ(KeptPixel(surface, 300, 60), Colour(Blue));
    EXPECT_EQ(KeptPixel(surface, 261, 60), Colour(Blue));
    EXPECT_EQ(KeptPixel(surface, 260, 60), Colour(Red));
    EXPECT_EQ(KeptPixel(surface, 340, 60), Colour(Red));
    EXPECT_EQ(KeptPixel(surface, 259, 60), Colour(Blue));
}

TEST_P(ImageSurfaceTest, EllipseTakesTheRadiusAsItsLongerSemiAxis)
{
    surface.SetFillStyle(Proc::FillStyle::Solid);
    surface.SetFillColour(White);
    // Taller than wide: vertical semi-axis 40, horizontal 40 / 2.
    surface.Ellipse(100, 60, 40, Red, 2.0f);
    EXPECT_EQ(RowSpan(surface, 60, Red), (Span { 80, 120 }));
    EXPECT_EQ(ColumnSpan(surface, 100, Red), (Span { 20, 100 }));
    EXPECT_EQ(KeptPixel(surface, 100, 60), Colour(White));
    // Wider than tall: horizontal semi-axis 40, vertical 40 x 0.5.
    surface.Ellipse(300, 60, 40, Blue, 0.5f);
    EXPECT_EQ(RowSpan(surface, 60, Blue), (Span { 260, 340 }));
    EXPECT_EQ(ColumnSpan(surface, 300, Blue), (Span { 40, 80 }));
    // Very tall: a line one pixel wide through the centre.
    surface.Ellipse(200, 60, 40, Green, 50000.0f);
    EXPECT_EQ(RowSpan(surface, 60, Green), (Span { 200, 200 }));
    EXPECT_EQ(RowSpan(surface, 30, Green), (Span { 200, 200 }));
}

INSTANTIATE_TEST_SUITE_P(DevicePixelRatios, ImageSurfaceTest, testing::Values(1.0, 2.0));

// The window shows the kept drawing behind its controls, also what was drawn
// beyond its client area once it is enlarged.
TEST(ImageSurface, WindowShowsTheDrawingKeptBeyondItsClientArea)
{
    TestCanvas window;
    window.resizeToOuterTwips(4080, 2445);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.draw([](Proc::DrawingSurface& surface) {
        surface.FilledBox(0, 0, 600, 250, Red);
        surface.FilledBox(600, 250, 603, 253, Blue);
    });
    const QImage before = window.grab().toImage();
    EXPECT_EQ(before.size(), QSize(264, 136));
    EXPECT_EQ(before.pixelColor(0, 0), Colour(Red));
    EXPECT_EQ(before.pixelColor(263, 135), Colour(Red));
    // The button stands over the drawing.
    EXPECT_NE(before.pixelColor(30, 110), Colour(Red));

    window.SetOuterSizeTwips(603 * 16, 253 * 18);
    EXPECT_EQ(window.size(), QSize(635, 277));
    const QImage after = window.grab().toImage();
    EXPECT_EQ(after.pixelColor(600, 250), Colour(Blue));
    EXPECT_EQ(after.pixelColor(603, 253), Colour(Blue));
    EXPECT_EQ(after.pixelColor(604, 253), QColor(0, 0, 0)); // the window's own background
    EXPECT_EQ(after.pixelColor(599, 249), Colour(Red));
}
