/*
 * Checks how copyFile brings a packaged file into the writable folder, by the text left there, the
 * number of whole reads and the identity of the file. Unforced, the size alone decides; forced,
 * the contents do. Each case first lays down an earlier copy and then copies over it.
 */
#include "app/StartupFiles.h"

#include "platform/FileUtils.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The inode number tells a file that was replaced from one left in place; 0 means that the file
// could not be examined.
ino_t fileNumber(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

std::string textOf(const std::string& path) {
    return std::string(engine::asText(engine::readFile(path).value_or(engine::Bytes())));
}

/// Counts the files read whole.
class CountingFiles : public engine::FileUtils {
public:
    std::optional<engine::Bytes> getFileData(const std::string& name) override {
        ++reads;
        return FileUtils::getFileData(name);
    }

    int reads = 0;
};

} // namespace

TEST(StartupFiles, AFileOfTheSameSizeStaysWithoutTheSourceBeingReadUnlessTheCopyIsForced) {
    TestPlatform platform;
    platform.addAsset(kServerListFile, "packaged list");
    engine::FileUtils::install(std::make_unique<CountingFiles>());
    auto& files = static_cast<CountingFiles&>(engine::FileUtils::instance());
    // "written list!" and "packaged list" both have 13 characters, so the unforced copy keeps the
    // first without reading the source. The 21 characters of the longer text differ in size, which
    // costs one read and replaces it.
    const struct {
        std::string_view before;
        bool force;
        std::string_view after;
        int reads;
    } cases[] = {
        {"written list!", false, "written list!", 0},
        {"a longer written list", false, "packaged list", 1},
        {"written list!", true, "packaged list", 1},
    };
    for (const auto& [before, force, after, reads] : cases) {
        SCOPED_TRACE(before);
        const std::string path = platform.addWritable(kServerListFile, before);
        // Cleared after the earlier copy is laid down, so that the setup is not counted.
        files.reads = 0;
        copyFile(kServerListFile, force);
        EXPECT_EQ(textOf(path), after);
        EXPECT_EQ(files.reads, reads);
    }
    engine::FileUtils::install(nullptr);
}

TEST(StartupFiles, AForcedCopyReplacesWhatDiffersAndLeavesTheSameBytesInPlace) {
    TestPlatform platform;
    platform.addAsset(kDatabaseFile, "packaged rows");
    // The first text is as long as the packaged one, so only a comparison of the contents can tell
    // them apart.
    for (const std::string_view before : {"changed rows!", "fewer rows", "", "packaged rows"}) {
        SCOPED_TRACE(before);
        const std::string path = platform.addWritable(kDatabaseFile, before);
        const ino_t number = fileNumber(path);
        copyFile(kDatabaseFile, /*force=*/true);
        EXPECT_EQ(textOf(path), "packaged rows");
        // A file that is replaced is a new one.
        EXPECT_EQ(fileNumber(path) == number, before == "packaged rows");
    }
}
