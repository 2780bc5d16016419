/*
 * Checks what InstanceMgr makes of the dungeon tables: the records it reads, the map ids it
 * derives from file names, and the score, stars and rewards it gives for a clearing time. The
 * fixture opens an in-memory database with empty tables, and a test that needs records inserts its
 * rows before it calls the read methods, since later changes to the tables show only after another
 * read. The VIP bonus takes a second route, through a hook that the test itself connects to
 * VIPMgr. The star thresholds need no table and are tested without the fixture.
 */
#include "quests/dungeons/InstanceMgr.h"

#include "foundation/db/DbManager.h"
#include "foundation/db/Query.h"
#include "foundation/net/MessageId.h"
#include "quests/dungeons/DungeonHooks.h"
#include "trade/vip/VIPMgr.h"

#include <gmock/gmock.h>

namespace {

// The assertion returns from this helper only, so after bad SQL the calling test is marked as
// failed but still runs on.
void run(const std::string& sql) {
    Query statement(sql);
    ASSERT_FALSE(statement.failed()) << sql;
    statement.next();
}

class InstanceMgrTest : public testing::Test {
protected:
    InstanceMgrTest() {
        // SQLite keeps a ":memory:" database inside the connection, so no file is left behind. The
        // connection goes through the singleton because Query is given nothing but the SQL text.
        c_db_manager::getSingleton()->create_a_connection(":memory:", "");
        // INDEX is an SQL keyword, so the column of that name has to stay in quotes here and in
        // the statements that use it.
        run("CREATE TABLE InstanceInfo (\"index\" INTEGER, mapFileName TEXT, monsterType INTEGER, Title TEXT, "
            "Icon TEXT, BossDropInfo TEXT, backImage TEXT, DakID INTEGER, Level INTEGER, reward1 INTEGER, num1 "
            "INTEGER, reward2 INTEGER, num2 INTEGER, reward3 INTEGER, num3 INTEGER, reward4 INTEGER, num4 INTEGER, "
            "reward5 INTEGER, num5 INTEGER, monsterHead TEXT)");
        run("CREATE TABLE FubenInfo (\"index\" INTEGER, lvl INTEGER, timelimit INTEGER, exp INTEGER, mapFileName "
            "TEXT, DakID INTEGER, msg INTEGER, icon TEXT, backImage TEXT, item1 INTEGER, item2 INTEGER, item3 "
            "INTEGER, item4 INTEGER, item5 INTEGER, item6 INTEGER, item7 INTEGER, money TEXT)");
        run("CREATE TABLE FubenDrop (id INTEGER, item1 INTEGER, anim1 TEXT, item2 INTEGER, anim2 TEXT, item3 "
            "INTEGER, anim3 TEXT)");
        run("CREATE TABLE VIPData (VipLevel INTEGER, score_add INTEGER, fuben_times_add INTEGER)");
    }

