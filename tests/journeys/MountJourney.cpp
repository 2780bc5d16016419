/*
 * Drives the mount window of a running client against the test server and checks both sides: the
 * requests that leave and the texts and state that come back. The helpers reach widgets by child
 * index and change money on the server, then wait until the client has caught up. The tests walk
 * through the grades, raise the level with silk and with diamonds, and ride, dismount and unequip.
 * Most presses are followed by a wait, because the next press depends on state that the server's
 * answer brings.
 */
#include "combat/autoplay/HookSetUi.h"
#include "foundation/text/StringMgr.h"
#include "items/SampleInventory.h"
#include "items/inventory/PackageManager.h"
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "quests/mounts/MountUi.h"
#include "scene/Director.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/layout/ChildLookup.h"
#include "ui/widgets/CheckButton.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleMessages.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr ItemTypeId kSilk = 1400004;
constexpr ItemTypeId kHorse = 9600001;

// Searches depth first and returns the node itself if it is a check box, otherwise the first one
// below it in child order. Gives null for a null node or when nothing is found.
CheckButton* checkBoxIn(Node* node) {
    if (!node)
        return nullptr;
    if (auto* check = dynamic_cast<CheckButton*>(node))
        return check;
    for (const Ref<Node>& child : node->children()) {
        if (CheckButton* check = checkBoxIn(child.get()))
            return check;
    }
    return nullptr;
}

class MountJourney : public WorldJourney {
protected:
    SampleInventory& inventory() { return server().feature<SampleInventory>(); }

    /// The sample's cloak starts at level 7, the third of the second grade, with 120 of the 400 points to the next.
    void openMount() {
        enterWorld();
        openWindow(kUiMount);
        waitText("+580");
    }

    static Node* mainPanel() { return childOf(getUiNode(kUiMount), 0, 0); }
    // Index 0 under the same parent is the main panel, so grades are numbered from 1.
    static Node* grade(int number) { return childOf(getUiNode(kUiMount), 0, number); }
    // A missing child counts as not shown, so this can be asked before the panel exists.
    static bool isShown(int mainPanelChild) {
        const Node* node = childOf(mainPanel(), mainPanelChild);
        return node && node->isVisible();
    }
    // Gives 0 while there is no local player, which lets a wait poll it at any time.
    static int rideLevel() { return localPlayer() ? localPlayer()->getRideLv() : 0; }
    static CheckButton* questionCheckBox() {
        return checkBoxIn(findChild(engine::Director::instance().runningScene(), {kUiMessageBox}));
    }

    // The amount is a target, while changeMoney takes a difference: with 500 in hand, a target of
    // 120 changes the money by -380. The wait ends when the client shows the same amount, so that
    // the next press is judged by it.
    void setDiamonds(int64_t amount) {
        inventory().changeMoney(Currency::Diamonds, amount - inventory().money(Currency::Diamonds));
        waitUntil([&] { return PackageManager::getInstance()->baibaoGold() == amount; }, "the diamonds");
    }
};

TEST_F(MountJourney, TheGradesShowTheCurrentLevelTheNextAndThoseBeyond) {
    openMount();
    // Rows 6 and 7 of the second grade, and what raises the one to the other.
    EXPECT_TRUE(hasText("流霞披风") && hasText("+660") && hasText("120/400"));
    EXPECT_TRUE(isShown(2) && isShown(3));

    // A locked grade shows its first level alone, and a passed one its last.
    tap(grade(5));
    waitText("+1380");
    EXPECT_FALSE(isShown(2) || isShown(3));
    tap(grade(1));
    waitText("+340");
    EXPECT_FALSE(isShown(2) || isShown(3));
    // Back on the grade in progress, the panel of the next level has to reappear after the two
    // grades that hide it.
    tap(grade(2));
    waitText("+660");
    EXPECT_TRUE(isShown(3));
}

