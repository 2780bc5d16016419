/*
 * Checks that a fatal signal leaves a readable minidump and still ends the process. The crash
 * happens in the child process of a death test, which installs the handler first. The parent then
 * opens the file left in the shared temporary folder and follows its header and directory to the
 * single streams.
 */
#include "platform/FileUtils.h"
#include "platform/TemporaryFolder.h"
#include "platform/crash/CrashHandler.h"
#include "platform/crash/MinidumpFormat.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/mman.h>
#include <unistd.h>

using namespace engine;
using namespace engine::minidump;

namespace {

constexpr std::string_view kStackMarker = "left on the stack by the test";

// Runs while the process is crashing, so it uses plain write, which is allowed in a signal
// handler. The death tests look for this path in the error output.
bool reportPath(const char* path, bool succeeded) {
    return succeeded && write(STDERR_FILENO, path, std::strlen(path)) > 0;
}

template <class Record>
Record recordAt(const Bytes& dump, size_t offset) {
    // Copied out byte by byte, because a record in the file need not be aligned for its type.
    Record record;
    EXPECT_LE(offset + sizeof record, dump.size());
    std::memcpy(&record, &dump.at(offset), sizeof record);
    return record;
}

size_t streamOffset(const Bytes& dump, StreamType type) {
    const auto header = recordAt<Header>(dump, 0);
    for (size_t i = 0; i < header.streamCount; ++i) {
        const auto entry = recordAt<DirectoryEntry>(dump, header.directoryOffset + i * sizeof(DirectoryEntry));
        if (entry.type == type)
            return entry.location.offset;
    }
    ADD_FAILURE() << "no stream " << static_cast<uint32_t>(type);
    return 0;
}

// The volatile writes cannot be dropped, so the marker is on the stack when the last store faults.
// Kept out of line, the function also has an address to look up among the modules.
[[gnu::noinline, gnu::no_sanitize_address]] void writeTo(void* forbidden) {
    volatile char marker[kStackMarker.size()];
    for (size_t i = 0; i < kStackMarker.size(); ++i)
        marker[i] = kStackMarker[i];
    *static_cast<volatile char*>(forbidden) = marker[0];
}

class CrashDumpDeathTest : public testing::Test {
protected:
    void catchSignals() { catchFatalSignals(folder_.path() + "log", reportPath); }
    // Takes the first entry it meets, so it counts on one crash per test.
    Bytes theDump() { return readFile(std::filesystem::directory_iterator(folder_.path() + "log")->path()).value(); }

    TemporaryFolder folder_;
};

} // namespace

TEST_F(CrashDumpDeathTest, AFaultLeavesItsAddressTheStackAndTheModules) {
    // Mapped without any access rights and before the crash, so that the parent knows the faulting
    // address too.
    void* forbidden = mmap(nullptr, 1, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_DEATH((catchSignals(), writeTo(forbidden)), "/log/.*\\.dmp");

    const Bytes dump = theDump();
    ASSERT_EQ(asText(dump).substr(0, 4), "MDMP");
    const auto exception = recordAt<Exception>(dump, streamOffset(dump, StreamType::Exception));
    EXPECT_EQ(exception.signal, SIGSEGV);
    EXPECT_TRUE(exception.address == reinterpret_cast<uint64_t>(forbidden));

    // Skips the count that stands before the thread records.
    const auto thread = recordAt<Thread>(dump, streamOffset(dump, StreamType::Threads) + sizeof(uint32_t));
    EXPECT_EQ(thread.id, exception.threadId);
    EXPECT_NE(asText(dump).substr(thread.stack.bytes.offset, thread.stack.bytes.size).find(kStackMarker),
              std::string::npos);

    const size_t modules = streamOffset(dump, StreamType::Modules);
    int holdersOfTheFunction = 0;
    for (size_t i = 0; i < recordAt<uint32_t>(dump, modules); ++i) {
        const auto module = recordAt<Module>(dump, modules + sizeof(uint32_t) + i * sizeof(Module));
        // One comparison checks both ends: for an address below the module the unsigned difference
        // wraps to a huge number and is not less than the size.
        holdersOfTheFunction += reinterpret_cast<uint64_t>(&writeTo) - module.address < module.size;
    }
    EXPECT_EQ(holdersOfTheFunction, 1);
}

TEST_F(CrashDumpDeathTest, AnAbortIsDumpedAndStillEndsTheProcess) {
    // Being killed by SIGABRT shows that the handler does not swallow the signal.
    ASSERT_EXIT((catchSignals(), std::abort()), testing::KilledBySignal(SIGABRT), "\\.dmp");
    const Bytes dump = theDump();
    EXPECT_EQ(recordAt<Exception>(dump, streamOffset(dump, StreamType::Exception)).signal, SIGABRT);
}