    // The values follow from the index and the slot, so a mixed-up column shows at once. Index 1
    // gives the title 第1关, the icon icon1 and DakID 7001. Reward slot n holds type 100 + n with
    // count n, so the fifth reward is 105 with count 5.
    static void addInstance(int index, const std::string& map) {
        run(fmt::format("INSERT INTO InstanceInfo VALUES ({0}, '{1}', 0, '第{0}关', 'icon{0}', '', 'back{0}', {2}, "
                        "20, 101, 1, 102, 2, 103, 3, 104, 4, 105, 5, 'a,b')",
                        index, map, 7000 + index));
    }
};

TEST_F(InstanceMgrTest, TheTablesAreReadByTheirColumns) {
    addInstance(0, "s1");
    addInstance(1, "s2");
    // The zeros between the items and the x within the money are deliberate: they show that gaps
    // close up in the item list, while a bad amount keeps its place in the money list.
    run("INSERT INTO FubenInfo VALUES (0, 25, 600, 1000, 'f1', 9001, 77, 'ic', 'pic', 201, 0, 203, 0, 0, 0, 207, "
        "'100,x,300')");
    run("INSERT INTO FubenInfo VALUES (1, 0, 0, 0, 'f2', 9002, 78, '', '', 0, 0, 0, 0, 0, 0, 0, '-1')");
    run("INSERT INTO FubenDrop VALUES (500, 301, 'glow', 0, '', 303, 'spark')");
    InstanceMgr dungeons;
    dungeons.readInstanceInfo();
    dungeons.readFubenInfo();
    dungeons.readFubenDropData();

    EXPECT_EQ(dungeons.getInstanceIndex(), (std::vector<int>{0, 1}));
    const InstanceInfo second = dungeons.getInstanceInfo(1);
    EXPECT_EQ(second.mapId, MapId{_crc32(u"s2")});
    EXPECT_EQ(second.Title, "第1关");
    EXPECT_EQ(second.DakID, 7001);
    EXPECT_EQ(second.rewards[4].typeId, 105U);
    EXPECT_EQ(second.rewards[4].count, 5);
    EXPECT_EQ(second.monsterHead, (std::vector<std::string>{"a", "b"}));

    const FubenInfo first = dungeons.getFubenInfo(0);
    EXPECT_EQ(first.lvl, 25);
    EXPECT_EQ(first.items, (std::vector<ItemTypeId>{201, 203, 207})) << "a column of 0 is skipped";
    EXPECT_EQ(first.money, (std::vector<int32_t>{100, 0, 300})) << "what is no number counts 0";
    EXPECT_TRUE(dungeons.getFubenInfo(1).money.empty()) << "-1 has no money";

    const BossDrops& drops = dungeons.getDropData(500);
    // The row names items in its first and third columns only. The empty second one is left out,
    // so 303 moves up to position 1.
    ASSERT_EQ(drops.size(), 2U);
    EXPECT_EQ(drops[1], (std::pair<ItemTypeId, std::string>{303, "spark"}));
    // Comparing addresses proves that an unknown id gives the shared empty record itself, not a
    // copy or a new entry.
    EXPECT_EQ(&dungeons.getDropData(501), &InstanceMgr::INVALID_DROP_DATA);

    // Rows and indexes that the tables lack give default records.
    EXPECT_EQ(dungeons.getInstanceInfo(5).index, -1);
    EXPECT_EQ(dungeons.getInstanceInfo(5).DakID, -1);
    EXPECT_EQ(dungeons.getFubenInfo(9).index, -1);
    // The file name f1 comes from FubenInfo and m1 is in neither table.
    EXPECT_TRUE(dungeons.isDungeonMap(MapId{_crc32(u"f1")}));
    EXPECT_FALSE(dungeons.isDungeonMap(MapId{_crc32(u"m1")}));

    // Reading again refreshes rows in place; the drops start again.
    run("UPDATE InstanceInfo SET Title = '新' WHERE \"index\" = 1");
    // Drop 500 is already loaded from the first read, so the second read has to forget ids that
    // the table no longer holds.
    run("DELETE FROM FubenDrop");
    dungeons.readInstanceInfo();
    dungeons.readFubenDropData();
    EXPECT_EQ(dungeons.getInstanceInfo(1).Title, "新");
    EXPECT_TRUE(dungeons.getDropData(500).empty());
}

TEST_F(InstanceMgrTest, MapIdsAreTheHashOfTheFileName) {
    EXPECT_EQ(InstanceMgr::mapIdOfFileName("d4"), MapId{_crc32(u"d4")});
    EXPECT_EQ(InstanceMgr::mapIdOfFileName(""), MapId{kNoId});
    // Only the first 300 characters count: a name of 400 gets the id of its first 300.
    const std::string longName(400, 'x');
    EXPECT_EQ(InstanceMgr::mapIdOfFileName(longName), MapId{_crc32(std::u16string(300, u'x'))});
}

TEST_F(InstanceMgrTest, AResultIsScoredByItsTime) {
    addInstance(0, "s1");
    // The row with index 8 is the one whose result must be flagged as last; index 0 must not be.
    addInstance(8, "s9");
    InstanceMgr dungeons;
    dungeons.readInstanceInfo();
    const MapId first{_crc32(u"s1")};

    struct Case {
        uint32_t seconds;
        int score;
        int stars;
        // The item expected in the third reward slot. The first two slots are the same for every
        // case, and the stars choose this one.
        ItemTypeId starReward;
    };
    // In these cases the score is 18000 less 10 for each second: 90 seconds give 18000 - 900 =
    // 17100. The pair 1199 and 1200 lies on either side of the one-star limit, with 6010 and 6000
    // points. One and two stars share reward 103.
    for (const Case& expected : {Case{90, 17100, 5, 105}, Case{400, 14000, 4, 104}, Case{600, 12000, 2, 103},
                                 Case{1199, 6010, 2, 103}, Case{1200, 6000, 1, 103}, Case{3000, -12000, 1, 103}}) {
        const std::optional<ClearingData> result = dungeons.scoreResult(first, expected.seconds);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->score, expected.score) << expected.seconds;
        EXPECT_EQ(result->stars, expected.stars) << expected.seconds;
        EXPECT_EQ(result->maxScore, 18000);
        EXPECT_EQ(result->rewards[0].typeId, 101U);
        EXPECT_EQ(result->rewards[1].count, 2);
        EXPECT_EQ(result->rewards[2].typeId, expected.starReward) << expected.seconds;
        EXPECT_FALSE(result->isLast);
        EXPECT_EQ(result->backImage, "back0");
    }
    EXPECT_TRUE(dungeons.scoreResult(MapId{_crc32(u"s9")}, 100)->isLast);
    EXPECT_FALSE(dungeons.scoreResult(MapId{_crc32(u"f1")}, 100)) << "no instance";

