/*
 * Checks reading from an OPK pack laid over the package's own files, and patching that pack in
 * place. The fixture writes a fresh sample pack into a test platform before PackFileUtils is
 * created, as the tests expect the pack to be found from the start. Damaged packs and patches are
 * made by overwriting or cutting sound ones, and the outcome is read back through the same file
 * interface.
 */
#include "foundation/pack/OpkArchive.h"

#include "foundation/pack/PackFileUtils.h"
#include "support/LogCapture.h"
#include "support/TestPlatform.h"
#include "support/TinyPack.h"

#include <gmock/gmock.h>

namespace {

using engine::Bytes;

// Works on its own copy. The four bytes must lie within the data, as subspan does not check this.
Bytes damaged(Bytes bytes, size_t offset) {
    std::ranges::fill(std::span(bytes).subspan(offset, 4), 0xFF);
    return bytes;
}

class PackTest : public testing::Test {
protected:
    static std::string read(engine::FileUtils& files, const std::string& name) {
        const auto bytes = files.getFileData(name);
        // A missing file becomes the word none, so several reads can be joined and compared as one
        // text.
        return bytes ? std::string(engine::asText(*bytes)) : "none";
    }

    TestPlatform platform;
    // Declared after platform, whose writable folder it fills as the fixture is built.
    const std::string packPath = platform.addWritable("brworld.opk", samplePack());
};

TEST_F(PackTest, ThePackOverridesThePackageFileByFile) {
    platform.addAsset("a", "package a");
    platform.addAsset("e", "package e");
    const LogCapture log;
    PackFileUtils files;
    // Three spellings of one name: bare, with a leading slash, and below assets.
    for (const char* name : {"图/b", "/图/b", "assets/图/b"}) {
        EXPECT_EQ(read(files, name), "B");
        EXPECT_TRUE(files.isFileExist(name));
    }
    EXPECT_EQ(read(files, "a"), "A");
    // The pack has no e, so the package supplies it.
    EXPECT_EQ(read(files, "e"), "package e");
    EXPECT_EQ(read(files, platform.addWritable("loose", "loose")), "loose");
    EXPECT_EQ(read(files, ""), "none");

    // Without its pack, files falls back to the package for a, loses the name that only the pack
    // had, and has nothing to patch.
    files.deleteResourceFile();
    files.reInitResource();
    EXPECT_EQ(read(files, "a"), "package a");
    EXPECT_FALSE(files.isFileExist("图/b"));
    EXPECT_FALSE(files.patchResource(platform.addWritable("patch", samplePatch())));
    // The log's own texts, as they stand.
    EXPECT_THAT(log.lines(),
                testing::IsSupersetOf(std::vector<std::string>{"new c_opk_archive\n", "open Opk successed\n",
                                                               "get fileData from opk : file = /图/b \n",
                                                               "can't open opk file : " + packPath + " \n"}));
}

TEST_F(PackTest, TextModeAddsATerminatorAndAMissLeavesTheStream) {
    const c_opk_archive archive(packPath);
    c_stream stream;
    // Text mode adds the zero after A. The miss that follows must leave both bytes in place.
    EXPECT_TRUE(archive.open_file(u"a", stream, true));
    EXPECT_FALSE(archive.open_file(u"absent", stream));
    EXPECT_THAT(stream.bytes(), testing::ElementsAre('A', 0));
}

TEST_F(PackTest, ADamagedPackFallsBackToThePackage) {
    const LogCapture log;
    platform.addAsset("a", "package a");
    // Magic, count, table offset, body offset, stored size, plain size, data.
    for (const size_t offset : {0, 8, 12, 24, 28, 108, 118}) {
        platform.addWritable("brworld.opk", damaged(samplePack(), offset));
        PackFileUtils files;
        // Whichever number or data byte is damaged, the package's file is served, never the pack's
        // A or an empty result.
        EXPECT_EQ(read(files, "a"), "package a") << offset;
    }
}

TEST_F(PackTest, APatchRewritesThePackInKeyOrder) {
    PackFileUtils files;
    const std::string patch = platform.addWritable("patch", samplePatch());
    ASSERT_TRUE(files.patchResource(patch));
    // The patch replaces a, adds c and removes 图/b; there is no d afterwards.
    EXPECT_EQ(read(files, "a") + read(files, "c") + read(files, "d") + read(files, "图/b"), "ZCnonenone");
    // The pack has moved on by one version, so the same patch no longer applies.
    EXPECT_FALSE(files.patchResource(patch));

    // The map sorts by key, so the expected file needs no knowledge of which name has the smaller
    // one.
    const std::map<uint32_t, char> contents{{packKey(u"a"), 'Z'}, {packKey(u"c"), 'C'}};
    FileBuilder expected;
    // The table starts at 20, after the header. Two records of 44 bytes, three numbers and a name
    // field each, put the data at 20 + 88 = 108.
    expected.text("OPK2").numbers({kPackVersion + 1, 2, 20, 108});
    // The stored size of 12 leaves out the plain size of 4 bytes in front of the data, so the
    // second entry begins at 108 + 4 + 12 = 124.
    expected.numbers({contents.begin()->first, 108, 12}).name().numbers({contents.rbegin()->first, 124, 12}).name();
    for (const auto& [key, content] : contents)
        expected.numbers({1}).text(expected.zlibOf(content));
    EXPECT_EQ(engine::readFile(packPath), expected.bytes);
}

TEST_F(PackTest, AFaultyPatchChangesNothing) {
    std::vector<Bytes> patches;
    // The version, each section's offset and count, and the first record's sizes and data.
    for (const size_t offset : {0, 8, 12, 16, 20, 24, 28, 36, 40, 82})
        patches.push_back(damaged(samplePatch(), offset));
    // Adds each shorter length down to an empty file, so a patch may end at whatever point.
    for (Bytes cut = samplePatch(); !cut.empty(); patches.push_back(cut))
        cut.pop_back();

    // One object takes all the patches in turn, so a refused one must leave it usable for the
    // next.
    PackFileUtils files;
    for (size_t index = 0; index < patches.size(); ++index)
        EXPECT_FALSE(files.patchResource(platform.addWritable("patch", patches[index]))) << index;
    EXPECT_EQ(read(files, "a") + read(files, "c"), "Anone");
    // The pack on disk must be unchanged byte for byte, not just still readable.
    EXPECT_EQ(engine::readFile(packPath), samplePack());
}

} // namespace
