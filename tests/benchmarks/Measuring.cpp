/*
 * Turns clock readings into milliseconds and samples into one figure, and writes results to
 * standard output but remarks and errors to standard error.
 */
#include "benchmarks/Measuring.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(Samples samples, double share) {
    if (samples.empty())
        abandon("nothing was measured");
    std::ranges::sort(samples);
    // The share is rounded up to a rank: 0.5 of 5 samples is 2.5, so the third is taken. It must
    // be above 0 and at most 1, or the index leaves the samples.
    return samples[static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1];
}

double median(const Samples& samples) {
    return percentile(samples, 0.5);
}

void printRow(std::string_view name, double value) {
    fmt::print("{} {:.2f}\n", name, value);
    // Flushed at once, because abandon leaves through _Exit, which need not write out what is
    // still buffered.
    std::fflush(stdout);
}

void printRemark(std::string_view remark) {
    fmt::print(stderr, "    {}\n", remark);
}

void abandon(std::string_view reason) {
    fmt::print(stderr, "error: {}\n", reason);
    std::_Exit(EXIT_FAILURE);
}
