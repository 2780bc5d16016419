// The welfare window: signing in, the online gifts, vitality, the level gifts and the gift code.
#include "foundation/text/StringMgr.h"
#include "items/SampleInventory.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "quests/rewards/ActiveUiNode.h"
#include "quests/rewards/RewardAnswers.h"
#include "quests/rewards/RewardMgr.h"
#include "quests/rewards/WelfarePages.h"
#include "quests/rewards/WelfareUi.h"
#include "ui/layout/ChildLookup.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr ItemTypeId kSmallLifePotion = 1100013;
constexpr ItemTypeId kExpPill = 1100011;
constexpr ItemTypeId kTownScroll = 1300001;

// Sets up the server's reward state, opens the window and claims gifts by touch. State that the
// client reads on entering, such as points or the sign-in level, is set before enterWorld. The
// lookups go through the window's child tags.
class WelfareJourney : public WorldJourney {
protected:
    RewardAnswers& rewards() { return server().feature<RewardAnswers>(); }
    static int owned(ItemTypeId type) { return PackageManager::getInstance()->getItemNumber(EICT_Bag, type); }

    void openWelfare() {
        openWindow(kUiWelfare);
        waitText("连续签到第1天");
    }

    /// The tabs are pictures: a tap on one chooses its page.
    void choosePage(int page) {
        // Tab tags start at 101, so page 2 hangs on child 103. The wait also allows for a moment
        // without a layer.
        tap(childOf(WelfareUi::layer(), 0, 101 + page));
        waitUntil([page] { return WelfareUi::layer() && WelfareUi::layer()->page() == page; }, "the page");
    }

    template <class Page>
    static Page* page(int number) {
        return childOf<Page>(WelfareUi::layer(), 0, number);
    }

    // The mark is child 1 of its tab. A missing mark counts as hidden, just like an invisible one.
    static bool markShown(int tab) {
        const Node* mark = childOf(WelfareUi::layer(), 0, 101 + tab, 1);
        return mark && mark->isVisible();
    }
};

TEST_F(WelfareJourney, TheDaysGiftIsSignedForOnce) {
    rewards().signInLevel = 2;
    enterWorld();
    rewards().sendDay();
    // The window must not open before the day's counters are in, since they decide whether today's
    // gift can still be claimed. Zero means not signed yet.
    waitUntil([] { return localPlayer()->getRoleDayClearInfo(kDaySignIn) == 0; }, "the day's counters");
    openWelfare();
    EXPECT_TRUE(markShown(0)) << "today has not been signed for";
    auto* signIn = page<RegistrationWelfareUiNode>(WelfareUi::kSignInPage);
    ASSERT_TRUE(signIn);
    // Days 1 and 2 are behind the player; day 3 is today's; the others are to come.
    for (int day = 1; day <= 7; ++day)
        EXPECT_EQ(signIn->row(day)->claimButton()->isEnabled(), day == 3) << day;
    // All three states are on show at once: 317 marks a gift that can be claimed, 319 one already
    // taken, and the third text a day still to come.
    EXPECT_TRUE(hasText(uiText(317)) && hasText(uiText(319)) && hasText("不可领取"));

    // Counted beforehand, because the gift is recognised by three more scrolls and not by a fixed
    // total.
    const int scrolls = owned(kTownScroll);
    tap(signIn->row(3)->claimButton());
    // The request is eight bytes and names no day; which gift is due is up to the server.
    EXPECT_EQ(expectRequestBytes("NET_SIC_get_sign_reward"), LiteralBytes("NET_SIC_get_sign_reward", 8).bytes());
    waitUntil([&] { return owned(kTownScroll) == scrolls + 3; }, "the third day's gift");
    waitUntil([&] { return !signIn->row(3)->claimButton()->isEnabled(); }, "the row of a signed day");
    EXPECT_FALSE(markShown(0));
    EXPECT_THAT(sounds, testing::Contains("UISound/UITAB"));

    // The manager refuses a second claim before asking the server.
    RewardMgr::getInstance()->sendSignReward();
    // Waiting for the tip first makes sure the second claim has been dealt with before the absence
    // of a request is checked.
    waitText(uiText(2052));
    expectNoRequest("NET_SIC_get_sign_reward");
}

