/*
 * Checks the parsing of the server list from small XML texts: what absent or unreadable attributes
 * become, which of several entries counts, and which texts are refused outright. Version numbers
 * are checked on their own.
 */
#include "app/login/ServerListFile.h"

#include <gtest/gtest.h>

TEST(ServerListFile, FillsInWhatIsMissingAndLetsTheLastAnnouncementWin) {
    const auto file = ServerListFile::parse(R"(<any>
        <zone name="A&amp;B" version="v1.2" ip="10.0.0.1" port="4100" serial="3">
          <server name="one" status="2" serial="31" serverType="1"/>
          <other name="old" merge="1" namedest="one" status="busy"/>
        </zone>
        <zone name="A&amp;B"><server name="hidden"/></zone>
        <zone/><unknown/>
        <recomment zoneName="x" serverName="y"/><recomment zoneName="z"/>
        <version version="1"/><version version="2"/><tip text="a/b"/>
      </any>)");
    ASSERT_TRUE(file);
    // Both zones named A&B and the nameless one are kept; the unknown element is passed over.
    ASSERT_EQ(file->zones.size(), 3U);
    EXPECT_EQ(file->findZone("A&B")->zone.port, 4100);
    EXPECT_EQ(file->findZone("")->zone.port, 0);

    EXPECT_TRUE(file->findServer("A&B", "one")->isNew());
    EXPECT_EQ(file->findServer("A&B", "old")->hostName(), "one");
    EXPECT_EQ(file->findServer("A&B", "old")->status, 0);
    // A search stops at the first zone of that name, so a server in the second A&B is not found.
    EXPECT_EQ(file->findServer("A&B", "hidden"), nullptr);

    EXPECT_EQ(file->recommendedZone, "z");
    // The last recommendation replaces the whole pair: its missing server name does not leave the
    // earlier y standing.
    EXPECT_EQ(file->recommendedServer, "");
    EXPECT_EQ(file->version, "2");
    EXPECT_EQ(file->tip, "a/b");
    EXPECT_FALSE(file->festivalItemName);
}

TEST(ServerListFile, NeedsARootElement) {
    for (const char* text : {"", "words", "<?xml version=\"1.0\"?>", "<!-- none -->", "<list><zone></list>"})
        EXPECT_FALSE(ServerListFile::parse(text)) << text;
}

TEST(ServerListFile, AVersionNumberIsMadeOfItsDigitsAlone) {
    // Dots and letters are dropped and the rest is read as one number, so leading zeros vanish:
    // "0.0.7" becomes 007, which is 7.
    const std::pair<const char*, int> cases[] = {{"2.0.5", 205}, {"v1.2", 12}, {"beta", 0}, {"", 0}, {"0.0.7", 7}};
    for (const auto& [version, number] : cases)
        EXPECT_EQ(versionNumber(version), number) << version;
}
