#include "quests/rewards/RewardMgr.h"

#include "foundation/db/DbManager.h"
#include "foundation/db/Query.h"
#include "foundation/net/TcpClient.h"
#include "journeys/LiteralBytes.h"

#include <gmock/gmock.h>

namespace {

using State = OnlineRewardData::State;

void run(const std::string& sql) {
    Query statement(sql);
    ASSERT_FALSE(statement.failed()) << sql;
    statement.next();
}

/// The manager reads its table and registers its handlers when first used.
void deliver(const LiteralBytes& message) {
    RewardMgr::getInstance();
    c_tcp_client::getSingleton()->dispatch(message.bytes());
}

/// Where the online gifts stand: the next gift to claim, and the seconds still to go until the last.
void giftsAt(int32_t nextGift, uint32_t secondsToGo) {
    deliver(LiteralBytes("NET_SIS_new_role_gift", 20).at(8, nextGift).at(12, secondsToGo).at(16, 1));
}

class RewardMgrTest : public testing::Test {
protected:
    RewardMgrTest() {
        c_db_manager::getSingleton()->create_a_connection(":memory:", "");
        run("CREATE TABLE OnlineReward (\"index\" INTEGER, \"desc\" TEXT, time INTEGER, item1 INTEGER, num1 INTEGER, "
            "item2 INTEGER, num2 INTEGER, item3 INTEGER, num3 INTEGER)");
    }
    ~RewardMgrTest() override { RewardMgr::deleteInstance(); }

    /// Rows for the gifts of these order numbers, each with one reward.
    static void addGifts(std::initializer_list<std::pair<int, int>> timesByGift) {
        for (const auto& [gift, time] : timesByGift)
            run(fmt::format("INSERT INTO OnlineReward VALUES ({}, 'gift {}', {}, 1100013, 2, 7, 0, 0, 0)", gift + 1,
                            gift, time));
    }

    static std::vector<int> states() {
        std::vector<int> result;
        for (const OnlineRewardData& gift : RewardMgr::getInstance()->onlineRewards())
            result.push_back(gift.state);
        return result;
    }

    static const OnlineRewardData& gift(size_t slot) { return RewardMgr::getInstance()->onlineRewards()[slot]; }
};

TEST_F(RewardMgrTest, GiftsBeforeTheNextAreClaimedAndTheRestFollowTheOnlineTime) {
    addGifts({{0, 60}, {1, 120}, {2, 240}, {3, 300}, {4, 500}, {5, 900}, {6, 1200}, {7, 1800}, {8, 2700}, {9, 3600}});
    run("INSERT INTO OnlineReward VALUES (11, 'none', 1, 0, 0, 0, 0, 0, 0)");
    EXPECT_FALSE(RewardMgr::getInstance()->isOnlineReward());
    EXPECT_EQ(gift(3).desc, "gift 3");
    ASSERT_EQ(gift(3).rewards.size(), 1U) << "a reward with no count is left out";
    EXPECT_EQ(gift(3).rewards[0].type, 1100013U);

    giftsAt(3, 3000); // 600 seconds online
    EXPECT_THAT(states(), testing::ElementsAre(State::kClaimed, State::kClaimed, State::kClaimed, State::kClaimable,
                                               State::kWaiting, State::kCounting, State::kCounting, State::kCounting,
                                               State::kCounting, State::kCounting));
    EXPECT_FLOAT_EQ(gift(5).secondsLeft, 300);
    EXPECT_TRUE(RewardMgr::getInstance()->isOnlineReward());

    // The countdown goes in steps of just over a second, by all the time gathered.
    RewardMgr::getInstance()->update(0.6F);
    EXPECT_FLOAT_EQ(gift(5).secondsLeft, 300);
    RewardMgr::getInstance()->update(0.6F);
    EXPECT_FLOAT_EQ(gift(5).secondsLeft, 298.8F);

    // Slot 4 has claimed no predecessor yet: at zero slot 5 waits.
    for (int step = 0; step < 300; ++step)
        RewardMgr::getInstance()->update(1.01F);
    EXPECT_EQ(gift(5).state, State::kWaiting);

    giftsAt(kNoGiftLeft, 0);
    EXPECT_THAT(states(), testing::Each(State::kClaimed));
    EXPECT_FALSE(RewardMgr::getInstance()->onlineGiftsActive());
}

TEST_F(RewardMgrTest, ACountdownThatReachesZeroAfterAClaimedGiftMayBeClaimed) {
    addGifts({{0, 60}, {1, 120}, {9, 600}});
    giftsAt(1, 550); // 50 seconds online
    EXPECT_FLOAT_EQ(gift(1).secondsLeft, 70);
    for (int step = 0; step < 70; ++step)
        RewardMgr::getInstance()->update(1.01F);
    EXPECT_EQ(gift(1).state, State::kClaimable);
}

TEST_F(RewardMgrTest, TheOnlineTimeNeitherWrapsNorComesFromAGiftWithoutARow) {
    // Slot 9 has no row: the time to go counts towards slot 2, the last that has one.
    addGifts({{0, 60}, {1, 120}, {2, 300}});
    giftsAt(0, 180); // 120 seconds online
    EXPECT_THAT(states(), testing::ElementsAre(State::kClaimable, State::kWaiting, State::kCounting, State::kNoData,
                                               State::kNoData, State::kNoData, State::kNoData, State::kNoData,
                                               State::kNoData, State::kNoData));
    EXPECT_FLOAT_EQ(gift(2).secondsLeft, 180);

    // More to go than the last gift takes: nobody has been online a negative time, so everything still counts.
    giftsAt(0, 400);
    const std::vector<int> now = states();
    EXPECT_THAT(std::vector(now.begin(), now.begin() + 3), testing::Each(State::kCounting));
    EXPECT_FLOAT_EQ(gift(0).secondsLeft, 160);
}

TEST_F(RewardMgrTest, RewardListsTakeWholeListsAndSingleEntriesThatFit) {
    LiteralBytes lists("NET_SIS_get_reward_data", 8 + 1152);
    lists.at<uint32_t>(8 + 12 * 12 * 2 + 12 * 5, 77);    // source 2, entry 5
    lists.at<uint32_t>(8 + 12 * 12 * 2 + 12 * 6 + 4, 9); // only a later word: not there
    deliver(lists);
    RewardMgr& rewards = *RewardMgr::getInstance();
    EXPECT_EQ(rewards.getRewardCount(E_REWARDFROM{2}), 1);

    const auto entry = [](int32_t source, uint8_t index, uint32_t first) {
        return LiteralBytes("NET_SIS_update_reward_data", 25).at(8, source).at(12, index).at(13, first);
    };
    deliver(entry(7, 11, 5));
    deliver(entry(2, 5, 0));
    deliver(entry(8, 0, 5));
    deliver(entry(-1, 0, 5));
    deliver(entry(0, 12, 5));
    EXPECT_EQ(rewards.getRewardCount(E_REWARDFROM{7}), 1);
    EXPECT_EQ(rewards.getRewardCount(E_REWARDFROM{2}), 0);
    EXPECT_EQ(rewards.rewardLists()[7][11].first, 5U);
    int present = 0;
    for (int source = 0; source < kRewardSources; ++source)
        present += rewards.getRewardCount(E_REWARDFROM{source});
    EXPECT_EQ(present, 1) << "entries outside the lists are ignored";
}

} // namespace