    // Days of seconds cannot overflow the score into a good one.
    const std::optional<ClearingData> slowest = dungeons.scoreResult(first, 0xFFFFFFFF);
    // Ten points for each of 4294967295 seconds exceed 32 bits. Wrapped arithmetic would deduct
    // -10 and give 18010, more than the maximum score and worth five stars.
    EXPECT_LT(slowest->score, 0);
    EXPECT_EQ(slowest->stars, 1);
    EXPECT_EQ(slowest->maxVipBonus, 0) << "no VIP row: the bar shows nothing";
}

TEST_F(InstanceMgrTest, TheTopVipLevelSetsTheBonusBar) {
    addInstance(0, "s1");
    // The rows go in before Init, so that they exist when the VIP manager is set up. Level 0 adds
    // nothing and level 10, the highest, adds 30.
    run("INSERT INTO VIPData VALUES (0, 0, 0), (10, 30, 5)");
    VIPMgr::getInstance()->Init();
    // Scoring asks for the VIP addition through this hook, so the test has to connect it to VIPMgr
    // before scoreResult is called.
    dungeonHooks().getScoreAdd.fill([](int level) { return VIPMgr::getInstance()->getScoreAdd(level); });
    InstanceMgr dungeons;
    dungeons.readInstanceInfo();
    const std::optional<ClearingData> result = dungeons.scoreResult(MapId{_crc32(u"s1")}, 90);
    EXPECT_EQ(result->vipBonus, 0) << "the player's own level has none";
    // The bar is 30 percent of the maximum score, 18000 * 30 / 100 = 5400, and not of the 17100
    // points reached here, which would give 5130.
    EXPECT_EQ(result->maxVipBonus, 5400);
}

// A threshold itself still belongs to the lower rating. Without a bonus, 299 seconds score 15010
// and earn five stars, while 300 seconds score exactly 15000 and earn four.
TEST(InstanceStars, TotalsAboveEachThresholdGiveMoreStars) {
    for (const auto& [total, stars] : std::initializer_list<std::pair<int, int>>{
             {15001, 5}, {15000, 4}, {13801, 4}, {13800, 3}, {12001, 3}, {12000, 2}, {6001, 2}, {6000, 1}, {-5, 1}})
        EXPECT_EQ(InstanceMgr::starsFor(total), stars) << total;
}

} // namespace
