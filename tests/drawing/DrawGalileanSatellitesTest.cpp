// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawGalileanSatellites.h"
#include "RecordingSurface.h"

#include "Data.h"
#include "GalileanSatellites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Proc::Data;
using Proc::FillStyle;
using Proc::Rgb;

constexpr Rgb White { 255, 255, 255 }, Cyan { 0, 255, 255 }, Green { 0, 255, 0 }, Yellow { 255, 255, 0 },
    Red { 255, 0, 0 }, Blue { 0, 0, 255 };
constexpr Rgb DiscColours[4] = { White, Cyan, Green, Yellow };

// 16 December 1992, 0 h UT.
constexpr double December1992 = 2448972.5;

// Jupiter's centre on the chart: 153 pixels down, room above it for a
// satellite at its farthest behind the planet (133 pixels) and the margin.
constexpr int CentreX = 450, CentreY = 153;

struct Satellite {
    double x, u, r; // apparent X (radii), angle (degrees), distance (radii)
};

Satellite FromData(int i)
{
    const Satellite all[4] = {
        { Data.SatelliteX1.value(), Data.SatelliteAngle1, Data.SatelliteRadius1 },
        { Data.SatelliteX2.value(), Data.SatelliteAngle2, Data.SatelliteRadius2 },
        { Data.SatelliteX3.value(), Data.SatelliteAngle3, Data.SatelliteRadius3 },
        { Data.SatelliteX4.value(), Data.SatelliteAngle4, Data.SatelliteRadius4 },
    };
    return all[i];
}

void SetSatellites(const Satellite (&satellites)[4])
{
    Data.SatelliteX1 = satellites[0].x, Data.SatelliteAngle1 = satellites[0].u,
    Data.SatelliteRadius1 = satellites[0].r;
    Data.SatelliteX2 = satellites[1].x, Data.SatelliteAngle2 = satellites[1].u,
    Data.SatelliteRadius2 = satellites[1].r;
    Data.SatelliteX3 = satellites[2].x, Data.SatelliteAngle3 = satellites[2].u,
    Data.SatelliteRadius3 = satellites[2].r;
    Data.SatelliteX4 = satellites[3].x, Data.SatelliteAngle4 = satellites[3].u,
    Data.SatelliteRadius4 = satellites[3].r;
}

// A satellite's point on the chart worked out directly: 5 pixels a radius
// from Jupiter's centre at (450, 153), across by X and down (toward the
// Earth) by r cos u, to the nearest pixel.
struct Point {
    double x;
    int y;
};

Point ChartPoint(const Satellite& s)
{
    return { CentreX + 5 * s.x,
        CentreY + static_cast<int>(std::nearbyint(5 * s.r * std::cos(s.u * std::numbers::pi / 180))) };
}

// The whole drawing the chart must make of the satellites in Data: the four
// discs in order, Jupiter over them, the Earth marker 20 pixels below the
// lowest point, and the window 20 pixels beyond the farthest points, at 16
// twips a pixel across and 18 down.
std::vector<Recorded::Call> ExpectedChart()
{
    std::vector<Recorded::Call> calls
        = { Recorded::LineStyle { Proc::LineStyle::Solid }, Recorded::FillStyle { FillStyle::Solid } };
    double right = CentreX;
    int bottom = CentreY;
    for (int i = 0; i < 4; ++i) {
        const Point p = ChartPoint(FromData(i));
        calls.push_back(Recorded::FillColour { DiscColours[i] });
        calls.push_back(Recorded::Circle { static_cast<float>(p.x - 1), static_cast<float>(p.y - 1), 2.0,
            DiscColours[i], FillStyle::Solid, DiscColours[i] });
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    const int width = static_cast<int>(std::nearbyint(right)) + 20, height = bottom + 20;
    calls.push_back(Recorded::FillColour { Red });
    calls.push_back(Recorded::Circle { CentreX, CentreY, 6.0, Red, FillStyle::Solid, Red });
    calls.push_back(Recorded::FillColour { Blue });
    calls.push_back(
        Recorded::Circle { CentreX, static_cast<float>(height), 4.0, Blue, FillStyle::Solid, Blue });
    calls.push_back(Recorded::OuterSizeTwips {
        static_cast<std::int16_t>(width * 16), static_cast<std::int16_t>(height * 18) });
    return calls;
}

std::vector<Recorded::Circle> Circles(const RecordingSurface& surface)
{
    std::vector<Recorded::Circle> circles;
    for (const Recorded::Call& call : surface.calls)
        if (const auto* circle = std::get_if<Recorded::Circle>(&call))
            circles.push_back(*circle);
    return circles;
}

Recorded::OuterSizeTwips OuterSize(const RecordingSurface& surface)
{
    return std::get<Recorded::OuterSizeTwips>(surface.calls.back());
}

RecordingSurface Draw()
{
    RecordingSurface surface;
    Proc::DrawGalileanSatellites(surface, surface);
    return surface;
}

} // namespace

