/*
 * Plays the quest tracker, the talk window and the team tab through touches and server messages,
 * and checks the requests, texts and state that follow. A typical journey sets progress() and
 * perhaps quest rows, enters the world, touches a tracker line with tapPart, then waits for a text
 * or takes the next request. Progress and database changes must come before entering. The helpers
 * at the top serve the fixture, those in the unnamed namespace read the tracker or build rows and
 * raw messages. The last two tests need no world, since they call the text functions directly.
 */
#include "journeys/QuestJourney.h"

#include "app/hud/Hud.h"
#include "combat/autoplay/AutoActionMgr.h"
#include "controls/ScrollView.h"
#include "items/inventory/PackageManager.h"
#include "quests/dungeons/PosthouseMessages.h"
#include "quests/log/QuestMgr.h"
#include "quests/log/TaskTraceUi.h"
#include "quests/talk/NPCTalkUi.h"
#include "social/team/TeamMgr.h"
#include "trade/shop/ShopMessages.h"
#include "ui/layout/ChildLookup.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <gmock/gmock.h>

// Walks to a spot 48 units below the NPC and touches 70 units above the NPC's own position. The
// type must exist in the sample world, because the result of the lookup is dereferenced unchecked.
// Returns the id of this one role, which requests carry, rather than its type.
RoleId QuestJourney::talkTo(uint32_t npcTypeId) {
    const SampleRole npc = *world().findByType(npcTypeId);
    // A window left open from an earlier talk would satisfy the wait below at once, before the new
    // touch has had any effect.
    NPCTalkUi::close();
    travelTo(npc.map, npc.position - Vec2(0, 48));
    wait(0.5F);
    tap(onScreen(npc.position + Vec2(0, 70)));
    waitUntil([] { return NPCTalkUi::isOpen(); }, "the talk window");
    return npc.id;
}

// Turns a fragment into the full text that tapText is given. The last match in texts() wins, so
// with several matches the order of that list decides. If the text has gone after the pause, the
// fragment itself is passed on.
void QuestJourney::tapPart(std::string_view part) {
    waitText(part);
    wait(0.3F);
    std::string whole(part);
    for (const std::string& text : texts()) {
        if (text.find(part) != std::string::npos)
            whole = text;
    }
    tapText(whole);
}

// The clamp keeps the start within the request: one shorter than the header yields an empty body
// instead of an iterator past the end.
Bytes QuestJourney::expectBody(std::string_view name) {
    const Bytes request = expectRequestBytes(name);
    return {request.begin() + std::min(request.size(), sizeof(s_net_cmd)), request.end()};
}

