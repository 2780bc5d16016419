// What the benchmarks do. Each scenario has a fresh process, and prints the rows that it has measured.
#pragma once

#include <chrono>
#include <string>

struct Run {
    /// Shared by all the processes of one benchmark run. Ends in "/".
    std::string folder;
    /// Just before this process was started.
    std::chrono::steady_clock::time_point started;
    /// Few repeats: enough to see that everything runs, and no measurement.
    bool quick = false;

    int repeats(int inFull) const { return quick ? 2 : inFull; }
};

// StartupScenarios.cpp

void installFiles(const Run& run);
void measureFirstFrame(const Run& run);
void measureReentering(const Run& run);

// LimitScenarios.cpp

void measureLimit(const Run& run);

// CrowdScenarios.cpp

void measureCrowd(const Run& run);
/// Their submission times, whose ratio shows how the cost grows with the work.
inline constexpr int kSmallCrowd = 100;
inline constexpr int kLargeCrowd = 400;
void measureSmallCrowd(const Run& run);
void measureLargeCrowd(const Run& run);
void measureMessages(const Run& run);

// MapScenarios.cpp

void measureLargeMap(const Run& run);
void measureMapScale(const Run& run);

// WindowScenarios.cpp

void listWindowSheets(const Run& run);
void measureWindows(const Run& run);
