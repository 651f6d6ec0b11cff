// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture of the Moon's phase: a disc of radius 40 pixels centred at
// (300, 60), white where the Moon is lit and black where it is dark, on the
// black square from (250, 10) to (350, 110).
#pragma once

#include "DrawingSurface.h"

#include <cstdint>

namespace Proc {

// Draws the phase on `surface`, in its pixel coordinates, over whatever the
// square held before.
//
// fraction  on entry the illuminated fraction k (0 new moon .. 1 full moon);
//           on return the dark fraction d = |1 - k|, which shapes the picture.
// sideFlag  1: the lit half is the left one (a waning Moon, the new moon comes
//           first); any other value: the right one (a waxing Moon).
//
// Half the disc is lit and half dark, then the terminator, an ellipse through
// the poles, cuts the lit half down to a crescent (black) or widens it to a
// gibbous phase (white); its horizontal semi-axis is the disc's diameter times
// the distance of d from 0.49999. A Moon a hair more than half lit, d from
// 0.49999 up to 0.5, gets the straight terminator of a half-lit disc.
void DrawMoonPhase(DrawingSurface& surface, double& fraction, const std::int16_t& sideFlag);

} // namespace Proc
