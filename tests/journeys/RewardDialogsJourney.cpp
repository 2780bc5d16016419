// The reward dialog claims the source that it was given, and the sign-in dialog claims only with a day chosen; each
// reads what it needs before it closes.
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "quests/rewards/RewardAnswers.h"
#include "quests/rewards/RewardUi.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

using RewardDialogsJourney = WorldJourney;

// The result is dereferenced at once, so the dialog must be open when this is called.
RewardUi& rewardDialog() {
    return *UiMgr::getInstance()->getUi<RewardUi>();
}

SignInUi& signInDialog() {
    return *UiMgr::getInstance()->getUi<SignInUi>();
}

TEST_F(RewardDialogsJourney, TheRewardDialogClaimsItsSource) {
    enterWorld();
    RewardUi::open();
    waitText("领取后奖励将放入背包");
    rewardDialog().setTitle("首充礼包");
    // The same item goes into the places 0 and 7. Neither reaches the server, as the request below
    // carries only the source.
    rewardDialog().setItemData(0, 1100013, 5);
    rewardDialog().setItemData(7, 1100013, 5);
    rewardDialog().setSource(E_REWARDFROM{3});
    waitText("首充礼包");
    press("onGetBtnPressed");
    // The source is a 32-bit number at offset 8 of the 13 bytes.
    EXPECT_EQ(expectRequestBytes("NET_SIC_receive_reward"),
              LiteralBytes("NET_SIC_receive_reward", 13).at<int32_t>(8, 3).bytes());
    EXPECT_FALSE(RewardUi::isOpen());

    // One never given a source claims source 0.
    RewardUi::open();
    waitText("领取后奖励将放入背包");
    press("onGetBtnPressed");
    EXPECT_EQ(expectRequestBytes("NET_SIC_receive_reward"), LiteralBytes("NET_SIC_receive_reward", 13).bytes());
}

TEST_F(RewardDialogsJourney, TheSignInDialogClaimsOnlyWithADayChosen) {
    server().feature<RewardAnswers>().signInLevel = 4;
    enterWorld();
    server().feature<RewardAnswers>().sendDay();
    // The dialog reads the day's counters, so they must have arrived before it opens.
    waitUntil([] { return localPlayer()->getRoleDayClearInfo(kDaySignIn) == 0; }, "the day's counters");
    SignInUi::open();
    waitText("已连续签到天数");
    EXPECT_TRUE(hasText("5"));
    press("onReciveBtnPressed");
    EXPECT_FALSE(SignInUi::isOpen());
    // Lets the client run on after the press, so a late request would be noticed.
    step();
    expectNoRequest("NET_SIC_get_sign_reward");

    SignInUi::open();
    waitText("已连续签到天数");
    // A second choice replaces the first. Which day was chosen is not sent: the request is the
    // eight bytes of its header alone.
    signInDialog().setSelectItem(7);
    signInDialog().setSelectItem(4);
    press("onReciveBtnPressed");
    EXPECT_EQ(expectRequestBytes("NET_SIC_get_sign_reward"), LiteralBytes("NET_SIC_get_sign_reward", 8).bytes());
}

} // namespace
