// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingSurface.h"

#include <gtest/gtest.h>

namespace {
constexpr Proc::Rgb Black { 0, 0, 0 }, White { 255, 255, 255 }, Red { 255, 0, 0 };
} // namespace

// The shapes carry the fill settings in force when they were drawn, starting
// from those of a fresh window.
TEST(RecordingSurface, ShapesCarryTheFillSettingsInForce)
{
    RecordingSurface surface;
    Proc::DrawingSurface& target = surface;
    target.Circle(1.5f, 2.5f, 3.0, White);
    target.SetFillStyle(Proc::FillStyle::Solid);
    target.SetFillColour(Red);
    target.Ellipse(4, 5, 6.0, Black, 0.25f);
    target.SetLineStyle(Proc::LineStyle::Solid);
    target.FilledBox(7, 8, 9, 10, White);
    Proc::WindowSize& window = surface;
    window.SetOuterSizeTwips(9648, 4554);

    const std::vector<Recorded::Call> expected = {
        Recorded::Circle { 1.5f, 2.5f, 3.0, White, Proc::FillStyle::Transparent, Black },
        Recorded::FillStyle { Proc::FillStyle::Solid },
        Recorded::FillColour { Red },
        Recorded::Ellipse { 4, 5, 6.0, Black, 0.25f, Proc::FillStyle::Solid, Red },
        Recorded::LineStyle { Proc::LineStyle::Solid },
        Recorded::FilledBox { 7, 8, 9, 10, White },
        Recorded::OuterSizeTwips { 9648, 4554 },
    };
    EXPECT_EQ(surface.calls, expected);
}
