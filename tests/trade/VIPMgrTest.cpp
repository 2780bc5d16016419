/*
 * Checks how VIP rows are read from the database, how privileges are looked up and how Init and
 * Destroy count their users. The fixture fills a table with two rows for level 3, and each test
 * calls Init itself before it asks for data. Levels without a row must give neutral answers
 * instead of failing.
 */
#include "trade/vip/VIPMgr.h"

#include "foundation/db/DbManager.h"
#include "foundation/db/Query.h"

#include <gmock/gmock.h>

namespace {

void run(const std::string& sql) {
    Query statement(sql);
    // ASSERT_FALSE needs a function that returns void, which is why this is a helper of its own.
    ASSERT_FALSE(statement.failed()) << sql;
    statement.next();
}

class VIPMgrTest : public testing::Test {
protected:
    VIPMgrTest() {
        c_db_manager::getSingleton()->create_a_connection(":memory:", "");
        run("CREATE TABLE VIPData (VipLevel INTEGER, auction_add INTEGER, hanghui_add INTEGER, yanhuo_add INTEGER, "
            "viptime INTEGER, score_add INTEGER, fuben_times_add INTEGER, lottery_off INTEGER, recharge INTEGER, "
            "\"desc\" TEXT, msg TEXT, item1 INTEGER, num1 INTEGER, item2 INTEGER, num2 INTEGER, item3 INTEGER, "
            "num3 INTEGER, item4 INTEGER, num4 INTEGER, item5 INTEGER, num5 INTEGER, item6 INTEGER, num6 INTEGER)");
        // The recharge of 5000000000 doesn't fit into 32 bits, so it shows whether the column is
        // read as a wide number.
        run("INSERT INTO VIPData VALUES (3, 2, 4, 7, 30, 15, 1, 85, 5000000000, '5303', 'three', "
            "1100011, 5, 0, 0, 1300001, 2, 1400015, 1, 0, 9, 1400200, 3)");
        // A second row for the same level: if it won, auctionAdd would be 9 and not 2.
        run("INSERT INTO VIPData VALUES (3, 9, 9, 9, 9, 9, 9, 9, 9, '1', 'second row of three', "
            "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    }

    // Gives back the registration of tests that call Init and leave it at that.
    ~VIPMgrTest() override { vip.Destroy(); }

    VIPMgr vip;
};

TEST_F(VIPMgrTest, ARowKeepsItsFirstReadingAndFourRewards) {
    vip.Init();
    const vip_proto& three = vip.getVipData(3);
    EXPECT_EQ(three.auctionAdd, 2) << "the first row of a level stays";
    EXPECT_EQ(three.recharge, 5000000000);
    EXPECT_EQ(three.description, 5303);
    EXPECT_EQ(three.descriptionText, "5303");
    EXPECT_EQ(three.message, "three");
    // The first four pairs are kept by position, so item2 with id 0 still fills rewards[1]. Pairs
    // five and six are kept only if they name an item: 0 with 9 is dropped and 1400200 with 3
    // becomes extraItems[0].
    ASSERT_EQ(three.rewards.size(), 4U);
    EXPECT_EQ(three.rewards[1].typeId, 0U) << "an empty reward keeps its place";
    EXPECT_EQ(three.rewards[3].typeId, 1400015U);
    ASSERT_EQ(three.extraItems.size(), 1U) << "the fifth pair names no item";
    EXPECT_EQ(three.extraItems[0].typeId, 1400200U);
    EXPECT_EQ(three.extraItems[0].count, 3);

    EXPECT_EQ(vip.getVipData(4).vipLevel, -1);
    // An unknown level gives the shared invalid record itself, so callers may compare addresses.
    EXPECT_EQ(&vip.getVipData(4), &VIPMgr::INVALID_VIP_DATA);
}

TEST_F(VIPMgrTest, OnlyThreePrivilegesAreAnsweredByNumber) {
    vip.Init();
    // Numbers 1, 4 and 7 answer with auction_add, hanghui_add and yanhuo_add of the row. The rest
    // give 0, even though score_add and fuben_times_add are stored; those have getters of their
    // own.
    const std::vector<std::pair<int, int>> answers{{1, 2}, {2, 0}, {3, 0}, {4, 4}, {5, 0}, {6, 0}, {7, 7}};
    for (const auto& [type, expected] : answers)
        EXPECT_EQ(vip.GetVipDataByIndex(3, static_cast<EVIPVType>(type)), expected) << type;
    EXPECT_EQ(vip.GetVipDataByIndex(11, kVipAuctionAdd), 0);
    EXPECT_EQ(vip.getScoreAdd(3), 15);
    EXPECT_EQ(vip.getFubenAdd(3), 1);
    EXPECT_EQ(vip.getFubenAdd(11), 0);
}

TEST_F(VIPMgrTest, EachDestroyTakesBackOneRegistration) {
    vip.Init();
    vip.Init();
    EXPECT_EQ(vip.registrations(), 2U);
    vip.Destroy();
    EXPECT_EQ(vip.registrations(), 1U);
    // One registration is left, yet the rows are already gone; the next Init has to load them
    // again.
    EXPECT_EQ(vip.getVipData(3).vipLevel, -1) << "the rows go with the world";
    vip.Init();
    EXPECT_EQ(vip.getVipData(3).auctionAdd, 2);
    vip.Destroy();
    vip.Destroy();
    vip.Destroy();
    // Init brought the count back to 2, so three calls go 2, 1, 0 and then stay at 0.
    EXPECT_EQ(vip.registrations(), 0U);
}

} // namespace
