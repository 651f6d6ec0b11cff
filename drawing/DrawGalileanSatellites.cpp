// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawGalileanSatellites.h"

#include "Angles.h"
#include "CheckedInt.h"
#include "Data.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace Proc {

namespace {

// Pixels for one equatorial radius of Jupiter, across and down alike.
constexpr double PixelsPerJupiterRadius = 5.0;
// Disc radii, pixels.
constexpr double JupiterDiscRadius = 6.0;
constexpr double SatelliteDiscRadius = 2.0;
constexpr double EarthMarkerRadius = 4.0;
// A satellite's disc is centred this many pixels left of and above its point.
constexpr std::int16_t SatelliteDiscShift = 1;
// Pixels left beyond the farthest point on each axis; the Earth marker sits
// this far below the lowest point.
constexpr std::int16_t Margin = 20;

// The farthest a satellite can stand above or below Jupiter's centre, whole
// pixels: the largest distance the theory gives, seen straight behind or in
// front of the planet.
constexpr std::int16_t FarthestDepth = [] {
    const double pixels = PixelsPerJupiterRadius * LargestSatelliteRadius;
    const auto whole = static_cast<std::int16_t>(pixels);
    return static_cast<std::int16_t>(whole < pixels ? whole + 1 : whole);
}();
// Jupiter's centre on the chart, pixels from the top left corner: low enough
// that a satellite at its farthest behind the planet keeps the margin above
// it, its disc whole on the chart.
constexpr std::int16_t CentreX = 450;
constexpr std::int16_t CentreY = FarthestDepth + Margin;
static_assert(Margin >= SatelliteDiscShift + SatelliteDiscRadius, "a satellite's disc leaves the chart");
// Twips of the window's outer width and height per pixel of the chart.
constexpr std::int16_t WidthTwipsPerPixel = 16;
constexpr std::int16_t HeightTwipsPerPixel = 18;
// The outer height gives 18 twips a pixel where the client area takes 15,
// less the standard frame's 405 twips (title bar and bottom edge): the lowest
// Earth marker, with every satellite behind the planet, must still be whole
// above the bottom edge.
constexpr int TwipsPerPixel = 15;
constexpr int FrameHeightTwips = 405;
static_assert((CentreY + Margin) * HeightTwipsPerPixel - FrameHeightTwips
        >= (CentreY + Margin + EarthMarkerRadius + 1) * TwipsPerPixel,
    "the Earth marker is cut at the bottom of the window");
// ChartAngle is u less this, folded back into a positive angle below.
constexpr double ChartAngleOrigin = 270.0;
constexpr double FullTurn = 360.0;

constexpr Quantity Chart = Quantity::ChartCoordinate;

struct SatelliteState {
    const std::optional<double>& x; // apparent X along Jupiter's equator, radii
    const double& angle; // u, degrees
    const double& radius; // r, radii
};

} // namespace

void DrawGalileanSatellites(DrawingSurface& surface, WindowSize& window)
{
    surface.SetLineStyle(LineStyle::Solid);
    surface.SetFillStyle(FillStyle::Solid);
    std::int16_t largestX = CentreX;
    std::int16_t largestY = CentreY;

    const SatelliteState satellites[4] = {
        { Data.SatelliteX1, Data.SatelliteAngle1, Data.SatelliteRadius1 },
        { Data.SatelliteX2, Data.SatelliteAngle2, Data.SatelliteRadius2 },
        { Data.SatelliteX3, Data.SatelliteAngle3, Data.SatelliteRadius3 },
        { Data.SatelliteX4, Data.SatelliteAngle4, Data.SatelliteRadius4 },
    };
    for (int i = 0; i < 4; ++i) {
        // A coordinate never written reads as 0, as an empty value does in sums.
        const double apparentX = satellites[i].x.value_or(0.0);
        const double u = satellites[i].angle;
        const double r = satellites[i].radius;

        const double x = PixelsPerJupiterRadius * apparentX + CentreX;

        // 270 - u below 270 degrees and 630 - u from there on: either way the
        // sine is -cos u, so its size times r is the distance toward or away
        // from the Earth.
        Data.ChartAngle = u - ChartAngleOrigin;
        if (Data.ChartAngle < 0)
            Data.ChartAngle = std::abs(Data.ChartAngle);
        else
            Data.ChartAngle = FullTurn - Data.ChartAngle;
        Data.SatelliteChartY = RoundHalfEven<std::int16_t>(
            r * std::sin(DegToRad(Data.ChartAngle)) * PixelsPerJupiterRadius, Chart);
        const std::int16_t depth = Data.SatelliteChartY < 0
            ? CheckedSub<std::int16_t>(0, Data.SatelliteChartY, Chart)
            : Data.SatelliteChartY;

        // The Earth is toward the bottom: a satellite on the far side is drawn
        // above Jupiter's centre, one on the Earth's side below it.
        const bool farSide = OnFarSideOfJupiter(u);
        Data.SatelliteChartY
            = farSide ? CheckedSub(CentreY, depth, Chart) : CheckedAdd(CentreY, depth, Chart);

        if (x > largestX)
            largestX = RoundHalfEven<std::int16_t>(x, Chart);
        if (Data.SatelliteChartY > largestY)
            largestY = Data.SatelliteChartY;

        const Rgb colour = SatelliteColours[i];
        surface.SetFillColour(colour);
        surface.Circle(static_cast<float>(x - SatelliteDiscShift),
            static_cast<float>(CheckedSub(Data.SatelliteChartY, SatelliteDiscShift, Chart)),
            SatelliteDiscRadius, colour);
    }

    // The planet covers any satellite disc it overlaps.
    surface.SetFillColour(JupiterColour);
    surface.Circle(CentreX, CentreY, JupiterDiscRadius, JupiterColour);

    largestX = CheckedAdd(largestX, Margin, Chart);
    largestY = CheckedAdd(largestY, Margin, Chart);

    // The direction of the Earth, below everything else on the chart.
    surface.SetFillColour(EarthMarkerColour);
    surface.Circle(CentreX, largestY, EarthMarkerRadius, EarthMarkerColour);

    window.SetOuterSizeTwips(
        CheckedMul(largestX, WidthTwipsPerPixel, Chart), CheckedMul(largestY, HeightTwipsPerPixel, Chart));
}

} // namespace Proc
