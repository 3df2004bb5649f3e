#pragma once

// What the benches time with: this thread's CPU clock and the median of
// some timings.

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <vector>

namespace Bench {

// This thread's CPU time in seconds.
inline double ThreadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The middle value of some timings (the mean of the two middle ones for an
// even count); 0 for none.
inline double Median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    const std::size_t half = samples.size() / 2;
    std::nth_element(samples.begin(), samples.begin() + half, samples.end());
    const double upper = samples[half];
    if (samples.size() % 2)
        return upper;
    return (*std::max_element(samples.begin(), samples.begin() + half) + upper) / 2;
}

}  // namespace Bench
