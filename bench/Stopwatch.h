/*
 * Times a piece of work on the steady clock and picks percentiles out of collected timings.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace velkandrum {

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    // Of 200 samples, 95 percent picks index 190; 100 percent, or no samples, makes `at` throw.
    return samples.at(samples.size() * percent / 100);
}

}  // namespace velkandrum
