// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// Timing helpers the benchmarks share.
namespace bench {

using Clock = std::chrono::steady_clock;

// Seconds since start on the steady clock, which changes to the system clock cannot move.
inline double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Sorts its own copy; an empty vector gives 0 and an even count the mean of the middle two, so {1,
// 4, 2, 3} gives 2.5.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace bench
