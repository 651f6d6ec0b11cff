// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lagrange's weights for reading a quantity between values known at evenly
// spaced instants: at u (in node steps from the first node), the value is
// sum over k of w[k] times the value at node k.
#pragma once

#include <array>
#include <cstddef>

namespace Almanac {

// The weights at u of the Count nodes 0 .. Count - 1, one step apart:
// w[k] = prod over j != k of (u - j) / (k - j), from the products of the
// factors before k and after k over constant denominators.
template <std::size_t Count> std::array<double, Count> LagrangeWeights(double u)
{
    static_assert(Count >= 2);
    // prod over j != k of (k - j): (-1)^(Count-1-k) k! (Count-1-k)!.
    static constexpr std::array<double, Count> denominators = [] {
        std::array<double, Count> d {};
        for (std::size_t k = 0; k < Count; ++k) {
            double product = 1.0;
            for (std::size_t j = 0; j < Count; ++j)
                if (j != k)
                    product *= static_cast<double>(k) - static_cast<double>(j);
            d[k] = product;
        }
        return d;
    }();
    std::array<double, Count> before, after, w;
    before[0] = 1.0;
    after[Count - 1] = 1.0;
    for (std::size_t k = 1; k < Count; ++k) {
        before[k] = before[k - 1] * (u - static_cast<double>(k - 1));
        after[Count - 1 - k] = after[Count - k] * (u - static_cast<double>(Count - k));
    }
    for (std::size_t k = 0; k < Count; ++k)
        w[k] = before[k] * after[k] / denominators[k];
    return w;
}

} // namespace Almanac
