// Timing, statistics and the two kinds of output of a scenario.
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

using Samples = std::vector<double>;

double millisecondsSince(std::chrono::steady_clock::time_point start);

template <class Work>
double millisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return millisecondsSince(start);
}

/// The least sample that this share of them does not exceed.
double percentile(Samples samples, double share);
double median(const Samples& samples);

/// A row whose name starts so is only a part of a ratio: it is collected, but not printed.
inline constexpr char kPartOfARatio = '~';

/// A result, on standard output.
void printRow(std::string_view name, double value);
/// What helps to explain a result, on standard error.
void printRemark(std::string_view remark);
/// Ends the process: a figure from a run that went wrong would mislead.
[[noreturn]] void abandon(std::string_view reason);
