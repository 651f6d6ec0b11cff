// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Angles.h"

#include "Errors.h"

#include <cstdint>
#include <limits>

namespace Proc {

double NormalizeDegrees(double angle)
{
    if (angle >= 0.0 && angle <= DegreesPerTurn)
        return angle;

    // The whole part must fit the signed 32-bit integer that holds it.
    const double whole = std::floor(angle);
    constexpr double lowest = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    if (!(whole >= lowest && whole <= highest))
        throw DomainError(Quantity::AngleReduction);
    const std::int32_t n = static_cast<std::int32_t>(whole);

    // Reduce the whole turns by a floating division, then add the fraction back.
    const double frac = angle - n;
    const double q = n / DegreesPerTurn;
    return (q - std::floor(q)) * DegreesPerTurn + frac;
}

double DegToRad(double angle)
{
    return ((angle / DegreesPerTurn) * 2.0) * PiToTenDecimals;
}

double ArcSin(double x)
{
    if (!(std::fabs(x) < 1.0))
        throw DomainError(Quantity::ArcSinArgument);
    const double s = std::sqrt((-x) * x + 1.0);
    return std::atan(x / s);
}

} // namespace Proc
