// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Moon drawn through a scaled surface is the phase window's drawing,
// operation for operation, at another size and place.
#include "ScaledSurface.h"
#include "DrawMoonPhase.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <variant>
#include <vector>

using namespace Proc;

namespace {

// One painted shape, in target coordinates.
struct Painted {
    bool ellipse; // else a filled rectangle
    double a, b, c, d; // left, top, right, bottom; or cx, cy, rx, ry
    double lineWidth;
    Rgb colour; // fill of a rectangle, outline of an ellipse
    bool filled;
    Rgb fill;
};

std::ostream& operator<<(std::ostream& os, const Painted& p)
{
    os.precision(17);
    return os << (p.ellipse ? "ellipse(" : "rectangle(") << p.a << ", " << p.b << ", " << p.c << ", " << p.d
              << ", line " << p.lineWidth << ", " << p.colour << (p.filled ? ", filled " : ", hollow ")
              << p.fill << ")";
}

class RecordingCanvas : public ScaledCanvas {
public:
    void FillRectangle(double left, double top, double right, double bottom, Rgb colour) override
    {
        shapes.push_back({ false, left, top, right, bottom, 0.0, colour, true, colour });
    }
    void DrawEllipse(double cx, double cy, double rx, double ry, double lineWidth, Rgb outline, bool filled,
        Rgb fill) override
    {
        shapes.push_back({ true, cx, cy, rx, ry, lineWidth, outline, filled, filled ? fill : Rgb {} });
    }
    std::vector<Painted> shapes;
};

// What the window's operations become at `scaling`: a box covers its corner
// pixels, a circle is centred on the middle of its pixel, a line is a pixel
// wide; the aspect gives the semi-axes as the window's surface reads it.
std::vector<Painted> Scaled(const std::vector<Recorded::Call>& calls, const Scaling& s)
{
    std::vector<Painted> shapes;
    for (const Recorded::Call& call : calls) {
        if (const auto* box = std::get_if<Recorded::FilledBox>(&call)) {
            shapes.push_back({ false, s.targetLeft + (box->x1 - s.sourceLeft) * s.scale,
                s.targetTop + (box->y1 - s.sourceTop) * s.scale,
                s.targetLeft + (box->x2 + 1 - s.sourceLeft) * s.scale,
                s.targetTop + (box->y2 + 1 - s.sourceTop) * s.scale, 0.0, box->colour, true, box->colour });
        } else if (const auto* circle = std::get_if<Recorded::Circle>(&call)) {
            const bool filled = circle->fillStyle == FillStyle::Solid;
            shapes.push_back({ true, s.targetLeft + (circle->cx + 0.5 - s.sourceLeft) * s.scale,
                s.targetTop + (circle->cy + 0.5 - s.sourceTop) * s.scale, circle->radius * s.scale,
                circle->radius * s.scale, s.scale, circle->outline, filled,
                filled ? circle->fillColour : Rgb {} });
        } else if (const auto* e = std::get_if<Recorded::Ellipse>(&call)) {
            const bool filled = e->fillStyle == FillStyle::Solid;
            const double rx = e->aspect > 1 ? e->radius / e->aspect : e->radius;
            const double ry = e->aspect > 1 ? e->radius : e->radius * e->aspect;
            shapes.push_back({ true, s.targetLeft + (e->cx + 0.5 - s.sourceLeft) * s.scale,
                s.targetTop + (e->cy + 0.5 - s.sourceTop) * s.scale, rx * s.scale, ry * s.scale, s.scale,
                e->outline, filled, filled ? e->fillColour : Rgb {} });
        }
    }
    return shapes;
}

void ExpectSameShapes(const std::vector<Painted>& actual, const std::vector<Painted>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const Painted &a = actual[i], &e = expected[i];
        const bool same = a.ellipse == e.ellipse && a.colour == e.colour && a.filled == e.filled
            && a.fill == e.fill && std::abs(a.a - e.a) < 1e-9 && std::abs(a.b - e.b) < 1e-9
            && std::abs(a.c - e.c) < 1e-9 && std::abs(a.d - e.d) < 1e-9
            && std::abs(a.lineWidth - e.lineWidth) < 1e-12;
        EXPECT_TRUE(same) << "shape " << i << ": " << a << "\nexpected " << e;
    }
}

} // namespace

TEST(ScaledSurface, DrawsThePhaseWindowsOperationsScaledIntoTheCell)
{
    // Fractions of every branch of the drawing (gibbous, half, the band a
    // hair above half, crescent, full, new), on both sides, into a cell of
    // 34 pixels at (12.5, 40) and at twice the window's size.
    const double fractions[] = { 1.0, 0.75, 0.5, 0.500004, 0.25, 0.0 };
    const Scaling scalings[] = { { 250, 10, 12.5, 40, 34.0 / 101 }, { 250, 10, 0, 0, 2.0 } };
    for (const Scaling& scaling : scalings)
        for (double k : fractions)
            for (std::int16_t side : { 0, 1 }) {
                SCOPED_TRACE(
                    testing::Message() << "k " << k << ", side " << side << ", scale " << scaling.scale);
                RecordingSurface window;
                double windowFraction = k;
                DrawMoonPhase(window, windowFraction, side);

                RecordingCanvas canvas;
                ScaledSurface cell(canvas, scaling);
                double cellFraction = k;
                DrawMoonPhase(cell, cellFraction, side);

                EXPECT_EQ(cellFraction, windowFraction);
                ExpectSameShapes(canvas.shapes, Scaled(window.calls, scaling));
            }
}