TEST_F(WelfareJourney, AnOnlineGiftIsClaimedWhenItsCountdownEnds) {
    // Has to be set before entering, when the client decides whether to ask for the clock.
    rewards().giftClockStarted = false;
    enterWorld();
    // The server had not started the clock: the client asked it to.
    EXPECT_TRUE(rewards().giftClockStarted);
    // Comparing the whole list proves that the clock was asked for once and not repeatedly.
    EXPECT_EQ(server().requestBytes<NET_SIC_begin_role_gift_time>(),
              std::vector<engine::Bytes>{LiteralBytes("NET_SIC_begin_role_gift_time", 8).bytes()});
    openWelfare();
    choosePage(WelfareUi::kOnlinePage);
    waitText("在线1分钟");
    // The last digit is left open, so any second from 50 to 59 fits and the test does not depend
    // on how long opening the window took.
    waitText("00:00:5");
    auto* first = childOf<OnlineRewardItem>(page<OnlineWelfareUiNode>(WelfareUi::kOnlinePage), 0);
    EXPECT_FALSE(first->claimButton()->isEnabled());
    EXPECT_TRUE(hasText("00:02:5")) << "the second gift counts down too";

    // The first gift needs one minute online, so this wait outlasts whatever is left of its
    // countdown.
    wait(60);
    waitUntil([&] { return first->claimButton()->isEnabled(); }, "the first gift");
    EXPECT_TRUE(hasText(uiText(317)));
    const int potions = owned(kSmallLifePotion);
    tap(first->claimButton());
    EXPECT_EQ(expectRequestBytes("NET_SIC_get_new_role_gift"), LiteralBytes("NET_SIC_get_new_role_gift", 8).bytes());
    waitUntil([&] { return owned(kSmallLifePotion) == potions + 5; }, "the first gift's potions");
    waitText(uiText(319));
    // The server moves on from gift 0 to gift 1, so the next claim cannot be for the same gift.
    EXPECT_EQ(rewards().nextGift, 1);
}

TEST_F(WelfareJourney, VitalityGiftsFollowThePointsAndTasksLeadOn) {
    // 45 points lie between the second gift's 40 and the third's 60, so gifts 0 and 1 are open and
    // gift 2 is not. Task 6 gets five completions, its full number.
    rewards().active.points = 45;
    rewards().active.finishedCounts.set(6, 5);
    enterWorld();
    openWelfare();
    EXPECT_TRUE(markShown(2));
    choosePage(WelfareUi::kVitalityPage);
    waitText("当前活跃度：45");
    auto* vitality = page<ActiveUiNode>(WelfareUi::kVitalityPage);
    EXPECT_TRUE(vitality->gift(0)->claimButton()->isEnabled());
    EXPECT_TRUE(vitality->gift(1)->claimButton()->isEnabled());
    EXPECT_FALSE(vitality->gift(2)->claimButton()->isEnabled()) << "60 points are needed";
    EXPECT_TRUE(hasText("0/10") && hasText("5/5"));
    EXPECT_THAT(texts(), testing::Contains("参加"));

    const int pills = owned(kExpPill);
    tap(vitality->gift(1)->claimButton());
    // Unlike the sign-in, this request says which gift is meant: its index, 1, sits at offset 8.
    EXPECT_EQ(expectRequestBytes("NET_SIC_role_active_receive"),
              LiteralBytes("NET_SIC_role_active_receive", 12).at<int32_t>(8, 1).bytes());
    waitUntil([&] { return owned(kExpPill) == pills + 1; }, "the gift of 40 points");
    waitUntil([&] { return !vitality->gift(1)->claimButton()->isEnabled(); }, "the claimed gift");

    // The server's refusals are told.
    send(LiteralBytes("NET_SIS_role_active_receive", 16).at<int32_t>(12, 2));
    // Result 2 is answered with text 2161 and the 1 sent next with 2160, so the codes must not be
    // swapped.
    waitText(uiText(2161));
    send(LiteralBytes("NET_SIS_role_active_receive", 16).at<int32_t>(12, 1));
    waitText(uiText(2160));

    // A task done as often as it can be is refused; one that opens a window closes this one.
    tap(vitality->task(6)->actionLabel());
    // Task 6 stands at 5 of 5, so its label only gives a tip and the window stays open for the
    // next tap.
    waitText(uiText(2099));
    // Comes last because following this task closes the welfare window, and the page that vitality
    // points to belongs to that window.
    tap(vitality->task(4)->actionLabel());
    waitUntil([] { return UiMgr::isOpen(kUiTianming); }, "the lucky draw");
    EXPECT_FALSE(WelfareUi::isOpen());
}

