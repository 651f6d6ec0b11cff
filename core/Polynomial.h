// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The mean-element polynomials of the Sun, Moon and lunation theories.
#pragma once

#include <cmath>

namespace Proc {

// constant + linear x + square t^2 + cube t^3, with signed coefficients.
// x is the variable of the linear term (the time T itself, or the lunation
// number k for the phase times) and t the time in Julian centuries.
struct Polynomial {
    double constant;
    double linear;
    double square;
    double cube;
};

// Powers of the time argument, taken with the general power function.
struct TimePowers {
    explicit TimePowers(double t)
        : square(std::pow(t, 2))
        , cube(std::pow(t, 3))
    {
    }
    double square;
    double cube;
};

// The polynomial summed from its constant and linear terms outward:
// ((constant + linear x) + square t^2) + cube t^3.
inline double Sum(const Polynomial& p, double x, const TimePowers& t)
{
    return ((p.constant + p.linear * x) + p.square * t.square) + p.cube * t.cube;
}

} // namespace Proc
