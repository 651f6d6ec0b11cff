// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawMoonPhase.h"

#include <cmath>

namespace Proc {

namespace {

// The black square that frames the picture, pixels: its top left corner and side.
constexpr int SquareLeft = 250;
constexpr int SquareTop = 10;
constexpr int SquareSide = 100;
constexpr int SquareRight = SquareLeft + SquareSide; // 350
constexpr int SquareBottom = SquareTop + SquareSide; // 110

// The disc, pixels: centred in the square, 80 across.
constexpr int DiscDiameter = 80;
constexpr int CentreX = SquareLeft + SquareSide / 2; // 300
constexpr int CentreY = SquareTop + SquareSide / 2; // 60
constexpr double DiscRadius = DiscDiameter / 2; // 40

// The terminator's aspect (vertical / horizontal semi-axis) is
// AspectScale / |d - TerminatorThreshold|. The threshold lies a hair below one
// half so that a half-lit disc gives a finite, very tall ellipse: practically
// the straight line through the poles.
constexpr double AspectScale = 0.5;
constexpr double TerminatorThreshold = 0.49999;
// The dark fraction of a half-lit disc.
constexpr double HalfDark = 0.5;

constexpr Rgb Black { 0, 0, 0 };
constexpr Rgb White { 255, 255, 255 };

// The side flag that lights the left half.
constexpr std::int16_t LitOnTheLeft = 1;

} // namespace

void DrawMoonPhase(DrawingSurface& surface, double& fraction, const std::int16_t& sideFlag)
{
    // The dark fraction replaces the lit one.
    fraction = std::abs(1 - fraction);
    const double dark = fraction;

    // Erase the square, then a white disc.
    surface.FilledBox(SquareLeft, SquareTop, SquareRight, SquareBottom, Black);
    surface.SetLineStyle(LineStyle::Solid);
    surface.SetFillStyle(FillStyle::Solid);
    surface.SetFillColour(White);
    surface.Circle(CentreX, CentreY, DiscRadius, White);

    // One half goes dark: the right half of a waning Moon, the left half of a
    // waxing one.
    if (sideFlag == LitOnTheLeft)
        surface.FilledBox(CentreX, SquareTop, SquareRight, SquareBottom, Black);
    else
        surface.FilledBox(SquareLeft, SquareTop, CentreX, SquareBottom, Black);

    // The whole rim white again.
    surface.SetFillStyle(FillStyle::Transparent);
    surface.Circle(CentreX, CentreY, DiscRadius, White);

    surface.SetLineStyle(LineStyle::Solid);
    surface.SetFillStyle(FillStyle::Solid);

    // Between the threshold and one half the gibbous formula's denominator
    // would vanish or turn negative: draw that Moon as half lit.
    const double terminator = dark >= TerminatorThreshold && dark < HalfDark ? HalfDark : dark;
    if (terminator >= HalfDark) {
        // At most half lit: a black ellipse narrows the lit half to a crescent.
        surface.SetFillColour(Black);
        surface.Ellipse(CentreX, CentreY, DiscRadius, Black,
            static_cast<float>(AspectScale / (terminator - TerminatorThreshold)));
    } else {
        // More than half lit: a white ellipse widens it to a gibbous Moon.
        surface.SetFillColour(White);
        surface.Ellipse(CentreX, CentreY, DiscRadius, White,
            static_cast<float>(AspectScale / (TerminatorThreshold - terminator)));
    }

    // The rim ends black.
    surface.SetFillStyle(FillStyle::Transparent);
    surface.Circle(CentreX, CentreY, DiscRadius, Black);
}

} // namespace Proc
