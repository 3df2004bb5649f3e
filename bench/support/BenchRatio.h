#pragma once

// Ratios of one benchmark to a baseline measured in the same process, so the
// figure holds when the machine's speed drifts between runs. Both sides are
// timed on this thread's CPU clock, so time the thread spends descheduled on
// a busy machine counts on neither side.
//
//   Bench::LoopClock clock;
//   for (auto _ : state) { ... }
//   Bench::ReportRatio(state, "x_memcpy", clock, Bench::Baseline("memcpy", CopyScreen));

#include "bench/support/Timing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Bench {

// CPU time of a benchmark's loop: started before `for (auto _ : state)`.
class LoopClock {
public:
    LoopClock() : Start_(ThreadSeconds()) {}
    double SecondsPerIteration(const benchmark::State& state) const
    {
        const double elapsed = ThreadSeconds() - Start_;
        return state.iterations() ? elapsed / static_cast<double>(state.iterations()) : 0.0;
    }

private:
    double Start_;
};

// The median of `runs` timings of `work` (each repeated until it takes at
// least a millisecond), in seconds per call; measured once per name and
// process.
template <class Work>
double Baseline(const std::string& name, Work&& work, int runs = 12)
{
    static std::map<std::string, double> measured;
    if (auto found = measured.find(name); found != measured.end())
        return found->second;
    work();  // warm-up: caches, lazily built state
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        int calls = 0;
        const double start = ThreadSeconds();
        double elapsed = 0;
        do {
            work();
            ++calls;
            elapsed = ThreadSeconds() - start;
        } while (elapsed < 1e-3);
        samples.push_back(elapsed / calls);
    }
    std::nth_element(samples.begin(), samples.begin() + runs / 2, samples.end());
    return measured[name] = samples[static_cast<std::size_t>(runs / 2)];
}

// Prints the loop's time per iteration divided by the baseline's as a counter.
inline void ReportRatio(benchmark::State& state, const std::string& counter, const LoopClock& clock, double baseline)
{
    if (baseline > 0)
        state.counters[counter] = clock.SecondsPerIteration(state) / baseline;
}

}  // namespace Bench
