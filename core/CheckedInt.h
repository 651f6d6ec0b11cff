// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// 16-bit and 32-bit integer steps that raise OverflowError instead of wrapping.
#pragma once

#include "Errors.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Proc {

template <typename Int> Int CheckedAdd(Int a, Int b, Quantity q)
{
    Int r;
    if (__builtin_add_overflow(a, b, &r))
        throw OverflowError(q);
    return r;
}

template <typename Int> Int CheckedMul(Int a, Int b, Quantity q)
{
    Int r;
    if (__builtin_mul_overflow(a, b, &r))
        throw OverflowError(q);
    return r;
}

template <typename Int> Int CheckedSub(Int a, Int b, Quantity q)
{
    Int r;
    if (__builtin_sub_overflow(a, b, &r))
        throw OverflowError(q);
    return r;
}

// A double that already holds a whole number (a floor, or a rounded value)
// converted to Int; NaN and values out of range raise OverflowError.
template <typename Int> Int WholeToInt(double whole, Quantity q)
{
    // Compare in double against bounds that are exact in double for 16 and 32 bits.
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
    if (!(whole >= lo && whole <= hi))
        throw OverflowError(q);
    return static_cast<Int>(whole);
}

// Nearest integer, halves to the even neighbour, as Int.
template <typename Int> Int RoundHalfEven(double x, Quantity q)
{
    return WholeToInt<Int>(std::nearbyint(x), q);
}

} // namespace Proc
