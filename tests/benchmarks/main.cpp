// qivo_bench [--quick] [SCENARIO...] prints a line "name value" for each row; docs/testing.md says what they mean.
// It starts itself once or more for each scenario, and takes the median of what those processes report.

#include "benchmarks/Measuring.h"
#include "benchmarks/Scenarios.h"
#include "core/Log.h"
#include "platform/TemporaryFolder.h"

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using std::chrono::steady_clock;

namespace {

constexpr std::string_view kQuick = "--quick";
/// Followed by the scenario, the folder and the moment of the start.
constexpr std::string_view kChild = "--child";
constexpr size_t kChildArguments = 4;

struct Scenario {
    std::string_view name;
    void (*play)(const Run&);
    /// More than one where a process yields a single sample.
    int processes = 1;
};

/// Those that share a name run together: the first prepares for the second. The limit comes first, so that the rows
/// after it can be given as ratios to it.
constexpr std::array kScenarios{
    Scenario{"limit", measureLimit, 3},      Scenario{"start", installFiles},
    Scenario{"start", measureFirstFrame, 7}, Scenario{"crowd", measureCrowd},
    Scenario{"crowd", measureSmallCrowd},    Scenario{"crowd", measureLargeCrowd},
    Scenario{"scale", measureMapScale},      Scenario{"map", measureLargeMap, 5},
    Scenario{"windows", listWindowSheets},   Scenario{"windows", measureWindows, 5},
    Scenario{"messages", measureMessages},   Scenario{"reenter", measureReentering},
};

/// In the order in which they were first reported.
using Rows = std::vector<std::pair<std::string, Samples>>;

/// A row worked out from two others of the same run, printed as soon as both are known.
struct Ratio {
    std::string_view name;
    std::string_view of;
    std::string_view to;
};

constexpr std::array kRatios{
    Ratio{"first_frame_ratio", "first_frame_ms", "limit_start_ms"},
    Ratio{"crowd_cpu_ratio", "crowd_cpu_ms", "limit_cpu_ms"},
    Ratio{"crowd_frame_ratio", "crowd_frame_ms", "limit_frame_ms"},
    Ratio{"crowd_rss_ratio", "crowd_rss_mib", "limit_rss_mib"},
    Ratio{"crowd_scale_ratio", "~crowd_submit_400_ms", "~crowd_submit_100_ms"},
};

/// The median of every row printed so far.
std::map<std::string, double, std::less<>>& measured() {
    static std::map<std::string, double, std::less<>> rows;
    return rows;
}

/// Prints the row unless it is only a part of a ratio, then each ratio that it completes.
void report(const std::string& name, double value) {
    measured()[name] = value;
    if (!name.starts_with(kPartOfARatio))
        printRow(name, value);
    for (const Ratio& ratio : kRatios) {
        const auto of = measured().find(ratio.of);
        const auto to = measured().find(ratio.to);
        if ((ratio.of == name || ratio.to == name) && of != measured().end() && to != measured().end() &&
            to->second > 0)
            printRow(ratio.name, of->second / to->second);
    }
}

void playAsChild(const std::vector<std::string>& arguments, bool quick) {
    engine::setLogSink([](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error)
            abandon(line);
    });
    const steady_clock::time_point started{steady_clock::duration(std::stoll(arguments[3]))};
    kScenarios.at(std::stoul(arguments[1])).play({arguments[2], started, quick});
}

/// Returns whether it succeeded.
bool runSelf(std::vector<std::string> arguments, const std::string& outputFile) {
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     S_IRUSR | S_IWUSR);
    pid_t child = 0;
    int status = EXIT_FAILURE;
    if (posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ) == 0)
        waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return status == 0;
}

void collectRows(const std::string& file, Rows& rows) {
    std::ifstream lines(file);
    std::string name;
    for (double value = 0; lines >> name >> value;) {
        if (const auto row = std::ranges::find(rows, name, &Rows::value_type::first); row != rows.end())
            row->second.push_back(value);
        else
            rows.emplace_back(name, Samples{value});
    }
}

bool measure(size_t scenario, const std::string& folder, bool quick) {
    const std::string outputFile = folder + "rows.txt";
    Rows rows;
    for (int process = 0; process < (quick ? 1 : kScenarios[scenario].processes); ++process) {
        std::vector<std::string> command{"qivo_bench", std::string(kChild), std::to_string(scenario), folder,
                                         std::to_string(steady_clock::now().time_since_epoch().count())};
        if (quick)
            command.emplace_back(kQuick);
        if (!runSelf(std::move(command), outputFile))
            return false;
        collectRows(outputFile, rows);
    }
    for (const auto& [name, samples] : rows)
        report(name, median(samples));
    return true;
}

/// All of them when none is named.
bool measureNamed(const std::vector<std::string>& names, bool quick) {
    for (const std::string& name : names) {
        if (std::ranges::count(kScenarios, name, &Scenario::name) == 0)
            abandon(fmt::format("there is no scenario {}", name));
    }
    const engine::TemporaryFolder folder;
    for (size_t scenario = 0; scenario < kScenarios.size(); ++scenario) {
        const bool wanted = names.empty() || std::ranges::count(names, kScenarios[scenario].name) > 0;
        if (wanted && !measure(scenario, folder.path(), quick)) {
            fmt::print(stderr, "error: the scenario {} failed\n", kScenarios[scenario].name);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool quick = std::erase(arguments, kQuick) > 0;
    if (arguments.size() == kChildArguments && arguments.front() == kChild) {
        playAsChild(arguments, quick);
        return EXIT_SUCCESS;
    }
    return measureNamed(arguments, quick) ? EXIT_SUCCESS : EXIT_FAILURE;
}
