/*
 * Plays the friend window by tapping its visible texts: tabs, rows and the options a row offers.
 * The fixture gives the server a fixed set of relations, enters town, waits until the client has
 * the lists and opens the window, so tests can start from a filled friend tab. Rows appear over
 * several frames, so a change of tab is usually followed by a short wait. The last test leaves the
 * window aside and drives the paged scroll view on its own.
 */
#include "journeys/SocialJourney.h"

#include "controls/ScrollView.h"
#include "driver/Screen.h"
#include "foundation/text/StringMgr.h"
#include "social/friends/FriendAnswers.h"
#include "social/friends/FriendUi.h"
#include "social/friends/RemoteRolePosMessages.h"
#include "ui/helpers/NodeHelpers.h"
#include "ui/lists/PagedScrollView.h"
#include "ui/text/MarkupLabel.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr RoleId kStranger = 900;
constexpr RoleId kVillain = 901;
constexpr Vec2 kPortrait{50, 430};

class FriendWindowJourney : public SocialJourney {
protected:
    /// 云中鹤 and 月如霜 are friends in town, 过客 an offline one of a higher level; 恶人 is blacklisted.
    void enterWithFriends() {
        // Set before entering town, so that the relations are in place when the client receives
        // its lists.
        FriendAnswers::Relations& own = server().feature<FriendAnswers>().relations[kSelf];
        own.friends = {kCrane, kMoon, kStranger};
        own.blacklist = {kVillain};
        world().addName(kStranger, "过客");
        world().addName(kVillain, "恶人");
        enterTown();
        // 过客 and 恶人 are not present in town, so their names are introduced by hand; a row needs a
        // name to appear.
        introduce(kStranger, "过客");
        introduce(kVillain, "恶人");
        waitUntil([] { return social().friends().size() == 3 && social().blacklist().size() == 1; });
        // Under the portrait's tabs.
        tap(kPortrait);
        tapText("好友");
        waitForRows();
    }

    /// Rows are built one a frame.
    void waitForRows() { wait(0.5F); }

    /// The height of the topmost text that equals it, or -1.
    static float heightOf(const std::string& text) {
        float height = -1;
        for (const screen::Text& shown : screen::texts()) {
            if (shown.text == text)
                height = shown.area.origin().y;
        }
        return height;
    }
};

} // namespace

TEST_F(FriendWindowJourney, FriendsComeOnlineFirstThenByLevelAndEachTabOffersItsOptions) {
    enterWithFriends();
    waitText("过客");
    EXPECT_GT(heightOf("云中鹤"), heightOf("月如霜"));
    // 过客 has the higher level but is offline, and being online counts first.
    EXPECT_GT(heightOf("月如霜"), heightOf("过客"));
    EXPECT_TRUE(hasText("36"));
    EXPECT_TRUE(hasText(uiText(9)));

    tapText("月如霜");
    waitText("追踪");
    EXPECT_TRUE(hasText("私聊"));
    EXPECT_FALSE(hasText("加为好友"));
    EXPECT_FALSE(hasText("复制名字"));
    tapText("追踪");
    expectWords("NET_SIC_get_enemy_position", {kMoon});
    // Taken before the walk is checked, as a fixed goal; coming within 40 counts as arrival.
    const Vec2 moon = world().find(kMoon)->position;
    waitUntil([&] { return glm::distance(localPlayer()->getPosition(), moon) < 40; }, "the walk to 月如霜");

    tapText("过客");
    tapText("查看装备");
    expectTip("对方不在线，无法查看装备！");

    tapText("黑名单");
    waitForRows();
    tapText("恶人");
    waitText("删除");
    // The blacklist offers removal but none of the options meant for other lists.
    for (const char* hidden : {"私聊", "邀请组队", "拉黑", "加为好友"})
        EXPECT_FALSE(hasText(hidden)) << hidden;
    tapText("删除");
    expectWords("NET_SIC_delete_black_list", {kVillain});
    waitTextGone("恶人");
}

