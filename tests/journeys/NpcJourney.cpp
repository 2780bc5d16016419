/*
 * Plays conversations with NPCs through the client's talk window and checks the bytes of the
 * requests they cause. The talk leads on to quests, functions, the warehouse and the shop, and
 * closing it also closes a keypad left open. Tests that need other NPC data pass SQL to
 * enterWorldAfter, while role and quest progress are set before the world is entered. Refusals are
 * checked twice, by the text shown and by the absence of a request.
 */
#include "items/inventory/PackageManager.h"
#include "items/tips/EquipTipUi.h"
#include "items/tips/ItemTip.h"
#include "journeys/QuestJourney.h"
#include "quests/log/QuestMgr.h"
#include "quests/talk/NPCScriptMgr.h"
#include "quests/talk/NPCTalkUi.h"
#include "trade/shop/BuySetUi.h"
#include "trade/shop/ShopMgr.h"
#include "ui/dialogs/NumKeypad.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/Role.h"
#include "world/roles/RoleRegistry.h"

#include <gmock/gmock.h>

namespace {

using NpcJourney = QuestJourney;
using testing::ElementsAre;
using testing::Pair;

// Builds the expected body of a message that starts with a role id: four bytes, lowest first, then
// the rest. The id 1000005 (0x000F4245) becomes 45 42 0F 00.
Bytes withId(RoleId id, Bytes rest) {
    Bytes body;
    for (int shift = 0; shift < 32; shift += 8)
        body.push_back(static_cast<uint8_t>(id >> shift));
    body.insert(body.end(), rest.begin(), rest.end());
    return body;
}

TEST_F(NpcJourney, TheMenuLeadsToAQuestWhoseItemRewardsHaveTips) {
    enterWorld();
    const RoleId elder = talkTo(kElder);
    waitText("桃源镇的安宁");
    // A width of 0 stands for an entry that does not exist, so the elder offers exactly one.
    EXPECT_EQ(NPCTalkUi::getTalkItemRect(1).width, 0);
    tap(NPCTalkUi::getTalkItemRect(0).center());
    waitText("少侠面生");

    const Vec2 firstReward{296, 164};
    tap(firstReward);
    EXPECT_FALSE(isUiOpen(kUiItemTip));
    // Reward icons stand 89 apart, so the third is at x = 296 + 178 = 474. The first opens no item
    // tip and the third does.
    tap(firstReward + Vec2(2 * 89, 0));
    waitText("小金创药");
    ItemTip::getInstace()->close();

    tap(NPCTalkUi::getTaskBtnPos().center());
    // After the elder's id comes quest 11 in two bytes, lowest first.
    EXPECT_EQ(expectBody("NET_SIC_npc_accept_quest"), withId(elder, {11, 0}));
    EXPECT_FALSE(NPCTalkUi::isOpen());
}

TEST_F(NpcJourney, AnUnfinishedQuestsPageShowsItsRewardsButHasNothingToPress) {
    progress() = {.finished = {11}, .open = {{12, 1}}};
    enterWorld();
    talkTo(kShopkeeper);
    QuestMgr::getInstance()->onSelect(12);
    waitText("说来气人");
    waitText("未完成");
    tap(Vec2(296 + 2 * 89, 164));
    waitUntil([] { return EquipTipUi::isOpen(); }, "the tip of the equipment reward");
    EXPECT_FALSE(isUiOpen(kUiItemTip));
    EquipTipUi::getInstance()->close();
    // Taps the place where the quest button would be, then waits half a second so that a wrongly
    // sent request or a closing window would have time to show.
    tap(NPCTalkUi::getTaskBtnPos().center());
    wait(0.5F);
    EXPECT_TRUE(NPCTalkUi::isOpen());
    expectNoRequest<NET_SIC_complete_quest>();
    expectNoRequest<NET_SIC_npc_accept_quest>();
}

TEST_F(NpcJourney, AnNpcWithNothingToOfferStillTalks) {
    enterWorldAfter({"DELETE FROM NPCFunction WHERE npcId = 1000005"});
    talkTo(kGuard);
    waitText("枫溪原");
    EXPECT_EQ(NPCTalkUi::getTalkItemRect(0).width, 0);
}

TEST_F(NpcJourney, FunctionsAddUpOverTheirRowsAndAskFirst) {
    // Level 1 is below the 8 that the function asks for, so the server refuses and the reply text
    // can be checked.
    role().level = 1;
    enterWorldAfter({"INSERT INTO NPCFunction (npcId, strId, errorCode, affirmMsg) "
                     "VALUES (1000005, '_7104', '5,6_300_1,7_300,7_304', '真的吗_不问')"});
    const RoleId guard = talkTo(kGuard);
    // The inserted row names code 7 twice, with 300 and then 304, and the later one stands. The
    // pair for code 1 is not in that row, so the row adds to the guard's data and does not replace
    // it.
    EXPECT_THAT(NPCScriptMgr::getInstance()->getFunctionData(kGuard).resultTexts,
                ElementsAre(Pair(1, 7103), Pair(7, 304)));
    tapText("送我回桃源镇");
    waitText("真的吗");
    expectNoRequest<NET_SIC_npc_talk>();
    tapText("确定");
    EXPECT_EQ(expectBody("NET_SIC_npc_talk"), withId(guard, {1, 0, 0, 0}));
    waitText("到了8级再来");

    // Code 7 is sent by hand, and the text that 304 stands for must follow.
    send(MessageWriter(message_id_crc("NET_SIS_npc_talk"), withId(guard, {7, 0, 0, 0})));
    waitText("是否前往充值");
}

TEST_F(NpcJourney, SawingNeedsASawAndIsReportedOnceWhenItEnds) {
    enterWorldAfter({"INSERT INTO CreatureInfo (AnimaterId, AnimaterFileName, CreatureName, type) "
                     "VALUES (1001022, 'npc_baoxiang', '木箱', 2)",
                     "INSERT INTO NPCFunction (npcId, strId) VALUES (1001022, 7101)"});
    const RoleId crate = spawnNearby(NPCScriptMgr::kSawnType);
    talkTo(NPCScriptMgr::kSawnType);
    tapText("修理装备");
    waitText("需要一把锯子");

    tagEquip saw = inventory().makeItem(kPotion);
    // The saw is a potion with its type changed.
    saw.item.typeId = NPCScriptMgr::kSaw;
    inventory().give(saw, ObtainReason::Silent);
    wait(0.1F);
    tapText("修理装备");
    wait(1);
    // A second tap one second into the sawing must not lead to a second report. At the check, 2.5
    // seconds after the first tap, the crate is hidden and nothing has been sent; then one request
    // comes and no other.
    tapText("修理装备");
    wait(1.5F);
    EXPECT_TRUE(RoleManager::getInstance()->findRole(crate)->isHide());
    EXPECT_TRUE(server().requests<NET_SIC_npc_talk>().empty());
    EXPECT_EQ(expectRequest<NET_SIC_npc_talk>().npcRoleId, crate);
    EXPECT_FALSE(RoleManager::getInstance()->findRole(crate)->isHide());
    expectNoRequest<NET_SIC_npc_talk>();
}

TEST_F(NpcJourney, TheKeeperOpensTheWarehouseWithEachOfItsFunctions) {
    enterWorldAfter({"INSERT INTO NPCFunction (npcId, strId) VALUES (1001047, 7104)"});
    const RoleId keeper = talkTo(1001047);
    EXPECT_FALSE(hasText("购买商品"));
    tapText("打开仓库");
    EXPECT_TRUE(isUiOpen(kUiStorage));
    EXPECT_FALSE(NPCTalkUi::isOpen());
    EXPECT_EQ(expectBody("NET_SIC_npc_talk"), withId(keeper, {0, 0, 0, 0}));

    // The keeper's own function shares the warehouse's index.
    UiMgr::getInstance()->closeUi(kUiStorage);
    talkTo(1001047);
    tapText("送我回桃源镇");
    EXPECT_TRUE(isUiOpen(kUiStorage));
    EXPECT_EQ(expectBody("NET_SIC_npc_talk"), withId(keeper, {0, 0, 0, 0}));
}

TEST_F(NpcJourney, GoodsArePagedAndTheKeypadClosesWithTheWindow) {
    enterWorld();
    talkTo(kShopkeeper);
    tapText("购买商品");
    EXPECT_TRUE(ShopMgr::getInstance()->get_shop_data(1)->goods[10].typeId == kNoId);
    // The edge of the next page's first goods lies within the window, but beyond the list.
    const Vec2 nextPagesIconEdge{598, 330};
    tap(nextPagesIconEdge);
    wait(0.2F);
    EXPECT_FALSE(isUiOpen(kUiItemTip));
    for (const char* goods : {"中金创药", "如意令"}) {
        // The text must be absent before the page is turned and present after it, which shows that
        // goods on later pages do not count as visible.
        EXPECT_FALSE(hasText(goods));
        press("onNextpageBtn");
        wait(0.5F);
        EXPECT_TRUE(hasText(goods));
    }
    press("onBackBtn");
    tapText("购买商品");
    press("onBuyBtn");
    ASSERT_TRUE(NumKeypad::isOpen());
    NPCTalkUi::close();
    EXPECT_FALSE(NumKeypad::isOpen());
}

TEST_F(NpcJourney, BuyingNeedsTheMoneyAndAFreeCell) {
    enterWorld();
    const RoleId shopkeeper = talkTo(kShopkeeper);
    // The elder is spoken to last, yet the purchases below must still carry the shopkeeper's id.
    talkTo(kElder);
    inventory().changeMoney(Currency::Silver, 1000 - inventory().money(Currency::Silver));
    server().holdAnswer<NET_SIC_buy_shop_item>();
    server().holdAnswer<NET_SIC_buy_shop_equip>();
    wait(0.1F);
    const auto buy = [](tagShopItemProto goods, int16_t count) { ShopMgr::getInstance()->buyItem(&goods, count); };

    // 200 times 5 is exactly the 1000 silver in hand, so the full amount may be spent. In the body
    // the count stands in two bytes before the type, lowest byte first.
    buy({0x010203, 200}, 5);
    EXPECT_EQ(expectBody("NET_SIC_buy_shop_item"), withId(shopkeeper, {0, 0, 5, 0, 3, 2, 1, 0, 0, 0, 0, 0}));
    // The count of 9 appears nowhere in the equipment body.
    buy({0x01020304, 1}, 9);
    EXPECT_EQ(expectBody("NET_SIC_buy_shop_equip"),
              withId(shopkeeper, {0, 0, 0, 0, 0, 0, 0, 0, 4, 3, 2, 1, 0, 0, 0, 0, 0}));

    buy({kPotion, 1}, 0);
    buy({kPotion, 1001}, 1);
    // The total is 2^30 * 4 = 2^32, which would wrap to 0 in 32 bits and make the goods look free.
    // The line before it is over by a single coin, and the one before that asks for nothing.
    buy({kPotion, 1 << 30}, 4);
    waitText("银两不足");
    while (inventory().freeCells() > 0)
        inventory().give(inventory().makeItem(kPotion), ObtainReason::Silent);
    wait(0.1F);
    buy({kPotion, 1}, 1);
    waitText("背包已满");
    expectNoRequest<NET_SIC_buy_shop_item>();
    // The first message must be gone, or the next wait would be met by it and not by the refusal
    // of the equipment.
    waitTextGone("背包已满");
    buy({9101001, 1}, 1);
    waitText("背包已满");
    expectNoRequest<NET_SIC_buy_shop_equip>();
}

TEST_F(NpcJourney, ARefusedSaleUnlocksTheItemAndJunkIsSoldAtOnce) {
    enterWorld();
    talkTo(kShopkeeper);
    ShopMgr& shop = *ShopMgr::getInstance();
    const PackageManager& bag = *PackageManager::getInstance();
    // The empty handler sends no reply, so the item stays locked until the refusal is sent by hand
    // below.
    server().replaceAnswer<NET_SIC_sell_to_shop>([](const NET_SIC_sell_to_shop&) {});
    shop.onSellItem(0, bag.getItemOfType(EICT_Bag, kPotion)->serial());
    EXPECT_EQ(expectRequestBytes("NET_SIC_sell_to_shop").size(), 24U);
    EXPECT_TRUE(bag.hasLockItem(EICT_Bag));
    send(NET_SIS_feedback_from_shop{.result = ShopResult::NotForSale});
    waitText("无法买卖");
    EXPECT_FALSE(bag.hasLockItem(EICT_Bag));

    server().restoreAnswer<NET_SIC_sell_to_shop>();
    // Confirming before any junk has been gathered must send nothing.
    shop.comfirmSellAll();
    expectNoRequest<NET_SIC_sell_to_shop>();
    constexpr ItemTypeId kJunk = 1600006;
    inventory().give(kJunk, 120, ObtainReason::Silent);
    shop.onSellAll();
    tapText("确定");
    // 120 pieces are sold with a count of 2, so the field does not count pieces.
    EXPECT_EQ(expectRequest<NET_SIC_sell_to_shop>().count, 2U);
    waitUntil([&] { return bag.getItemNumber(EICT_Bag, kJunk) == 0; }, "the junk to go");
}

TEST_F(NpcJourney, TheQuantityDialogAnswersOnceWithTheTypedNumber) {
    enterWorld();
    BuySetUi& dialog = *BuySetUi::getInstance();
    std::vector<std::pair<bool, int>> answers;
    // Opens the dialog afresh, connects a listener after opening and taps the number field, which
    // brings up the keypad if there is more than one to choose from.
    const auto ask = [&](int most) {
        dialog.open();
        dialog.setDataId(kPotion);
        dialog.setPrice(2'000'000'000);
        dialog.setNum(1);
        dialog.setMaxCount(most);
        dialog.btnSignal()->connect([&](bool confirmed, int number) { answers.emplace_back(confirmed, number); });
        wait(0.1F);
        tap(Vec2(428, 247));
    };

    ask(20);
    // 99 is typed, but the limit of 20 caps the answer.
    press("onBtnPressed9");
    press("onBtnPressed9");
    press("onOkBtnPressed");
    EXPECT_FALSE(dialog.isOpen() || NumKeypad::isOpen());

    ask(1);
    EXPECT_FALSE(NumKeypad::isOpen());
    // setNum is not held to the limit of 1. The total of 3 * 2,000,000,000 = 6,000,000,000 does
    // not fit in 32 bits.
    dialog.setNum(3);
    waitText("6000000000");
    press("onCancelBtnPressed");

    ask(20);
    // Closing gives no answer, so this round leaves no entry in the list.
    dialog.close();
    EXPECT_FALSE(NumKeypad::isOpen());
    EXPECT_EQ(dialog.getDataId(), 0U);

    // Opening it again while it is open keeps the first answer's listener.
    dialog.open();
    dialog.setNum(4);
    dialog.btnSignal()->connect([&](bool confirmed, int number) { answers.emplace_back(confirmed, -number); });
    dialog.open();
    dialog.btnSignal()->connect([&](bool confirmed, int number) { answers.emplace_back(confirmed, number); });
    press("onCancelBtnPressed");
    // The entries are the capped 20, the cancelled 3, and then -4 and 4 from the two listeners of
    // the last round. Listeners of earlier rounds add nothing, so they do not survive a close.
    EXPECT_THAT(answers, ElementsAre(Pair(true, 20), Pair(false, 3), Pair(false, -4), Pair(false, 4)));
}

} // namespace