TEST_F(MountJourney, SilkRaisesByOneAndByTenWithAQuestionThatCanBeSwitchedOff) {
    openMount();
    inventory().give(kSilk, 12);
    waitUntil([] { return PackageManager::getInstance()->getItemNumber(EICT_Bag, kSilk) == 12; }, "the silk");

    press("onGoldRaiseBtnPressed");
    // A raise by one leaves byte 8 of the 9-byte message unset; the raise by ten below sets it to
    // 1. One piece of silk gives 60 points, from 120 to 180.
    EXPECT_EQ(expectRequestBytes("NET_SIC_tog_ride"), LiteralBytes("NET_SIC_tog_ride", 9).bytes());
    waitText("180/400");

    press("onQmjbBtnPressed");
    waitText(uiText(95));
    // The box must be ticked before the confirming tap, which closes the question.
    tap(questionCheckBox());
    tapText("确定");
    EXPECT_EQ(expectRequestBytes("NET_SIC_tog_ride"), LiteralBytes("NET_SIC_tog_ride", 9).at<uint8_t>(8, 1).bytes());
    waitUntil([] { return rideLevel() == 8; }, "level 8");
    // Ten pieces give 600 points: 180 + 600 = 780, less the 400 that level 8 costs, leaves 380. Of
    // the 12 pieces, 12 - 1 - 10 = 1 remains for the next press.
    waitText("380/450");

    // No question now, and one piece of silk is too few for ten.
    press("onQmjbBtnPressed");
    waitText(uiText(2189));
    EXPECT_FALSE(hasText(uiText(95)));
    expectNoRequest<NET_SIC_tog_ride>();
    MountUi::close();
    // The file is read after the window has closed. The trailing whitespace in the pattern keeps a
    // value such as 10 from matching.
    EXPECT_THAT(homeFile("playerClient.cfg"), testing::ContainsRegex("lqpyTip=1\\s"));
}

TEST_F(MountJourney, DiamondsRaiseByTenAndByAHundredOrOfferARecharge) {
    openMount();
    setDiamonds(120);
    press("onYjjcBtnPressed");
    waitText(uiText(97));
    tapText("确定");
    // Kind 3 is the raise for a hundred diamonds and kind 2, further down, the one for ten. From
    // 120 the money goes to 20, then 10, then 0, and each step is awaited before the next press.
    EXPECT_EQ(expectRequest<NET_SIC_tog_ride>().kind, 3);
    waitUntil([] { return PackageManager::getInstance()->baibaoGold() == 20; }, "the hundred paid");

    // The question comes again, since it was not switched off; then the hundred is too much.
    press("onYjjcBtnPressed");
    waitText(uiText(97));
    tapText("确定");
    waitText(uiText(2191));
    EXPECT_TRUE(hasText(uiText(164)));
    tapText("取消");

    press("onUpgradeBtnPressed");
    EXPECT_EQ(expectRequest<NET_SIC_tog_ride>().kind, 2);
    waitUntil([] { return PackageManager::getInstance()->baibaoGold() == 10; }, "the ten paid");
    press("onUpgradeBtnPressed");
    expectRequest<NET_SIC_tog_ride>();
    waitUntil([] { return PackageManager::getInstance()->baibaoGold() == 0; }, "the last ten paid");
    press("onUpgradeBtnPressed");
    waitText(uiText(2190));
    expectNoRequest<NET_SIC_tog_ride>();
}

TEST_F(MountJourney, TheMountIsRiddenAndTakenOffAndTheAuraSwitched) {
    openMount();
    // Without a mount the server refuses, and says so once.
    press("onRideBtnPressed");
    expectRequest<NET_SIC_begin_ride>();
    waitText(uiText(2210));

    const tagEquip* horse = inventory().put(inventory().makeItem(kHorse), EICT_Equipment, ItemCell{kEquipMount});
    ASSERT_TRUE(horse);
    const ItemSerial horseSerial = horse->item.serial;
    waitUntil([] { return PackageManager::getInstance()->getItemAt(EICT_Equipment, ItemCell{kEquipMount}); },
              "the horse worn");
    press("onRideBtnPressed");
    expectRequest<NET_SIC_begin_ride>();
    waitUntil([] { return localPlayer()->getAttribute(kAttrRiding) != 0; }, "riding");
    // The same button mounts and dismounts, and the riding state decides which request goes out.
    // The wait for the attribute before this press is therefore needed.
    press("onRideBtnPressed");
    expectRequest<NET_SIC_cancel_ride>();
    waitUntil([] { return localPlayer()->getAttribute(kAttrRiding) == 0; }, "on foot");

    press("onUnloadBtnPressed");
    EXPECT_EQ(expectRequestBytes("NET_SIC_UnEquip_ride"),
              LiteralBytes("NET_SIC_UnEquip_ride", 16).at(8, horseSerial).bytes());

    auto* aura = childOf<CheckButton>(getUiNode(kUiMount), 1);
    ASSERT_TRUE(aura && aura->isChecked());
    tap(aura);
    // The switch is kept in the auto-combat settings window, so the check looks there as well as
    // at the box itself.
    waitUntil([] { return !findUi<HookSetUi>()->isAuraShow; }, "the aura hidden");
    EXPECT_FALSE(aura->isChecked());
}

} // namespace