TEST_F(FriendWindowJourney, AFriendIsBlacklistedAndAnotherRemovedWithConfirmation) {
    enterWithFriends();
    waitText("过客");
    tapText("云中鹤");
    tapText("拉黑");
    waitText("将云中鹤拉黑");
    tapText("确定");
    expectWords("NET_SIC_move_to_black_list", {kCrane});
    waitUntil([] { return social().has_black(kCrane) && !social().has_friend(kCrane); });

    tapText("月如霜");
    tapText("删除");
    waitText("确定要删除好友月如霜");
    tapText("确定");
    expectWords("NET_SIC_role_cancel_friend", {kMoon});
    waitUntil([] { return !social().has_friend(kMoon); });
    tapText("黑名单");
    waitText("恶人");
    wait(0.5F);
    // Exactly once: the name has its row in the blacklist and no leftover from the friend list.
    EXPECT_EQ(std::ranges::count(texts(), "云中鹤"), 1);
}

TEST_F(FriendWindowJourney, NearbyPlayersAndRecentContactsAreListed) {
    enterWithFriends();
    social().add_LatelyPerson(kShadow);
    tapText("附近玩家");
    waitForRows();
    tapText("夜无影");
    // The row takes the touch, and the map under the window does not.
    EXPECT_EQ(RoleManager::getInstance()->getSelectedRoleId(), kNoId);
    tapText("加为好友");
    expectWords("NET_SIC_role_make_friend", {kShadow});
    expectTip("夜无影已成为你的好友");
    tapText("附近玩家");
    waitForRows();
    tapText("月如霜");
    tapText("加为好友");
    expectTip("对方已经是你的好友");

    tapText("最近联系");
    waitForRows();
    // Recent contacts show no level, unlike the rows of the other tabs.
    EXPECT_FALSE(hasText("等级"));
    tapText("夜无影");
    waitText("删除");
    EXPECT_FALSE(hasText("追踪"));
    tapText("删除");
    waitUntil([] { return social().recentContacts().empty(); }, "the contact removed");
}

TEST_F(FriendWindowJourney, ThePagedViewTurnsOnlyPastItsSwipeAndKeepsWithinItsPages) {
    launch();
    Ref<Node> host = Node::create();
    host->setContentSize({300, 200});
    Ref<myScrollView> view = myScrollView::create();
    view->init(host, kScrollHorizontal);
    host->addChild(view);
    int turns = 0;
    view->pageChanged.connect([&turns] { ++turns; });
    Ref<MarkupLabel> label = MarkupLabel::create();
    view->setPageLabel(label);

    // With no pages the label reads 0/0, while the view itself falls back to page 1 of 1.
    view->setYeMian(0, 0);
    EXPECT_EQ(label->getString(), "0/0");
    EXPECT_EQ(std::pair(view->page(), view->pageCount()), std::pair(1, 1));

    view->setYeMian(1, 3);
    // The start is given in the view's own space and the touch in world space, so the end point is
    // converted; dx then is the distance the view measures.
    const auto swipe = [&](float dx) {
        view->setTouchStart({150, 100});
        engine::Touch touch;
        touch.location = view->scrollView()->nodeToWorld().apply(Vec2(150 + dx, 100));
        view->onTouchEnded(touch);
    };
    // A move of 64 is still too short and 65 turns the page; the sign gives the direction.
    swipe(-64);
    EXPECT_EQ(view->page(), 1);
    swipe(-65);
    EXPECT_EQ(view->page(), 2);
    EXPECT_EQ(label->getString(), "2/3");
    // Page 2 lies one width of 300 to the left: -(2 - 1) * 300.
    EXPECT_EQ(view->targetPosition(), Vec2(-300, 0));
    EXPECT_FLOAT_EQ(view->snapDuration(), 0.5F);
    view->onPageLayout_L();
    swipe(-200);
    EXPECT_EQ(view->page(), 3);
    swipe(65);
    EXPECT_EQ(view->page(), 2);
    // To 2, to 3 and back to 2. The attempt to go beyond page 3 does not count as a turn.
    EXPECT_EQ(turns, 3);
    view->onPageLayout_R();
    view->onPageLayout_R();
    EXPECT_EQ(view->page(), 1);
    // Of the two calls only the first turned, from 2 to 1; the second met the first page.
    EXPECT_EQ(turns, 4);
}
