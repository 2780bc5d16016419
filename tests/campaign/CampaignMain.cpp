// The entry points of libFuzzer for every fuzz target in one program. QIVO_FUZZ_TARGET names the target of the run;
// with QIVO_FUZZ_DICTIONARY the program instead sets the target up, writes the message ids to that file and ends.
#include "core/Log.h"
#include "fuzz/targets/FuzzTarget.h"

#include <fmt/core.h>

#include <cstdlib>

namespace {

const FuzzTarget* chosen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Refusals are written as error lines, millions of them in a campaign; only the sanitizers' reports matter.
    if (!std::getenv("QIVO_FUZZ_VERBOSE"))
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
    const char* name = std::getenv("QIVO_FUZZ_TARGET");
    chosen = name ? findFuzzTarget(name) : nullptr;
    if (!chosen) {
        fmt::print(stderr, "QIVO_FUZZ_TARGET must name one of:");
        for (const FuzzTarget& target : fuzzTargets())
            fmt::print(stderr, " {}", target.name);
        fmt::print(stderr, "\n");
        std::exit(EXIT_FAILURE);
    }
    chosen->setUp();
    if (const char* dictionary = std::getenv("QIVO_FUZZ_DICTIONARY")) {
        const size_t ids = writeMessageDictionary(dictionary);
        fmt::print(stderr, "{} message ids written to {}\n", ids, dictionary);
        std::exit(ids > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    chosen->run({data, size});
    return 0;
}
