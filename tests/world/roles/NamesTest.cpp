/*
 * Checks how names are fetched, kept and replaced. A query for an unknown name returns false and
 * queues a request; requests leave in the order of asking, spaced in time. Answers fill the store
 * and are announced through a signal. The older name store at the end differs in that it keeps the
 * first name given for an id.
 */
#include "world/roles/RolesFixture.h"

#include "foundation/time/Clock.h"
#include "world/roles/names/NameMgr2.h"
#include "world/roles/names/PlayerNameMgr.h"

namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

class NamesTest : public RolesFixture {
protected:
    static NameMgr2& names() { return *NameMgr2::getInstance(); }

    // Output of the queries. Its starting text shows that a query without an answer leaves it
    // alone.
    std::string name = "unchanged";
};

TEST_F(NamesTest, RoleNamesAreAskedForInBatchesOfFiftyFiveSecondsApart) {
    // Lets the requests that came with entering the world go out first, so that they neither fill
    // a batch nor delay one.
    wait(6);
    forgetRequests();
    // 120 ids are each asked for twice. The repeats must not take up room: the batches hold 50, 50
    // and 20.
    for (RoleId id = 5120; id > 5000; --id) {
        EXPECT_FALSE(names().queryName(id, name));
        names().queryName(id, name);
    }
    EXPECT_EQ(name, "unchanged");

    Bytes first = expectBody("NET_SIC_role_set_some_name");
    const double firstSent = Clock::seconds();
    // Two words of head and 50 ids make 208 bytes; the last batch of 20 makes 88.
    EXPECT_THAT(first, SizeIs(208));
    first.resize(16);
    EXPECT_EQ(first, words({0, 50, 5120, 5119}));
    EXPECT_THAT(expectBody("NET_SIC_role_set_some_name"), SizeIs(208));
    EXPECT_NEAR(Clock::seconds() - firstSent, 5.1, 0.4);
    EXPECT_THAT(expectBody("NET_SIC_role_set_some_name"), SizeIs(88));
}

TEST_F(NamesTest, GuildNamesAreAskedForOneAtATime) {
    letTheTownsGuildNamesGo();
    const double start = Clock::seconds();
    // The ids are out of order on purpose, to tell the order of asking from a sorted one.
    for (const uint32_t id : {73, 71, 72})
        names().queryGuildName(id, name);
    for (const uint32_t id : {73, 71, 72})
        EXPECT_EQ(expectBody("NET_SIC_get_guild_name"), words({id}));
    EXPECT_GE(Clock::seconds() - start, 1);
}

TEST_F(NamesTest, AnswersAreKeptAndAnnouncedUnlessTheirCountLies) {
    std::vector<std::pair<RoleId, std::string>> announced;
    const ScopedConnection listening =
        names().nameArrived.connect([&](RoleId id, const std::string& text) { announced.emplace_back(id, text); });
    // One whole record: an id and a name of 32 UTF-16 units that fills its field with no closing
    // zero. The count says 2, so the message is refused as a whole and announces nothing.
    Bytes answer = words({0, 2, 901});
    for (int unit = 0; unit < 32; ++unit)
        answer.insert(answer.end(), {'x', 0});
    expectError("NET_SIS_role_get_some_name");
    sendBody("NET_SIS_role_get_some_name", answer);
    // Byte 4 is the low byte of the count, which now agrees with the one record.
    answer[4] = 1;
    sendBody("NET_SIS_role_get_some_name", answer);
    EXPECT_THAT(announced, ElementsAre(Pair(901, std::string(32, 'x'))));

    // A new name replaces a known one. An empty name is ignored, and so is an id that was not
    // known before.
    names().updateRoleName(901, "renamed");
    names().updateRoleName(901, "");
    names().updateRoleName(902, "stranger");
    EXPECT_TRUE(names().queryName(901, name));
    EXPECT_EQ(name, "renamed");
    EXPECT_FALSE(names().queryName(902, name));
    names().Destroy();
    EXPECT_FALSE(names().queryName(901, name));
}

TEST(PlayerNameMgrTest, AnIdKeepsItsFirstName) {
    PlayerNameMgr names;
    names.AddPlayerName(1, "first");
    names.AddPlayerName(1, "second");
    names.AddPlayerName(kNoId, "nobody");
    std::string name;
    EXPECT_TRUE(names.GetPlayerNameByID(1, name));
    // The failed guild lookup writes to the same string, which must still hold the player's name
    // afterwards.
    EXPECT_FALSE(names.GetGuildNameByID(1, name) || names.HasPlayerName(kNoId));
    EXPECT_EQ(name, "first");
}

} // namespace
