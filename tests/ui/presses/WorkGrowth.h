// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells linear work from quadratic work on any machine, busy or not: no
// bound in seconds, only the ratio of the times of one piece of work at two
// sizes, measured side by side in one run.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>

// The time of work(4) over that of work(1), where the argument scales the
// input (prepared beforehand, outside the work). Each is the fastest of
// `runs` runs taken in turn, so that a busy machine slows both alike and a
// run that lost the processor does not count. Linear work gives about 4,
// quadratic work 16.
inline double GrowthFromOneToFourTimes(const std::function<void(int scale)>& work, int runs = 3)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration one = Clock::duration::max(), four = Clock::duration::max();
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        work(1);
        const Clock::time_point middle = Clock::now();
        work(4);
        const Clock::time_point end = Clock::now();
        one = std::min(one, middle - start);
        four = std::min(four, end - middle);
    }
    return std::chrono::duration<double>(four)
        / std::chrono::duration<double>(std::max(one, Clock::duration(1)));
}

// Wide of linear growth (4) and well short of quadratic growth (16).
inline constexpr double LinearGrowthLimit = 10.0;
