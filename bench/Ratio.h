#pragma once

// The figures of a benchmark that times its own path against a reference in every iteration:
// the mean time of each per iteration, under the names given, and their ratio ("Faktor").

#include <benchmark/benchmark.h>

namespace velmora::bench {

inline void ReportRatio(benchmark::State& state, const char* ownName, double ownSeconds,
                        const char* referenceName, double referenceSeconds)
{
    const double iterations = static_cast<double>(state.iterations());
    state.counters[ownName] = 1000 * ownSeconds / iterations;
    state.counters[referenceName] = 1000 * referenceSeconds / iterations;
    state.counters["Faktor"] = referenceSeconds > 0 ? ownSeconds / referenceSeconds : 0;
}

}  // namespace velmora::bench
