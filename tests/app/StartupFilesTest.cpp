#include "app/StartupFiles.h"

#include "platform/FileUtils.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

ino_t fileNumber(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

std::string textOf(const std::string& path) {
    return std::string(engine::asText(engine::readFile(path).value_or(engine::Bytes())));
}

} // namespace

TEST(StartupFiles, AForcedCopyReplacesWhatDiffersAndLeavesTheSameBytesInPlace) {
    TestPlatform platform;
    platform.addAsset(kDatabaseFile, "packaged rows");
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
