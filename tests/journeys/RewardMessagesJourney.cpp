// What the reward manager asks for on entering the world, what it keeps of the contests of a new server, and how it
// tells the answers to the claims that no welfare page follows: the contests' rewards and the rewards for spending.
#include "foundation/text/StringMgr.h"
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "quests/rewards/RewardMgr.h"
#include "world/World.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleManager.h"

namespace {

using RewardMessagesJourney = WorldJourney;

LiteralBytes contestAnswer(int32_t result) {
    return LiteralBytes("NET_SIS_get_server_acitvity_receive", 12).at(8, result);
}

LiteralBytes spendingAnswer(int32_t result) {
    return LiteralBytes("NET_SIS_get_totalyuanbao_consume_reward", 12).at(8, result);
}

TEST_F(RewardMessagesJourney, EnteringAsksForTheRewardsAndTheContestsDay) {
    enterWorld();
    EXPECT_EQ(server().requestBytes<NET_SIC_get_reward_data>(),
              std::vector<engine::Bytes>{LiteralBytes("NET_SIC_get_reward_data", 8).bytes()});
    EXPECT_EQ(server().requestBytes<NET_SIC_get_server_acitvity>(),
              std::vector<engine::Bytes>{LiteralBytes("NET_SIC_get_server_acitvity", 8).bytes()});

    // One message, two handlers: the day goes to the world, the ranks of yesterday to the player.
    send(LiteralBytes("NET_SIS_get_server_acitvity", 40).at<int32_t>(8, 6).at<int32_t>(12, 2).at<int32_t>(36, 9));
    waitUntil([] { return World::getInstance()->serverActivityDay == 6; }, "the contests' day");
    EXPECT_EQ(localPlayer()->serverActivityRanks, (std::array<int, 7>{2, 0, 0, 0, 0, 0, 9}));
}

TEST_F(RewardMessagesJourney, ClaimsOfContestsAndSpendingAreSentAndTheirAnswersTold) {
    enterWorld();
    server().holdAnswer<NET_SIC_get_server_acitvity_receive>();
    server().holdAnswer<NET_SIC_get_totalyuanbao_consume_reward>();
    RewardMgr& rewards = *RewardMgr::getInstance();
    rewards.getServerActivityReward(3);
    EXPECT_EQ(expectRequestBytes("NET_SIC_get_server_acitvity_receive"),
              LiteralBytes("NET_SIC_get_server_acitvity_receive", 12).at<int32_t>(8, 3).bytes());
    rewards.getYBConsumeReplyReward(9);
    rewards.getYBConsumeReplyReward(8);
    EXPECT_EQ(expectRequestBytes("NET_SIC_get_totalyuanbao_consume_reward"),
              LiteralBytes("NET_SIC_get_totalyuanbao_consume_reward", 9).at<uint8_t>(8, 8).bytes())
        << "a tier above 8 is not sent";

    const std::vector<std::pair<LiteralBytes, int>> told{
        {contestAnswer(0), 6011}, {contestAnswer(1), 6007},  {contestAnswer(2), 6008},  {contestAnswer(3), 6009},
        {contestAnswer(4), 6010}, {spendingAnswer(0), 2175}, {spendingAnswer(1), 6007}, {spendingAnswer(4), 2313}};
    for (const auto& [answer, text] : told) {
        send(answer);
        waitText(uiText(text));
        waitTextGone(uiText(text));
    }
    // Other results tell nothing.
    send(contestAnswer(5));
    send(contestAnswer(-1));
    send(spendingAnswer(2));
    wait(0.5F);
    for (const auto& [answer, text] : told)
        EXPECT_FALSE(hasText(uiText(text))) << text;
}

} // namespace