namespace {

using testing::Contains;
using testing::ElementsAre;

QuestMgr& quests() {
    return *QuestMgr::getInstance();
}

TaskTraceUi& tracker() {
    return *Hud::getInstance()->getTaskTraceUi();
}

// Probes the ids 1 to 199, so the result is in ascending order whatever the order on the screen.
// Quests from 200 on, such as 1001 and 1031 below, do not appear in it.
std::vector<int> tracedQuests() {
    std::vector<int> ids;
    for (QuestId qid = 1; qid < 200; ++qid) {
        if (tracker().findTaskTraceItem(qid))
            ids.push_back(qid);
    }
    return ids;
}

/// Quests with consecutive ids that count to 5.
std::string addQuests(int first, int last, eQuestType type, int level = 1) {
    // Both ends are included: 1 and 4 give Q1, Q2, Q3 and Q4. The %d passes through fmt unchanged
    // and reaches the table, where the client later puts the count. The accepting NPC is the
    // elder, 1000001, unless a later UPDATE changes it.
    return fmt::format("WITH RECURSIVE n(i) AS (SELECT {} UNION ALL SELECT i + 1 FROM n WHERE i < {}) "
                       "INSERT INTO QuestInfo (qid, type, level, title, target, accept_id) "
                       "SELECT i, {}, {}, 'Q' || i, 'got %d|005', 1000001 FROM n",
                       first, last, static_cast<int>(type), level);
}

constexpr uint32_t kHerb = 1000101;
constexpr auto kNoQuests = "DELETE FROM QuestInfo";

// Pairs the id derived from the name with a body given byte by byte, so that a test can send
// lengths and counts that a message struct could not express.
MessageWriter literal(const char* name, Bytes body) {
    return MessageWriter(message_id_crc(name), body);
}

// Follows the first role from its first quest to the shop and the smith, then enters with a second
// role of the same account, whose tracker must start again at quest 11.
TEST_F(QuestJourney, ANewRoleQuestsAndShopsAndTheNextRoleHasQuestsOfItsOwn) {
    account().addRole("小师妹", kClassMage, kSexFemale);
    role().level = 1;
    enterWorld();
    EXPECT_EQ(quests().getNpcShowState(kElder), QuestState::Acceptable);

    tapPart("初入桃源(可接)");
    tapText("接受任务");
    tapPart("去见杂货商人");
    EXPECT_EQ(quests().getNpcShowState(kShopkeeper), QuestState::Completable);
    tapText("完成任务");
    tapPart("野猪之患(可接)");
    tapText("接受任务");

    // One touch crosses to the field, hunts and comes back.
    tapPart("击杀野猪 0/4");
    waitUntil([] { return AutoActionMgr::getInstance()->isAutoAction(); }, "the hunt");
    EXPECT_EQ(MapManager::getInstance()->getCurMapNumber(), kSampleField);
    for (const char* count : {"1/4", "2/4", "3/4", "野猪之患(完成)"})
        waitText(count);
    EXPECT_FALSE(AutoActionMgr::getInstance()->isAutoAction());
    waitText("好身手");
    const PackageManager& bag = *PackageManager::getInstance();
    // The base for both sums below: the reward makes it gold + 200, and three potions for 30
    // together leave gold + 170.
    const int64_t gold = bag.silver();
    tapText("完成任务");
    waitText("止血良方(可接)");
    EXPECT_EQ(bag.silver(), gold + 200);
    EXPECT_EQ(bag.getItemNumber(EICT_Bag, 9015001), 1);

    // Counted right before the purchase, so that potions from earlier do not enter the difference
    // of 3.
    const int potions = bag.getItemNumber(EICT_Bag, kPotion);
    talkTo(kShopkeeper);
    tapText("购买商品");
    tap(Vec2(265, 202));
    press("onBtnPressed3");
    press("onOkBtnPressed");
    waitText(std::to_string(gold + 170));
    EXPECT_EQ(bag.getItemNumber(EICT_Bag, kPotion), potions + 3);

    const RoleId smith = talkTo(kSmith);
    tapText("修理装备");
    EXPECT_EQ(expectRequest<NET_SIC_equip_repair>().npcRoleId, smith);
    waitText("装备已全部修好");

    World::getInstance()->returnToSelectRole();
    tapText("小师妹");
    playSelectedRole();
    EXPECT_THAT(tracedQuests(), ElementsAre(11));
    // The reward id depends on the role: for a female mage the class digit is 2 and the sex digit
    // 0, hence 9201002.
    EXPECT_EQ(quests().getQuestDetailData(15).rewards.back().id, 9201002U);
    tapPart("初入桃源(可接)");
    tapText("接受任务");
    waitText("去见杂货商人");
}

// One herb is already counted, so a single gathering completes the quest. The elder's words at the
// end come without another touch: the way back follows from the completion.
TEST_F(QuestJourney, GathersWhereTheQuestLeadsAndThenReturns) {
    progress() = {.finished = {11, 12}, .open = {{13, 1}}};
    enterWorld();
    EXPECT_TRUE(quests().canSerach(kHerb));
    tapPart("采集草药 1/2");
    waitText("止血良方(完成)");
    // Herbs can be gathered only while the open quest still needs them.
    EXPECT_FALSE(quests().canSerach(kHerb));
    waitText("正是这个");
}

// Gives two side quests the same creature to attack and expects no automatic fight from either.
// They differ in one point: selecting 1001 closes the role window, selecting 1031 leaves it open.
TEST_F(QuestJourney, TwoHuntsAreNotFoughtAutomatically) {
    progress().open = {{1001, 0}, {1031, 0}};
    enterWorldAfter({kNoQuests, addQuests(1001, 1001, eQuestType::Side), addQuests(1031, 1031, eQuestType::Side),
                     "UPDATE QuestInfo SET attack_id = 2000001"});
    const CreatureRow& boar = RoleManager::getInstance()->getCreatureInfo(2000001);
    for (const QuestId qid : {1031, 1001}) {
        // Starting 64 units from the boar keeps the walk short, so that a missing hunt after two
        // seconds is not merely a walk still under way.
        travelTo(kSampleField, Vec2(boar.x + 64, boar.y));
        UiMgr::getInstance()->openUi(kUiRole);
        quests().onQuestTraceSelect(qid);
        wait(2);
        EXPECT_FALSE(AutoActionMgr::getInstance()->isAutoAction()) << qid;
        EXPECT_EQ(isUiOpen(kUiRole), qid == 1031) << "only the lesson clears the screen";
    }
}

// Takes one daily quest through the token and the next through the ordinary way, where the token
// is missing and the posthouse brings the player to the creatures.
TEST_F(QuestJourney, ADailyQuestIsCompletedWithATokenOrReachedByPosthouse) {
    progress().finished = {11, 12, 13, 21};
    enterWorld();
    inventory().give(QuestMgr::kOneKeyToken, 2, ObtainReason::Silent);
    // The completion request names the item by its serial, so it is read before the token is
    // spent.
    const ItemSerial token = inventory().firstOfType(QuestMgr::kOneKeyToken)->item.serial;
    tapPart("日常·护商(可接)");
    tapText("完成");
    // The order matters: the quest is accepted first and completed by token second, both from one
    // touch.
    EXPECT_EQ(expectRequest<NET_SIC_npc_accept_quest>().questId, 31);
    const auto request = expectRequest<NET_SIC_quest_oneKey_complete>();
    EXPECT_EQ(request.questId, 31U);
    EXPECT_EQ(request.token, token);

    tapPart("日常·除妖(可接)");
    tapText("取消");
    tapText("接受任务");
    tapPart("击杀蘑菇妖 0/3");
    inventory().take(QuestMgr::kOneKeyToken);
    wait(0.1F);
    tapText("完成");
    waitText("背包里没有如意令");
    // While this attribute is 1, selecting the quest sends no posthouse request. Once it is 0
    // again, the same tracker line does.
    localPlayer()->setAttribute(kAttrPractice, 1);
    quests().onQuestTraceSelect(32);
    expectNoRequest<NET_SIC_posthouse>();
    localPlayer()->setAttribute(kAttrPractice, 0);
    tapPart("击杀蘑菇妖 0/3");
    // The body has 17 bytes, of which only the one at index 8 is set.
    EXPECT_EQ(expectBody("NET_SIC_posthouse"), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    waitUntil([] { return AutoActionMgr::getInstance()->isAutoAction(); }, "the hunt");
}

// Ends the travel twice while a completion by token is pending, once by switching automatic play
// off and once by a walk, and expects the completion to go out all the same.
TEST_F(QuestJourney, TheOneKeyAnswerOutlastsTheEndOfTheTravel) {
    progress().finished = {11, 12, 13, 21};
    enterWorld();
    inventory().give(QuestMgr::kOneKeyToken, 1, ObtainReason::Silent);
    press("onHookPressed");
    ASSERT_TRUE(AutoActionMgr::getInstance()->isAutoAction());
    // The touch switches automatic play off, and that ends the travel that offered the box.
    tapPart("日常·护商(可接)");
    // Held before the touch on the button. Otherwise the acceptance could arrive before the walk,
    // and the case would not be tested.
    server().holdAnswer<NET_SIC_npc_accept_quest>();
    tapText("完成");
    EXPECT_EQ(expectRequest<NET_SIC_npc_accept_quest>().questId, 31);
    // So does a walk before the acceptance arrives.
    tap(Vec2(400, 100));
    server().releaseAnswer<NET_SIC_npc_accept_quest>();
    EXPECT_EQ(expectRequest<NET_SIC_quest_oneKey_complete>().questId, 31U);
    waitText("日常·除妖(可接)");
}

// Interrupts the walk to the elder with a walk back to the start. Arriving there must not open the
// talk, but must not discard the errand either.
TEST_F(QuestJourney, AWalkThatEndsShortOfItsTargetWaitsForTheNextArrival) {
    enterWorld();
    const Vec2 start = world().player().position;
    const SampleRole elder = *world().findByType(kElder);
    tapPart("初入桃源(可接)");
    wait(0.3F);
    travelTo(kSampleTown, start);
    wait(1);
    EXPECT_FALSE(NPCTalkUi::isOpen()) << "the walk ended far from the elder";

    // A route that the player follows by itself ends where the quest goes on.
    const CreatureRow& target = RoleManager::getInstance()->getCreatureInfo(kElder);
    // The tracker is not touched again: the errand from the first touch is still pending, and this
    // arrival at the elder completes it.
    localPlayer()->runPathTo(Vec2(target.x, target.y));
    waitText("接受任务");
    EXPECT_LT(glm::distance(localPlayer()->getPosition(), elder.position), 100);
}

// Separates three touches on the same line: one that switches automatic play off, a drag and a
// plain tap. Only the last may open the talk.
TEST_F(QuestJourney, OnlyATapOnTheTrackerLeadsSomewhereAndAutomaticPlayEndsTheWay) {
    enterWorld();
    press("onHookPressed");
    ASSERT_TRUE(AutoActionMgr::getInstance()->isAutoAction());
    const Vec2 start = localPlayer()->getPosition();
    tapPart("初入桃源(可接)");
    EXPECT_FALSE(AutoActionMgr::getInstance()->isAutoAction());
    // Long enough for the walk to end, so that the closed window means a dropped errand and not a
    // late arrival.
    wait(8);
    EXPECT_NE(localPlayer()->getPosition(), start);
    EXPECT_FALSE(NPCTalkUi::isOpen()) << "switching automatic play off has ended the travel";

    Rect line;
    // The rectangle is filled in only if quest 11 has a line, so the drag and the tap depend on
    // this assertion.
    ASSERT_TRUE(tracker().getGuidePos(11, line));
    drag(line.center(), line.center() + Vec2(0, 10));
    wait(1);
    EXPECT_FALSE(NPCTalkUi::isOpen());
    tap(line.center());
    waitText("接受任务");
}

// The UPDATE makes the elder, 1000001, the target of quest 13. Reaching an NPC through a quest
// already taken must show the list of talk items, which the width of item 0 proves.
TEST_F(QuestJourney, ATakenQuestThatLeadsToAnNpcOpensItsWholeMenu) {
    progress() = {.finished = {11, 12}, .open = {{13, 0}}};
    enterWorldAfter({"UPDATE QuestInfo SET attack_id = 1000001 WHERE qid = 13"});
    tapPart("采集草药 0/2");
    waitText("桃源镇的安宁");
    EXPECT_GT(NPCTalkUi::getTalkItemRect(0).width, 0) << "the menu, not a quest's page";
}

// The accepting NPC is set to 4242, so the tracker has nowhere to lead. Without a token a touch
// offers nothing. With one it offers the box, and cancelling that leaves the player where they
// stood.
TEST_F(QuestJourney, AShortDailyQuestWithoutItsNpcCanOnlyBeCompletedWithAToken) {
    enterWorldAfter({kNoQuests, addQuests(1, 1, eQuestType::ShortDailyRing), "UPDATE QuestInfo SET accept_id = 4242"});
    const Vec2 start = localPlayer()->getPosition();
    tapPart("Q1(可接)");
    wait(1);
    EXPECT_FALSE(hasText("如意令"));
    inventory().give(QuestMgr::kOneKeyToken, 1, ObtainReason::Silent);
    wait(0.1F);
    tapPart("Q1(可接)");
    tapText("取消");
    wait(1);
    EXPECT_EQ(localPlayer()->getPosition(), start);
    tapPart("Q1(可接)");
    tapText("完成");
    EXPECT_EQ(expectRequest<NET_SIC_npc_accept_quest>().questId, 1);
    EXPECT_EQ(expectRequest<NET_SIC_quest_oneKey_complete>().questId, 1U);
}

// Touches the link inside the tracker line instead of the line itself, which sends a transfer
// request and opens the talk without further touches.
TEST_F(QuestJourney, TheTransferLinkShortensTheWay) {
    progress() = {.finished = {11, 12, 13, 14, 15, 16}, .open = {{17, 0}}};
    enterWorld();
    waitText("[传送]");
    wait(0.5F);
    Rect line;
    ASSERT_TRUE(tracker().getGuidePos(17, line));
    // The height comes from the line's rectangle, so it follows the layout. The 90 across is fixed
    // and has to hit the link.
    tap(Vec2(90, line.y + 16));
    // Quest 17 as a four-byte little-endian number.
    EXPECT_EQ(expectBody("NET_SIC_Quest_transform"), (Bytes{17, 0, 0, 0}));
    waitText("你的来意");
}

// Leaves in the middle of a walk and enters again. A target kept from the first visit would open
// the talk within the three seconds.
TEST_F(QuestJourney, AnEarlierRolesTravelIsNotResumed) {
    enterWorld();
    tapPart("初入桃源");
    // The world is left while the walk to the elder is under way.
    EXPECT_FALSE(NPCTalkUi::isOpen());
    World::getInstance()->returnToSelectRole();
    playSelectedRole();
    wait(3);
    EXPECT_FALSE(NPCTalkUi::isOpen());
}

// Sends hand-made bodies to pin down the offsets that the client reads. The four side quests share
// two places in the tracker, so the pair of traced ids reveals which are finished, taken or
// offered.
TEST_F(QuestJourney, ReadsTheListsAndCountsByTheirBytes) {
    enterWorldAfter({kNoQuests, addQuests(1, 4, eQuestType::Side)});
    EXPECT_THAT(tracedQuests(), ElementsAre(1, 2));

    // Both lists claim more entries than they hold.
    send(literal("NET_SIS_get_role_init_state_complete_quest", {9, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0}));
    // The body holds the count 9, one entry of ten bytes for quest 1 and two bytes of a second.
    // Quest 2 is still offered, so the fragment was not taken as finished.
    EXPECT_THAT(tracedQuests(), ElementsAre(2, 3));
    // Parentheses make 42 zero bytes, where braces would make a single element. They are a count
    // of four bytes and one entry of 38, with the quest id at its start and the progress at offset
    // 22.
    Bytes open(4 + 38);
    open[0] = 2;
    open[4] = 4;
    open[4 + 22] = 3;
    send(literal("NET_SIS_get_role_init_state_incomplete_quest", open));
    EXPECT_THAT(tracedQuests(), ElementsAre(2, 4)) << "a taken quest displaces the last offered one";
    waitText("Q4(未完成)\ngot 3");

    // This message carries no number and adds one: 3 becomes 4. The two after it carry the new
    // count in their last two bytes and replace the old one, even downwards from 4 to 2. At 5 the
    // quest is complete.
    send(literal("NET_SIS_quest_update_inveset", {4, 0}));
    waitText("got 4");
    send(literal("NET_SIS_quest_update_item", {4, 0, 9, 9, 9, 9, 2, 0}));
    waitText("got 2");
    send(literal("NET_SIS_quest_update_kill_creature", {4, 0, 9, 9, 9, 9, 5, 0}));
    waitText("Q4(完成)\ngot 5");

    send(literal("NET_SIS_accept_quest", {2, 0, 0, 0, 0, 0}));
    send(literal("NET_SIS_accept_quest", {3, 0, 0, 0, 0, 0}));
    EXPECT_THAT(tracedQuests(), ElementsAre(2, 4)) << "taken quests keep their places";

    // The two bytes of this id differ, so their order shows: 0x0102 is sent as 2, 1, after four
    // bytes of 255.
    quests().finishQuest(0x0102);
    EXPECT_EQ(expectBody("NET_SIC_complete_quest"), (Bytes{255, 255, 255, 255, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Sets up two rings and a plain daily series side by side. Three finished quests, 1 to 3, make the
// fourth of the block 21 to 25 due, hence 24. The block from 26 on needs level 99 and is not
// offered.
TEST_F(QuestJourney, RingsOfferOneQuestAfterAnotherAndStartAgainEachDay) {
    progress().finished = {1, 2, 3, 102};
    enterWorldAfter({kNoQuests, addQuests(1, 25, eQuestType::DailyRing), addQuests(26, 30, eQuestType::DailyRing, 99),
                     addQuests(101, 118, eQuestType::ShortDailyRing), addQuests(151, 152, eQuestType::Daily)});
    // The second of the begun short ring is due, although it is the one that was finished.
    EXPECT_THAT(tracedQuests(), ElementsAre(24, 102, 151));
    send(NET_SIS_complete_quest{.questId = 24});
    send(NET_SIS_complete_quest{.questId = 151});
    EXPECT_THAT(tracedQuests(), ElementsAre(25, 102, 152));
    // 25 is the last of its block, so the daily ring offers nothing more until the day starts
    // again.
    send(NET_SIS_complete_quest{.questId = 25});
    EXPECT_THAT(tracedQuests(), ElementsAre(102, 152));

    // A deletion that reports a failure must leave the progress alone. The one without a failure
    // clears the day.
    send(NET_SIS_delete_quest{.result = QuestResult::NoSuchQuest});
    EXPECT_THAT(tracedQuests(), ElementsAre(102, 152));
    send(NET_SIS_delete_quest{});
    // After the reset the short ring starts at its last block, 117, and not at the one begun
    // earlier with 102.
    EXPECT_THAT(tracedQuests(), ElementsAre(21, 117, 151));

    // The short ring ends with its last, partial block.
    send(NET_SIS_complete_quest{.questId = 117});
    EXPECT_THAT(tracedQuests(), ElementsAre(21, 118, 151));
    send(NET_SIS_complete_quest{.questId = 118});
    EXPECT_THAT(tracedQuests(), ElementsAre(21, 151));
}

// Finishing 8 makes 9 the next story quest, although its level 31 is not reached yet. It is shown
// as a preview: touching it starts no walk, and the guard, its NPC, does not list it until the
// level rises.
TEST_F(QuestJourney, TheStoryIsAnnouncedOnTopBeforeItsLevel) {
    enterWorldAfter({kNoQuests, addQuests(1, 2, eQuestType::Side), addQuests(8, 8, eQuestType::Main),
                     addQuests(9, 9, eQuestType::Main, 31), "UPDATE QuestInfo SET accept_id = 1000005 WHERE qid = 9"});
    send(NET_SIS_complete_quest{.questId = 8});
    // Heights grow upwards, so the greater y is the higher line.
    EXPECT_GT(tracker().findTaskTraceItem(9)->getPosition().y, tracker().findTaskTraceItem(1)->getPosition().y);
    const Vec2 start = localPlayer()->getPosition();
    tapPart("Q9(31级可接)");
    wait(1);
    EXPECT_EQ(localPlayer()->getPosition(), start);
    EXPECT_EQ(quests().getNpcShowState(kGuard), QuestState::NotListed) << "no NPC offers it yet";
    world().setLevel(31);
    waitText("Q9(可接)");
    EXPECT_EQ(quests().getNpcShowState(kGuard), QuestState::Acceptable);
}

// Sends refusals for quest 11 and waits for the text of each. The texts within a list all differ,
// so one still on the screen cannot satisfy the next wait.
TEST_F(QuestJourney, RefusalsAreExplained) {
    enterWorld();
    const std::pair<uint32_t, const char*> acceptances[] = {{1, "任务不存在"},
                                                            {3, "距离过远，无法接取任务"},
                                                            {11, "等级不够"},
                                                            {14, "现在还不能接取"},
                                                            {36, "今日接取任务次数已满"},
                                                            {62, "不满足接取任务的条件"},
                                                            {101, "组队状态无法接取该任务"}};
    for (const auto& [code, text] : acceptances) {
        send(NET_SIS_accept_quest{.questId = 11, .result = QuestResult{code}});
        waitText(text);
    }
    // The same code can read differently here: 3 speaks of completing, above of accepting.
    const std::pair<uint32_t, const char*> handIns[] = {
        {3, "距离过远，无法完成任务"}, {34, "无法领取奖励"}, {7, "任务还不能完成"}};
    for (const auto& [code, text] : handIns) {
        send(NET_SIS_complete_quest{.questId = 11, .result = QuestResult{code}});
        waitText(text);
    }
    // None of the refusals may have changed the quest itself.
    EXPECT_EQ(quests().getQuestState(11), QuestState::Acceptable);
}

// Distinguishes two ways of showing the tracker: showUi respects that the player has hidden it,
// froceShowUi overrides this and also returns from the team tab to the quests.
TEST_F(QuestJourney, ATrackerThatWasPutAwayStaysAway) {
    enterWorld();
    press("onHideBtnPressed");
    waitTextGone("初入桃源");
    tracker().showUi(true);
    wait(1);
    EXPECT_FALSE(hasText("初入桃源"));
    press("onShowBtnPressed");
    waitText("初入桃源");
    EXPECT_THAT(sounds, Contains("UISound/fanhui"));

    tapText("队伍");
    press("onHideBtnPressed");
    tracker().froceShowUi(true);
    waitText("初入桃源");
}

// The team messages carry ids but no names, so the rows can be named only from what the client
// knows of these roles.
TEST_F(QuestJourney, TheTeamTabFollowsItsMembersAndOffersTheirButtons) {
    constexpr RoleId kCrane = 101;
    constexpr RoleId kFrost = 102;
    enterWorld();
    waitForRoles();
    send(NET_SIS_get_team_id{.teamId = 7});
    send(NET_SIS_role_state_to_team{
        .roleId = kCrane, .classType = 1, .level = 9, .maxHp = 100, .hp = 20, .online = 1, .isLeader = 1});
    send(NET_SIS_role_state_to_team{.roleId = kFrost, .classType = 2, .level = 9, .maxMp = 10, .mp = 7, .online = 1});
    tapText("队伍");
    EXPECT_FALSE(hasText("初入桃源"));

    // Going offline keeps the member's row and marks it. The second message, without that flag,
    // removes the row.
    send(NET_SIS_leave_team{.wentOffline = 1, .roleId = kFrost, .leaderId = kCrane});
    tapText("月如霜(离线)");
    wait(0.1F);
    tapText("发起私聊");
    send(NET_SIS_leave_team{.roleId = kFrost, .leaderId = kCrane});
    EXPECT_FALSE(hasText("(离线)"));
    tapText("任务");
    waitText("初入桃源");
}

// Scrolls the team list, switches to the quests and back, and expects the same offset. The view
// pointer is kept throughout, so the switch must not rebuild the list.
TEST_F(QuestJourney, TheTeamListKeepsItsPlaceAcrossTheTabs) {
    enterWorld();
    waitForRoles();
    send(NET_SIS_get_team_id{.teamId = 7});
    // Players whom the stand-in can name, so that each has a row.
    for (const RoleId member : {101, 102, 103, 111, 112})
        send(NET_SIS_role_state_to_team{.roleId = member, .classType = 1, .level = 9, .online = 1});
    tapText("队伍");
    const Node* listArea = findChild(tracker().children().front(), {1, 1});
    ASSERT_TRUE(listArea && !listArea->children().empty());
    const auto* view = dynamic_cast<const engine::ScrollView*>(listArea->children().front().get());
    ASSERT_TRUE(view);
    waitUntil([view] { return view->container() && view->container()->children().size() >= 5; }, "the five rows");
    const float top = view->contentOffset().y;
    const Vec2 middle = listArea->worldBounds().center();
    drag(middle, middle + Vec2(0, 40), 0.5F);
    wait(1);
    const float scrolled = view->contentOffset().y;
    // Without a real scroll the comparison at the end would hold trivially.
    ASSERT_GT(scrolled, top);

    tapText("任务");
    tapText("队伍");
    EXPECT_EQ(view->contentOffset().y, scrolled) << "only the quest tab goes back to its top";
}

// The role type combines class and sex: types 0, 2 and 4 give the class digits 1, 2 and 3 for x,
// and an even type gives 1 for s, an odd one 0. Thus 9x01s02 becomes 9301002 for type 5. Type 6
// has no class, and its x disappears: 901.
TEST(QuestTexts, RewardIdsTakeTheRolesClassAndSex) {
    const std::tuple<const char*, int, ItemTypeId> cases[] = {{"1100013", 3, 1100013}, {"9x01s02", 0, 9101102},
                                                              {"9x01s02", 5, 9301002}, {"9x01", 2, 9201},
                                                              {"9s01", 4, 9101},       {"9x01", 6, 901}};
    for (const auto& [text, roleType, id] : cases)
        EXPECT_EQ(transRewardId(text, roleType), id) << text << " for " << roleType;
}

// The objective comes from a table, so other percent signs must stay as they are and only the
// first %d is replaced.
TEST(QuestTexts, AnObjectiveIsNoFormatAndIsCutAtACharacter) {
    EXPECT_EQ(TaskTraceItem::formatObjective("%s%n %d/%d 100%", 3), "%s%n 3/%d 100%");
    const std::string filler(125, 'a');
    // 125 letters and the 7 make 126 bytes. The last character needs three more, and 129 is too
    // long, so it is dropped whole instead of being split.
    EXPECT_EQ(TaskTraceItem::formatObjective(filler + "%d猪", 7), filler + "7");

    // Without a bar in the target, the whole text serves as both the objective and the number.
    const s_quest_detail terse{.target = "12"};
    EXPECT_EQ(terse.countedObjective(), "12");
    EXPECT_EQ(terse.requiredCount(), 12);
}

} // namespace
