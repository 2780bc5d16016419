// Replays every input that fuzz campaigns have kept, each target in a test of its own and so in a process of its own.
// An input that once found a fault must now pass through its reader without a crash or a sanitizer report.
#include "fuzz/targets/FuzzTarget.h"
#include "platform/FileUtils.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

constexpr auto kCorpusFolder = "tests/fuzz/corpus/";

std::string nameOf(const testing::TestParamInfo<FuzzTarget>& info) {
    return std::string(info.param.name);
}

class FuzzCorpus : public testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzCorpus, PassesThroughItsReader) {
    const FuzzTarget& target = GetParam();
    const std::filesystem::path folder = std::string(kCorpusFolder) + std::string(target.name);
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << "no corpus for " << target.name;
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        inputs.push_back(entry.path());
    std::ranges::sort(inputs);
    ASSERT_FALSE(inputs.empty()) << "the corpus of " << target.name << " is empty";

    // Damaged inputs are refused with error lines: here they are expected.
    const LogCapture log;
    target.setUp();
    for (const std::filesystem::path& input : inputs) {
        SCOPED_TRACE(input.string());
        const std::optional<engine::Bytes> bytes = engine::readFile(input.string());
        ASSERT_TRUE(bytes);
        target.run(*bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, FuzzCorpus, testing::ValuesIn(fuzzTargets().begin(), fuzzTargets().end()), nameOf);

} // namespace
