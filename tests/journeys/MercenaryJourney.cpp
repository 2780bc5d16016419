/*
 * Plays the mercenary list and the attribute window against the test server, checking both what
 * they show and the exact bytes they send. Most tests enter the world, open a window, tap or drag,
 * examine the request and then wait for the answer to show. That waiting is needed because the
 * windows follow the server's messages, not the touch alone. Refusals decided by the client are
 * checked in pairs: the notice appears and no request goes out.
 */
#include "controls/Button.h"
#include "foundation/text/StringMgr.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "journeys/GoodsJourney.h"
#include "quests/mercenaries/MercenaryAnswers.h"
#include "quests/mercenaries/MercenaryAttUi.h"
#include "quests/mercenaries/MercenaryMge.h"
#include "quests/mercenaries/MercenaryUi.h"
#include "world/WorldEventMessages.h"

using engine::Button;

namespace {

// The sample player's mercenaries, by their list rows.
constexpr int kResting = 1;   // 山寨头目, level 30
constexpr int kFighting = 2;  // 灰狼
constexpr int kDead = 4;      // 獠牙野猪, level 30
constexpr int kNearlyTop = 9; // 游侠剑客, level 59
constexpr int kUnowned = 3;   // 雪原狼王
constexpr MercenaryId kRestingId = 71;
constexpr MercenaryId kDeadId = 74;
constexpr MercenaryId kNearlyTopId = 79;

constexpr ItemTypeId kRing = 9019001;
constexpr ItemTypeId kHelmet = 9014001;

// The helpers reach controls by child numbers below the window's node, so a change in the layout
// of either window has to be followed here.
class MercenaryJourney : public GoodsJourney {
protected:
    MercenaryAnswers& mercenaries() { return server().feature<MercenaryAnswers>(); }

    static Button* rowButton(int row) { return childOf<Button>(getUiNode(kUiMercenary), row, 2); }
    // A row without a button yields an empty title, so waitButton can keep polling until the row
    // has been built.
    static std::string buttonOf(int row) {
        const Button* button = rowButton(row);
        return button ? button->title() : "";
    }
    void waitButton(int row, std::string_view title) {
        waitUntil([&] { return buttonOf(row) == title; }, fmt::format("row {} showing {}", row, title));
    }
    static Vec2 portraitOf(int row) { return placeOf(childOf(getUiNode(kUiMercenary), row, 1)); }

    // The rest button shows that the records have arrived. This relies on kFighting being in
    // battle, so a test that changes the fighter beforehand would wait in vain.
    void openList() {
        openWindow(kUiMercenary);
        waitButton(kFighting, "休息");
    }

    // The attribute window takes the place of the list, so the row buttons cannot be used after
    // this.
    void openAttributes(int row) {
        openList();
        tap(portraitOf(row));
        waitUntil([] { return MercenaryAttUi::isOpen(); }, "the attribute window");
    }

    /// The bag page's cell of an item type, and an equipment cell.
    static ItemNode* bagCellOf(ItemTypeId typeId) {
        // Covers only the 20 cells of the page shown. An item that is elsewhere, or a window that
        // is not there, gives null, which the tests use to see a piece leave the bag.
        Node* grid = childOf(getUiNode(kUiMercenaryAtt), 13, 0);
        for (int cell = 0; grid && cell < 20; ++cell) {
            auto* shown = childOf<ItemNode>(grid, cell);
            if (typeIn(shown) == typeId)
                return shown;
        }
        return nullptr;
    }
    static Vec2 slotOf(int slot) { return placeOf(childOf(getUiNode(kUiMercenaryAtt), 14, slot)); }
    // The worn piece is a separate child beside the slot's own node, found by adding the slot to
    // the first tag. An empty slot gives kNoId.
    static ItemTypeId typeInSlot(int slot) {
        return typeIn(childOf<ItemNode>(getUiNode(kUiMercenaryAtt), 14, MercenaryMge::kFirstEquipCellTag + slot));
    }

