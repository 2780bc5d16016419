/*
 * Checks file access at several levels: lookup of packaged and written files, replacement of a
 * file, clean-up of temporary folders, the stored secret and the zip reader. The tests work on
 * real files in temporary places and look at the disk afterwards, at permissions and leftovers as
 * well as content. Failures are expected as empty or false results.
 */
#include "platform/FileUtils.h"

#include "platform/InstallationSecret.h"
#include "platform/TemporaryFolder.h"
#include "platform/ZipArchive.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using namespace std::string_view_literals;

namespace {

/// A zip that holds "a/b.txt", stored, with the text "hello".
constexpr auto kZip = "PK\3\4\x14\0\0\0\0\0\0\0\x21\0\x86\xa6\x10\x36\5\0\0\0\5\0\0\0\7\0\0\0a/b.txthello"
                      "PK\1\2\x14\3\x14\0\0\0\0\0\0\0\x21\0\x86\xa6\x10\x36\5\0\0\0\5\0\0\0\7\0\0\0\0\0\0\0\0\0\0\0\0\0"
                      "\0\0\0\0a/b.txt"
                      "PK\5\6\0\0\0\0\1\0\1\0\x35\0\0\0\x2a\0\0\0\0\0"sv;

} // namespace

TEST(FileUtils, FindsPackageMembersAndFilesOfTheMachine) {
    TestPlatform platform;
    platform.addAsset("Art/a.txt", "packaged");
    const std::string written = platform.addWritable("b.txt", "written");
    FileUtils& files = FileUtils::instance();

    EXPECT_EQ(asText(files.getFileData("Art/a.txt").value()), "packaged");
    // A leading "assets/" is accepted and names the same member.
    EXPECT_EQ(asText(files.getFileData("assets/Art/a.txt").value()), "packaged");
    EXPECT_EQ(asText(files.getFileData(written).value()), "written");
    EXPECT_EQ(files.getFileSize("Art/a.txt"), 8U);
    EXPECT_EQ(files.getFileSize("assets/Art/a.txt"), 8U);
    EXPECT_EQ(files.getFileSize(written), 7U);
    // None of these names a file: a folder does not count, letter case matters, and ".." does not
    // lead out of the package.
    for (const std::string name : {"", "Art", "Art/A.txt", "../home/b.txt", "/"}) {
        EXPECT_FALSE(files.getFileData(name)) << name;
        EXPECT_FALSE(files.isFileExist(name)) << name;
        EXPECT_FALSE(files.getFileSize(name)) << name;
    }
}

TEST(FileUtils, ReplacingLeavesNoTemporaryFileWhetherItWorksOrNot) {
    const TemporaryFolder folder;
    ASSERT_TRUE(replaceFile(folder.path() + "file", asBytes("a longer old text")));
    // The new text is shorter than the old, so any rest of the old one would show in the
    // comparison.
    ASSERT_TRUE(replaceFile(folder.path() + "file", asBytes("new"), FileAccess::OwnerOnly));
    EXPECT_EQ(asText(readFile(folder.path() + "file").value()), "new");
    EXPECT_EQ(std::filesystem::status(folder.path() + "file").permissions(), std::filesystem::perms(0600));

    std::filesystem::create_directory(folder.path() + "folder");
    // A folder stands in the way, so the replacement fails at a point where a temporary file might
    // be left over. The count below allows only "file" and "folder".
    EXPECT_FALSE(replaceFile(folder.path() + "folder", asBytes("x")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

TEST(TemporaryFolder, RemovesTheFoldersOfProcessesThatAreGoneAndNoOthers) {
    // A child that has ended and been reaped stands for a test process that crashed.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    ASSERT_GT(child, 0);
    // Until it is waited for, an ended child keeps its process id and could pass for a living one.
    waitpid(child, nullptr, 0);
    const std::filesystem::path root = std::filesystem::temp_directory_path();
    // Imitates what a test process leaves: a folder, and beside it a file with the suffix ".owner"
    // that holds the process id.
    const auto leave = [&root](const std::string& name, pid_t owner) {
        std::filesystem::create_directories(root / name / "home");
        std::ofstream(root / (name + ".owner")) << owner;
    };
    const std::string gone = "qivo-gone" + std::to_string(child);
    const std::string live = "qivo-live" + std::to_string(getpid());
    leave(gone, child);
    leave(live, getpid());

    {
        // Creating any temporary folder is what sweeps out the abandoned ones, so the checks have
        // to follow this line.
        const TemporaryFolder folder;
        EXPECT_TRUE(std::filesystem::exists(folder.path()));
        EXPECT_FALSE(std::filesystem::exists(root / gone));
        EXPECT_FALSE(std::filesystem::exists(root / (gone + ".owner")));
        EXPECT_TRUE(std::filesystem::exists(root / live / "home"));
    }
    // The sweep spares this folder as its owner, the test itself, is running, so it has to be
    // removed by hand.
    std::filesystem::remove_all(root / live);
    std::filesystem::remove(root / (live + ".owner"));
}

TEST(FileUtils, TheSecretIsMadeOnceKeptToTheOwnerAndRemadeWhenCut) {
    const TemporaryFolder folder;
    // The folder "keys" does not exist yet and has to be made along with the file.
    const std::string path = folder.path() + "keys/secret";
    const Bytes secret = loadOrCreateSecret(path);
    ASSERT_EQ(secret.size(), 32U);
    EXPECT_NE(secret, Bytes(32));
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0600));
    EXPECT_EQ(loadOrCreateSecret(path), secret);

    // Cuts the file to 5 of its 32 bytes. The wrong length leads to a new secret, which has to be
    // stored as well, or the last call would give yet another.
    ASSERT_TRUE(replaceFile(path, Bytes(secret.begin(), secret.begin() + 5)));
    const Bytes remade = loadOrCreateSecret(path);
    EXPECT_EQ(remade.size(), 32U);
    EXPECT_NE(remade, secret);
    EXPECT_EQ(loadOrCreateSecret(path), remade);
}

TEST(ZipArchive, ReadsSoundMembersOnly) {
    TestPlatform platform;
    const ZipArchive zip(platform.addWritable("good.zip", kZip));
    EXPECT_EQ(asText(zip.read("a/b.txt").value()), "hello");
    // A member is found by its full path only, not by its last part.
    EXPECT_FALSE(zip.read("b.txt"));

    std::string damaged(kZip);
    // Changes one byte of the stored data and leaves the directory intact, so only the checksum
    // can tell that the member is damaged.
    damaged[damaged.find("hello")] = 'j';
    EXPECT_FALSE(ZipArchive(platform.addWritable("damaged.zip", damaged)).read("a/b.txt"));
    // The member itself fills the first 42 bytes and survives the cut at 60, but the directory at
    // the end is lost, and without it nothing is listed.
    EXPECT_FALSE(ZipArchive(platform.addWritable("cut.zip", kZip.substr(0, 60))).contains("a/b.txt"));
}
