// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawMoonPhase.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr Proc::Rgb Black { 0, 0, 0 }, White { 255, 255, 255 };
constexpr auto Solid = Proc::FillStyle::Solid;
constexpr auto Transparent = Proc::FillStyle::Transparent;

enum class DarkHalf { Left, Right };

// The whole drawing: the square erased, a white disc, one half dark, the rim
// white, the terminator, the rim black.
std::vector<Recorded::Call> Picture(DarkHalf dark, Proc::Rgb terminator, float aspect)
{
    using namespace Recorded;
    const int left = dark == DarkHalf::Left ? 250 : 300;
    const int right = dark == DarkHalf::Left ? 300 : 350;
    return {
        FilledBox { 250, 10, 350, 110, Black },
        LineStyle { Proc::LineStyle::Solid },
        FillStyle { Solid },
        FillColour { White },
        Circle { 300, 60, 40, White, Solid, White },
        FilledBox { left, 10, right, 110, Black },
        FillStyle { Transparent },
        Circle { 300, 60, 40, White, Transparent, White },
        LineStyle { Proc::LineStyle::Solid },
        FillStyle { Solid },
        FillColour { terminator },
        Ellipse { 300, 60, 40, terminator, aspect, Solid, terminator },
        FillStyle { Transparent },
        Circle { 300, 60, 40, Black, Transparent, terminator },
    };
}

std::vector<Recorded::Call> Draw(double& fraction, std::int16_t sideFlag)
{
    RecordingSurface surface;
    Proc::DrawMoonPhase(surface, fraction, sideFlag);
    return surface.calls;
}

// The terminator's shorter semi-axis, pixels.
double ShorterSemiAxis(float aspect)
{
    return aspect > 1 ? 40 / static_cast<double>(aspect) : 40 * static_cast<double>(aspect);
}

} // namespace

// The five characteristic pictures, from full to new moon.
TEST(DrawMoonPhase, DrawsThePicturesFromFullToNewMoon)
{
    struct Row {
        double k;
        std::int16_t flag;
        double d;
        DarkHalf dark;
        Proc::Rgb terminator;
        float aspect;
        double shorterMin, shorterMax; // the terminator's shorter semi-axis, pixels
    };
    const Row rows[] = {
        // Whole disc lit: a white ellipse just narrower than the disc.
        { 1, 1, 0, DarkHalf::Right, White, float(0.5 / 0.49999), 39.99, 40 },
        { 1, 0, 0, DarkHalf::Left, White, float(0.5 / 0.49999), 39.99, 40 },
        // Right half lit and a lit bulge 20 pixels into the left half.
        { 0.75, 0, 0.25, DarkHalf::Left, White, float(0.5 / (0.49999 - 0.25)), 19.99, 20 },
        // Left half lit, the terminator a line through the poles.
        { 0.5, 1, 0.5, DarkHalf::Right, Black, float(0.5 / (0.5 - 0.49999)), 0, 0.001 },
        // A lit crescent on the right, 20 pixels wide on the centre line.
        { 0.25, 0, 0.75, DarkHalf::Left, Black, float(0.5 / (0.75 - 0.49999)), 20, 20.01 },
        // Whole disc dark: the black ellipse covers it, a hair short vertically.
        { 0, 0, 1, DarkHalf::Left, Black, float(0.5 / (1 - 0.49999)), 39.99, 40 },
        { 0, 1, 1, DarkHalf::Right, Black, float(0.5 / (1 - 0.49999)), 39.99, 40 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "k " << row.k << ", flag " << row.flag);
        double fraction = row.k;
        EXPECT_EQ(Draw(fraction, row.flag), Picture(row.dark, row.terminator, row.aspect));
        EXPECT_EQ(fraction, row.d);
        EXPECT_GT(ShorterSemiAxis(row.aspect), row.shorterMin);
        EXPECT_LT(ShorterSemiAxis(row.aspect), row.shorterMax);
    }
}

TEST(DrawMoonPhase, OnlyFlagOneLightsTheLeftHalf)
{
    for (std::int16_t flag : { 0, 2, -1, 32767, -32768 }) {
        double fraction = 0.5;
        EXPECT_EQ(Draw(fraction, flag), Picture(DarkHalf::Left, Black, float(0.5 / (0.5 - 0.49999))))
            << "flag " << flag;
    }
    double fraction = 0.5;
    EXPECT_EQ(Draw(fraction, 1), Picture(DarkHalf::Right, Black, float(0.5 / (0.5 - 0.49999))));
}

// A Moon a hair more than half lit, dark fraction from 0.49999 up to 0.5, is
// drawn as half lit instead of with a zero or negative aspect.
TEST(DrawMoonPhase, AHairMoreThanHalfLitIsDrawnHalfLit)
{
    const float halfLit = float(0.5 / (0.5 - 0.49999));
    for (double k : { 0.50001, 0.500005, std::nextafter(0.5, 1.0) }) {
        double fraction = k;
        const std::vector<Recorded::Call> calls = Draw(fraction, 1);
        ASSERT_GE(fraction, 0.49999);
        ASSERT_LT(fraction, 0.5);
        EXPECT_EQ(fraction, 1 - k);
        EXPECT_EQ(calls, Picture(DarkHalf::Right, Black, halfLit)) << "k " << k;
    }
    // Just below the band the white ellipse is finite and positive, a hair wide.
    const double k = std::nextafter(0.50001, 1.0);
    double fraction = k;
    const std::vector<Recorded::Call> calls = Draw(fraction, 1);
    ASSERT_LT(fraction, 0.49999);
    const auto& terminator = std::get<Recorded::Ellipse>(calls.at(11));
    EXPECT_EQ(terminator.outline, White);
    EXPECT_TRUE(std::isfinite(terminator.aspect));
    EXPECT_GT(ShorterSemiAxis(terminator.aspect), 0);
    EXPECT_LT(ShorterSemiAxis(terminator.aspect), 0.001);
}