    // The amount is set on the server, but the client checks prices against its own copy.
    // Returning before that copy is updated would test the old amount.
    void giveEnergy(int64_t amount) {
        mercenaries().setEnergy(amount);
        waitUntil([&] { return PackageManager::getInstance()->shikongEng() == amount; }, "the energy");
    }
};

TEST_F(MercenaryJourney, TheListShowsWhatEachMercenaryIsDoingAndSummonsOneAtATime) {
    enterWorld();
    // Exactly one request for the records is expected, sent on entering the world and before any
    // window is opened.
    EXPECT_THAT(
        server().requestBytes<NET_SIC_get_pet_att>(),
        testing::ElementsAre(LiteralBytes("NET_SIC_get_pet_att", 16).at(8, role().id).at(12, 0xFFFF'FFFFU).bytes()));
    openList();
    EXPECT_EQ(buttonOf(kResting), "出战");
    EXPECT_EQ(buttonOf(kDead), "复活");
    EXPECT_TRUE(hasText("雪原狼王"));
    EXPECT_FALSE(rowButton(kUnowned)->isEnabled());

    // Every other living row offers to summon before the server has answered.
    server().holdAnswer<NET_SIC_set_pet_state>();
    tap(rowButton(kResting));
    EXPECT_EQ(
        expectRequestBytes("NET_SIC_set_pet_state"),
        LiteralBytes("NET_SIC_set_pet_state", 14).at(8, kRestingId).at<uint8_t>(12, 1).at<uint8_t>(13, 1).bytes());
    waitButton(kFighting, "出战");
    EXPECT_EQ(buttonOf(kResting), "出战");
    server().releaseAnswer<NET_SIC_set_pet_state>();
    waitButton(kResting, "休息");
    // A change of fighter leaves dead rows alone; they keep offering to revive.
    EXPECT_EQ(buttonOf(kDead), "复活");

    // The same button now dismisses, and the row goes back to offering a summon.
    tap(rowButton(kResting));
    EXPECT_EQ(expectRequest<NET_SIC_set_pet_state>().intoBattle, 0);
    waitButton(kResting, "出战");

    // A refusal puts back what the records say.
    tap(rowButton(kNearlyTop));
    // Waits for this summon to reach the server before the answer is replaced, so that only the
    // next one is refused.
    expectRequest<NET_SIC_set_pet_state>();
    server().replaceAnswer<NET_SIC_set_pet_state>([&](const NET_SIC_set_pet_state& request) {
        server().send(NET_SIS_set_pet_state{.mercenaryId = request.mercenaryId, .result = 1});
    });
    tap(rowButton(kResting));
    expectRequest<NET_SIC_set_pet_state>();
    // The refused tap had already switched this row to the summon button. The rest button returns
    // because the records still have this mercenary in battle.
    waitButton(kNearlyTop, "休息");
    EXPECT_EQ(buttonOf(kResting), "出战");
}

TEST_F(MercenaryJourney, ARecordIsStoredBeforeItsRowLightsAndRowsOutsideTheListAreIgnored) {
    enterWorld();
    openList();
    // A fighting arrival shows the rest button at once.
    send(LiteralBytes("NET_SIS_get_pet_att", 79)
             .at(12, MercenaryId{90})
             .at(16, MercenaryTypeId{5003})
             .at<int32_t>(20, 1234)
             .at<int32_t>(66, 17)
             .at<uint8_t>(78, 1));
    // The row is the type id less 5000, so type 5003 lights row 3, which was disabled until now.
    waitButton(kUnowned, "休息");
    EXPECT_TRUE(rowButton(kUnowned)->isEnabled());

    // Type ids whose rows would be the frame or nothing.
    for (const MercenaryTypeId typeId : {5000U, 5013U, 5099U}) {
        // The ids lead to rows 0, 13 and 99. The record goes first so that the two changes of
        // state refer to a known mercenary, and each of the three messages has to cope with the
        // row.
        send(NET_SIS_get_pet_att{.mercenaryId = typeId, .typeId = typeId, .state = MercenaryState::Dead});
        send(NET_SIS_set_pet_state{.mercenaryId = typeId, .state = MercenaryState::Fighting});
        send(MessageWriter(NET_SIS_pet_att_change{.mercenaryId = typeId, .index = NET_SIS_pet_att_change::kState})
                 .append(MercenaryState::Dead));
    }
    wait(0.5);
    EXPECT_TRUE(MercenaryUi::isOpen());

    // A death switches the row to revive.
    send(MessageWriter(NET_SIS_pet_att_change{.mercenaryId = 90, .index = NET_SIS_pet_att_change::kState})
             .append(MercenaryState::Dead));
    waitButton(kUnowned, "复活");
}

TEST_F(MercenaryJourney, ReviveCostsEnergyByTheLevel) {
    enterWorld();
    openList();
    // Reviving at level 30 costs 30,000, so this is one short. The client refuses by itself, with
    // a notice and no request.
    giveEnergy(29'999);
    tap(rowButton(kDead));
    waitText(uiText(2127));
    expectNoRequest<NET_SIC_reborn_pet>();

    giveEnergy(30'000);
    tap(rowButton(kDead));
    waitText("复活佣兵需要消耗30000时空能量");
    tapText("确定");
    EXPECT_EQ(expectRequestBytes("NET_SIC_reborn_pet"), LiteralBytes("NET_SIC_reborn_pet", 20).at(8, kDeadId).bytes());
    // The revived mercenary goes straight into battle, and since only one may fight, the former
    // fighter is offered for summoning again.
    waitButton(kDead, "休息");
    EXPECT_EQ(buttonOf(kFighting), "出战");
    waitUntil([] { return PackageManager::getInstance()->shikongEng() == 0; }, "the energy spent");
}

TEST_F(MercenaryJourney, TheAttributeWindowLevelsUpToSixty) {
    enterWorld();
    giveEnergy(1'000'000);
    openAttributes(kNearlyTop);
    EXPECT_FALSE(MercenaryUi::isOpen());
    // The figures belong together: 59 is the level, and the price below is 59 * 10,000 = 590,000,
    // which the million covers.
    EXPECT_TRUE(hasText("游侠剑客") && hasText("59") && hasText("2955") && hasText("1000000"));

    press("onShengJiBtn");
    waitText("升级佣兵需要590000时空能量");
    tapText("确定");
    EXPECT_EQ(expectRequestBytes("NET_SIC_pet_pour_exp"),
              LiteralBytes("NET_SIC_pet_pour_exp", 12).at(8, kNearlyTopId).bytes());
    waitText("3000");
    // What is left of the energy: 1,000,000 - 590,000.
    EXPECT_TRUE(hasText("410000"));

    press("onShengJiBtn");
    // Level 60 is the limit and has its own notice, 2126; too little energy to revive gives 2127.
    waitText(uiText(2126));
    expectNoRequest<NET_SIC_pet_pour_exp>();

    press("onFanHuiBtn");
    waitUntil([] { return MercenaryUi::isOpen() && !MercenaryAttUi::isOpen(); }, "the list again");
}

TEST_F(MercenaryJourney, EquipmentGoesOnByDoubleTapOrDropAndComesOff) {
    enterWorld();
    openAttributes(kNearlyTop);
    // Requests name a piece by its serial and not by its type, so it is noted while the sword is
    // still in the bag.
    const ItemSerial sword = inBag(kSword).serial();

    doubleTap(placeOf(bagCellOf(kSword)));
    EXPECT_EQ(expectRequestBytes("NET_SIC_pet_equip"),
              LiteralBytes("NET_SIC_pet_equip", 21).at(8, kNearlyTopId).at<uint8_t>(12, 0).at(13, sword).bytes());
    // Both sides are awaited: the piece must appear in the slot and also be gone from the bag.
    waitUntil([] { return typeInSlot(0) == kSword && !bagCellOf(kSword); }, "the sword worn");

    // The ring is turned down by the client, so the notice comes without a request.
    doubleTap(placeOf(bagCellOf(kRing)));
    waitText(uiText(2124));
    expectNoRequest<NET_SIC_pet_equip>();

    // The drop names the slot itself, and a helmet does not fit slot 1. The same drag onto slot 2
    // is accepted.
    drag(placeOf(bagCellOf(kHelmet)), slotOf(1));
    waitText(uiText(2051));
    drag(placeOf(bagCellOf(kHelmet)), slotOf(2));
    EXPECT_EQ(expectRequest<NET_SIC_pet_equip>().slot, 2);
    waitUntil([] { return typeInSlot(2) == kHelmet; }, "the helmet worn");

    // Read before the sword comes off, because the request carries the free cell that the client
    // picks, and that cell is taken afterwards.
    const ItemCell freeCell = PackageManager::getInstance()->getBlankSpace(EICT_Bag);
    doubleTap(slotOf(0));
    EXPECT_EQ(expectRequestBytes("NET_SIC_pet_unequip"),
              LiteralBytes("NET_SIC_pet_unequip", 22).at(8, kNearlyTopId).at(12, freeCell).at(14, sword).bytes());
    waitUntil([] { return typeInSlot(0) == kNoId && bagCellOf(kSword); }, "the sword back in the bag");

    // Dropping a worn piece on the bag is the other way to take it off.
    drag(slotOf(2), placeOf(childOf(getUiNode(kUiMercenaryAtt), 13, 0)));
    expectRequest<NET_SIC_pet_unequip>();
    waitUntil([] { return typeInSlot(2) == kNoId && bagCellOf(kHelmet); }, "the helmet back in the bag");
}

TEST_F(MercenaryJourney, ARefusedPieceIsExplainedAndAFullBagKeepsWhatIsWorn) {
    enterWorld();
    openAttributes(kNearlyTop);
    // Sent without a request before it, so the notice depends on the result code alone.
    send(NET_SIS_pet_equip{.result = 9});
    waitText(uiText(2017));

    doubleTap(placeOf(bagCellOf(kSword)));
    waitUntil([] { return typeInSlot(0) == kSword; }, "the sword worn");
    // Clears the request that put the sword on, leaving only what follows to be judged.
    forgetRequests();
    // Fills every free cell of the bag.
    while (inventory().freeCells() > 0)
        inventory().give(kPill);
    // The client decides from its own count whether there is room, so it must have heard of every
    // item given.
    waitUntil([] { return PackageManager::getInstance()->getBlankCount(EICT_Bag) == 0; }, "a full bag");
    // Both ways of taking a piece off are tried, since each has to look for a free cell.
    doubleTap(slotOf(0));
    drag(slotOf(0), placeOf(childOf(getUiNode(kUiMercenaryAtt), 13, 0)));
    // Leaves time for a request to go out, without which its absence would prove nothing.
    wait(0.5);
    expectNoRequest<NET_SIC_pet_unequip>();
    EXPECT_EQ(typeInSlot(0), kSword);
}

} // namespace
