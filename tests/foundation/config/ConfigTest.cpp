#include "foundation/config/CFGReader.h"
#include "foundation/config/ClientCfg.h"
#include "platform/FileUtils.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace {

class ConfigTest : public testing::Test {
protected:
    std::string fileText() const { return std::string(engine::asText(engine::readFile(path).value())); }

    TestPlatform platform;
    const std::string path = platform.writableFolder() + "playerClient.cfg";
};

TEST_F(ConfigTest, FoldersComeFromTheBuiltInTable) {
    EXPECT_EQ(artPath("NPC", "a.bsprite"), "Art/Effect/a.bsprite");
    EXPECT_EQ(CFGReader::instance()->get_profile_string("Audio", "UI", "none"), "none");
}

TEST_F(ConfigTest, AFileIsParsedLenientlyAndWrittenInOrder) {
    platform.addWritable("playerClient.cfg",
                         "c]x=1\n[b]\nold=1\n[[a]]z=1\nz=2\n\nk=a=b\ne=\nab\nr==5%3D\r\n[d][b]\nk= v");
    ClientCfg().flush();
    EXPECT_EQ(fileText(), "[a]\nk=a\nr=5%3D\r\nz=2\n[b]\nk= v\n[c]\nx=1\n[d]\n");
}

TEST_F(ConfigTest, NumbersRoundTrip) {
    {
        ClientCfg settings;
        settings.setDWORD(ClientCfg::roleSection(7), "time", 4000000000);
        settings.setInt64("general", "big", INT64_MIN);
        settings.setString("general", "word", "abc");
    }
    const ClientCfg settings;
    EXPECT_EQ(settings.getDWORD("set_7", "time"), 4000000000);
    EXPECT_EQ(settings.getInt64("general", "big"), INT64_MIN);
    EXPECT_EQ(settings.getInt("general", "word", 3), 0);
    EXPECT_EQ(settings.getInt("general", "absent", -5), -5);
}

TEST_F(ConfigTest, NoValueCanCutItselfShortOrForgeASection) {
    for (const std::string value : {"a=b", "==", "x\n[admin]\non=1", "[%5B%25", "%", "%3D", "]]", "a=%"}) {
        ClientCfg().setString("general", "name", value);
        const ClientCfg settings;
        EXPECT_EQ(settings.getString("general", "name"), value);
        EXPECT_EQ(settings.getInt("admin", "on"), 0);
    }
    CFGReader2 reader;
    EXPECT_FALSE(reader.set_profile_string("a]b", "key", "1"));
    EXPECT_FALSE(reader.set_profile_string("a", "k=y", "1"));
}

TEST_F(ConfigTest, AFailedWriteLeavesTheOldFile) {
    platform.addWritable("playerClient.cfg", "[a]\nk=v\n");
    CFGReader2 reader(path.c_str());
    reader.set_profile_string("a", "k", std::string(100, 'x'));

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit fullDisk{10, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool written = reader.write(path.c_str());
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_FALSE(written);
    EXPECT_EQ(fileText(), "[a]\nk=v\n");
}

} // namespace