TEST(DrawGalileanSatellites, ChartOf16December1992)
{
    Proc::ComputeGalileanSatellites(December1992);
    const RecordingSurface surface = Draw();
    EXPECT_EQ(surface.calls, ExpectedChart());
    EXPECT_EQ(Data.SatelliteChartY, ChartPoint(FromData(3)).y); // satellite IV's, left behind

    // All four on the Earth's side, below Jupiter's centre; I to the left of
    // the planet, the others to its right.
    const std::vector<Recorded::Circle> discs = Circles(surface);
    ASSERT_EQ(discs.size(), 6u);
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(discs[i].cy + 1, CentreY) << "satellite " << i + 1;
    EXPECT_LT(discs[0].cx + 1, CentreX);
    for (int i = 1; i < 4; ++i)
        EXPECT_GT(discs[i].cx + 1, CentreX) << "satellite " << i + 1;
    // The window grows on both axes beyond its size at activation.
    EXPECT_GT(OuterSize(surface).width, 5450);
    EXPECT_GT(OuterSize(surface).height, 2445);

    // A modern ephemeris for the same instant (X positive toward celestial
    // east, the opposite of the chart's; Z positive toward the Earth).
    const double modernX[4] = { 3.4467, -7.4354, -1.1995, -7.0664 };
    const double modernZ[4] = { 4.814, 5.738, 14.923, 25.196 };
    // Measured: at most 0.39 pixel on this date (the vertical placement
    // rounded to the pixel), 1.06 pixels over 1990 to 2009.
    constexpr double TolerancePixels = 1.0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(discs[i].cx + 1, CentreX - 5 * modernX[i], TolerancePixels) << "satellite " << i + 1;
        EXPECT_NEAR(discs[i].cy + 1, CentreY + 5 * modernZ[i], TolerancePixels) << "satellite " << i + 1;
    }
}

// Every satellite the theory places has its disc whole on the chart, below
// its top edge: at the epoch IV is behind the planet more than 100 pixels
// above its centre (4 January 2027 at 0:32 UT too, Callisto 16 radii west),
// and a satellite at the largest distance the theory gives, straight behind
// the planet, is the farthest up any can be. Only the satellites in front
// lower the Earth marker.
TEST(DrawGalileanSatellites, TheFarthestSatelliteBehindThePlanetIsOnTheChart)
{
    const double january2027 = 2461409.5 + 32.0 / 1440;
    for (const double jd : { 2415020.0, january2027 }) {
        Proc::ComputeGalileanSatellites(jd);
        const RecordingSurface surface = Draw();
        EXPECT_EQ(surface.calls, ExpectedChart());
        const std::vector<Recorded::Circle> discs = Circles(surface);
        ASSERT_EQ(discs.size(), 6u);
        EXPECT_TRUE(Proc::OnFarSideOfJupiter(Data.SatelliteAngle4)) << jd;
        EXPECT_LT(discs[3].cy + 1, CentreY - 100) << jd;
        EXPECT_GE(discs[3].cy - discs[3].radius, 0) << jd;
        int lowest = CentreY;
        for (int i = 0; i < 4; ++i)
            if (!Proc::OnFarSideOfJupiter(FromData(i).u))
                lowest = std::max(lowest, ChartPoint(FromData(i)).y);
        EXPECT_EQ(discs[5].cy, lowest + 20) << jd;
    }
    SetSatellites({ { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 }, { 0, 180, Proc::LargestSatelliteRadius } });
    const std::vector<Recorded::Circle> discs = Circles(Draw());
    EXPECT_EQ(discs[3].cy - discs[3].radius, 20 - 1 - 2); // the margin, less the disc's shift and radius
}

// Which side of the planet a satellite at the edge of the far half is drawn
// on. The sine the chart takes at u = 90 or 270 is some 1e-10, not 0, so a
// satellite made very far away shows the side by a few pixels.
TEST(DrawGalileanSatellites, BothBoundsOfTheFarHalfCountAsBehind)
{
    constexpr double Far = 1e10; // radii
    struct Row {
        double u;
        bool behind;
    };
    const Row rows[] = { { 89.999999, false }, { 90, true }, { 270, true }, { 270.000001, false } };
    for (const Row& row : rows) {
        // Satellites I to III at Jupiter's centre, IV at the angle tried.
        SetSatellites({ { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 }, { 0, row.u, Far } });
        const RecordingSurface surface = Draw();
        const int y = Data.SatelliteChartY;
        EXPECT_NE(y, CentreY) << row.u;
        EXPECT_EQ(y < CentreY, row.behind) << row.u;
        // Only a satellite drawn in front lowers the Earth marker.
        EXPECT_EQ(Circles(surface)[5].cy, row.behind ? CentreY + 20 : y + 20) << row.u;
    }
}

TEST(DrawGalileanSatellites, WindowSizeFromTheFarthestPoints)
{
    struct Row {
        const char* what;
        Satellite satellites[4];
        int width, height; // twips
    };
    const Row rows[] = {
        // Behind: the marker stays 20 pixels below the centre, at y = 173.
        { "all behind", { { 3, 120, 5.9 }, { -9, 180, 9.4 }, { 14, 200, 15 }, { -20, 250, 26.4 } }, 540 * 16,
            173 * 18 },
        // To the left: the width never comes below 450 + 20 pixels.
        { "all to the left, behind",
            { { -5, 180, 5.9 }, { -9, 180, 9.4 }, { -15, 180, 15 }, { -26, 180, 26.4 } }, 7520, 173 * 18 },
        { "all to the left, in front", { { -5, 0, 5.9 }, { -9, 0, 9.4 }, { -15, 0, 15 }, { -26, 0, 26.4 } },
            7520, (153 + 132 + 20) * 18 },
        // The farthest point to the right, rounded half to even: 452.5 is 452.
        { "half a pixel", { { 0.5, 180, 1 }, { 0.1, 180, 1 }, { 0, 180, 1 }, { 0, 180, 1 } }, 472 * 16,
            173 * 18 },
    };
    for (const Row& row : rows) {
        SetSatellites(row.satellites);
        const RecordingSurface surface = Draw();
        EXPECT_EQ(surface.calls, ExpectedChart()) << row.what;
        EXPECT_EQ(OuterSize(surface),
            (Recorded::OuterSizeTwips {
                static_cast<std::int16_t>(row.width), static_cast<std::int16_t>(row.height) }))
            << row.what;
    }
}
