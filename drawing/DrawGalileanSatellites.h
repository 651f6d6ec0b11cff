// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart of Jupiter's four great satellites, seen from above the planes of
// their orbits with the direction of the Earth toward the bottom.
#pragma once

#include "DrawingSurface.h"
#include "GalileanSatellites.h"
#include "WindowSize.h"

namespace Proc {

// The colour of each body on the chart, used as fill and as outline; the
// window's legend shows each name in the same colour.
inline constexpr Rgb SatelliteColours[4] = {
    { 255, 255, 255 }, // I, Io: white
    { 0, 255, 255 }, // II, Europa: cyan
    { 0, 255, 0 }, // III, Ganymede: green
    { 255, 255, 0 }, // IV, Callisto: yellow
};
inline constexpr Rgb JupiterColour { 255, 0, 0 };
inline constexpr Rgb EarthMarkerColour { 0, 0, 255 };

// Draws the satellites, Jupiter and the Earth marker on `surface` from the
// results of ComputeGalileanSatellites, which must have run first, then sets
// the outer size of `window` so that the chart fits. Jupiter sits at pixel
// (450, 153), one equatorial radius is 5 pixels; a satellite behind the planet
// (90 <= u <= 270 degrees) is drawn above it, one in front below it. Every
// satellite the theory can place has its disc whole on the chart, the
// farthest behind the planet 20 pixels below the top edge, and the window's
// client area holds the whole Earth marker. Nothing is cleared: the chart is
// laid over what the surface already shows.
//
// Reads SatelliteX1..4, SatelliteAngle1..4 and SatelliteRadius1..4; writes
// ChartAngle and SatelliteChartY as working storage (satellite IV's values
// remain). Raises OverflowError(ChartCoordinate) if a pixel or twip value
// leaves 16 bits, which the satellites' distances never make happen.
void DrawGalileanSatellites(DrawingSurface& surface, WindowSize& window);

} // namespace Proc
