// A client killed while it writes its settings or patches its pack leaves the old file or the new one, never a mix.
#include "foundation/config/CFGReader2.h"
#include "foundation/pack/OpkArchive.h"
#include "fuzz/Hostile.h"
#include "platform/FileUtils.h"
#include "platform/TemporaryFolder.h"
#include "support/TinyPack.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using engine::Bytes;

// This count also goes into the fixture's seed below, so changing it changes the kill moments as
// well as the number of rounds.
constexpr int kKills = 30;
/// The writer is killed somewhere within this long after it starts.
constexpr int kLongestLifeMicroseconds = 20'000;

// A file that is missing or unreadable comes back empty, so it shows up as 0 bytes in a failure
// message.
Bytes contentOf(const std::string& path) {
    return engine::readFile(path).value_or(Bytes());
}

/// Starts `write` over and over in a child process, kills it at a random moment, and gives what the file holds then.
template <class Write>
Bytes killWhileWriting(hostile::Mischief& mischief, const std::string& path, Write write) {
    // The child gets a copy of the parent's memory, so nothing that `write` changes in variables
    // reaches the test; only the file carries over.
    const pid_t child = fork();
    if (child == 0) {
        for (;;)
            write();
    }
    std::this_thread::sleep_for(std::chrono::microseconds(mischief.below(kLongestLifeMicroseconds)));
    // SIGKILL cannot be caught, so no destructor or cleanup of the writer runs.
    kill(child, SIGKILL);
    int status = 0;
    // Returns only once the child has ended, so the read below cannot overlap a write, and no
    // zombie piles up over the rounds.
    waitpid(child, &status, 0);
    return contentOf(path);
}

// GoogleTest builds a new fixture for each test, so the folder and the random sequence are not
// shared between tests.
class KilledWriter : public testing::Test {
protected:
    std::string file(const std::string& name) const { return folder.path() + "/" + name; }

    engine::TemporaryFolder folder;
    hostile::Mischief mischief{hostile::seed(testing::UnitTest::GetInstance()->current_test_info()->name(), kKills)};
};

TEST_F(KilledWriter, LeavesTheOldSettingsOrTheNew) {
    const std::string path = file("playerClient.cfg");
    CFGReader2 old;
    CFGReader2 updated;
    // Both hold the same 200 keys and differ in every value, so a file mixing the two matches
    // neither.
    for (int key = 0; key < 200; ++key) {
        old.set_profile_string("set_1", fmt::format("key{}", key), "old");
        updated.set_profile_string("set_1", fmt::format("key{}", key), "new value");
    }
    // The new settings are written first and the old ones last, so the first round starts from the
    // old file.
    ASSERT_TRUE(updated.write(path.c_str()));
    const Bytes newer = contentOf(path);
    ASSERT_TRUE(old.write(path.c_str()));
    const Bytes older = contentOf(path);

    bool turn = false;
    for (int round = 0; round < kKills; ++round) {
        // `turn` flips only in the child's copy and is still false at each fork, so every child
        // begins with `updated` and then alternates.
        const Bytes left = killWhileWriting(
            mischief, path, [&] { (turn = !turn) ? updated.write(path.c_str()) : old.write(path.c_str()); });
        EXPECT_TRUE(left == older || left == newer) << "round " << round << ": " << left.size() << " bytes";
    }
}

TEST_F(KilledWriter, LeavesTheOldPackOrThePatchedOne) {
    const std::string path = file("brworld.opk");
    const std::string patch = file("update.patch");
    const Bytes older = samplePack();
    ASSERT_TRUE(engine::replaceFile(patch, samplePatch()));
    ASSERT_TRUE(engine::replaceFile(path, older));
    ASSERT_TRUE(c_opk_archive(path).patch(patch));
    const Bytes newer = contentOf(path);
    // Were the two packs equal, the comparison below could not tell a finished patch from an
    // untouched pack.
    ASSERT_NE(newer, older);

    for (int round = 0; round < kKills; ++round) {
        // Undoes what the last round left, so a child killed before its first write still leaves
        // the old pack.
        ASSERT_TRUE(engine::replaceFile(path, older));
        const Bytes left = killWhileWriting(mischief, path, [&] {
            // Each pass puts the old pack back, since the patch is made for that one; `_exit`
            // skips the exit handlers inherited from the parent.
            if (!engine::replaceFile(path, older) || !c_opk_archive(path).patch(patch))
                _exit(1);
        });
        EXPECT_TRUE(left == older || left == newer) << "round " << round << ": " << left.size() << " bytes";
    }
}

} // namespace