TEST_F(WelfareJourney, AGiftCodeIsAcceptedOnceAndAnUnknownOneRefused) {
    enterWorld();
    openWelfare();
    choosePage(WelfareUi::kGiftCodePage);
    waitText("请输入礼包兑换码");
    auto* codes = page<PacksWelfareUiNode>(WelfareUi::kGiftCodePage);
    const auto* exchange = childOf<engine::Button>(codes, 101);
    // One step lets the page bring the button in line with the empty field.
    step();
    EXPECT_FALSE(exchange->isEnabled()) << "an empty field exchanges nothing";

    // The tap gives the field the focus; without it the typed code would have nowhere to go.
    tap(childOf(codes, 0));
    type(RewardAnswers::kGiftCode);
    press("onControlBtn");
    // The code is text at offset 8 in a request of a fixed 40 bytes, however short the code is.
    LiteralBytes code("NET_SIC_receive_serial_reward", 40);
    code.text(8, RewardAnswers::kGiftCode);
    EXPECT_EQ(expectRequestBytes("NET_SIC_receive_serial_reward"), code.bytes());
    waitText("兑换成功请查看邮件!");

    // Nothing is typed in between: the same code goes out again and is now refused as used, with a
    // different text from the unknown code below.
    press("onControlBtn");
    waitText(uiText(2158));
    codes->field()->setString("WRONG");
    press("onControlBtn");
    waitText(uiText(2157));
}

TEST_F(WelfareJourney, LevelGiftsShowTheirRewardsBesideTheirLevels) {
    enterWorld();
    openWelfare();
    choosePage(WelfareUi::kLevelPage);
    waitText("40级礼包");
    // The tip of a reward; the forty's fourth reward is a gold pill.
    const auto* levels = page<LevelsWelfareUiNode>(WelfareUi::kLevelPage);
    // Asserted because back() on an empty list would be undefined. The last cell is the forty's
    // fourth reward, the one whose name is expected.
    ASSERT_EQ(levels->cells().size(), 12U);
    tap(levels->cells().back()->parent());
    waitText("九转金丹");
}

TEST_F(WelfareJourney, ALevelGiftComesWhenItsLevelIsReached) {
    constexpr ItemTypeId kMightyLifePotion = 1100016; // the first of the forty's rewards
    enterWorld();
    const int potions = owned(kMightyLifePotion);
    // One level short must bring nothing, even after a second's wait. At 40 the ten potions arrive
    // without any button being pressed.
    world().setLevel(39);
    wait(1);
    EXPECT_EQ(owned(kMightyLifePotion), potions);
    world().setLevel(40);
    waitUntil([&] { return owned(kMightyLifePotion) == potions + 10; }, "the gift of level 40");
}

TEST_F(WelfareJourney, DaysWithoutGiftsAndGiftsWithoutLabelsAreLeftOut) {
    // Plenty of points, so that the added gift's button depends on whether it counts as taken.
    rewards().active.points = 100;
    enterWorldAfter(
        {"DELETE FROM SignGift WHERE id = 2", "INSERT INTO LvlGift (lvl, item1, num1) VALUES (50, 1100013, 1)",
         "INSERT INTO HuoyueData (ID, name, level, number, active_value, open_ui) VALUES (25, '远方来客', 1, "
         "3, 5, 0)",
         "INSERT INTO HuoyueGift (id, \"index\", item) VALUES (9, 10, 1100013)"});
    rewards().sendDay();
    openWelfare();
    auto* signIn = page<RegistrationWelfareUiNode>(WelfareUi::kSignInPage);
    EXPECT_TRUE(signIn->row(1));
    // Rows are found by day, not by position: with day 2 deleted its lookup is null, while days 1
    // and 6 keep their rows.
    EXPECT_FALSE(signIn->row(2));
    EXPECT_TRUE(signIn->row(6));

    choosePage(WelfareUi::kLevelPage);
    waitText("40级礼包");
    // The added level 50 gift has a reward in the database, yet the count stays at the 12 cells of
    // the unchanged table.
    EXPECT_EQ(page<LevelsWelfareUiNode>(WelfareUi::kLevelPage)->cells().size(), 12U) << "level 50 has no label";

    // A task or gift whose id lies outside the player's record reads nothing done and nothing taken.
    choosePage(WelfareUi::kVitalityPage);
    waitText("远方来客");
    auto* vitality = page<ActiveUiNode>(WelfareUi::kVitalityPage);
    // Task 25 lies beyond the stored counts, so it reads 0 out of the 3 in its added row instead
    // of a neighbouring value.
    EXPECT_TRUE(hasText("0/3"));
    EXPECT_TRUE(vitality->gift(9)->claimButton()->isEnabled());
}

} // namespace
