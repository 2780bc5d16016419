// The steps of the guide: where each points, window after window, and what moves it on.
#include "combat/autoplay/HookSetUi.h"
#include "combat/bar/ShortCutUi.h"
#include "combat/book/SkillUi.h"
#include "foundation/text/StringMgr.h"
#include "items/bag/Package.h"
#include "items/forging/SelectItemUi.h"
#include "items/forging/StrengthenUi.h"
#include "items/inventory/PackageManager.h"
#include "items/tips/EquipTipUi.h"
#include "items/tips/ItemTip.h"
#include "quests/guide/GuideHooks.h"
#include "quests/guide/GuideNode.h"
#include "quests/guide/NewPlayerGuider.h"
#include "scene/Director.h"
#include "ui/windows/UiBackground.h"
#include "ui/windows/UiMgr.h"
#include "world/display/HudHooks.h"

namespace {

// The tabs of the frame around the character's windows.
constexpr int kTabBack = 1;
constexpr int kTabRole = 2;
constexpr int kTabSkills = 4;
constexpr int kTabGuild = 5;
constexpr int kTabForging = 7;
constexpr int kTabMount = 8;
constexpr int kTabSettings = 10;

// The mini map's group of buttons.
constexpr int kGroupDungeons = 13;
constexpr int kGroupLuckyDraw = 14;
constexpr int kGroupLadder = 15;
constexpr int kGroupInstances = 16;

// The quests whose steps these are, and those whose rewards they use.
constexpr uint16_t kQuestMount = 106;
constexpr uint16_t kQuestFirstWeapon = 107;
constexpr uint16_t kQuestStrengthen = 108;
// onUiClose sends the first identifying step back to this quest's row in the trace; the hints of
// that step are looked up under kQuestIdentifyAgain instead.
constexpr uint16_t kQuestIdentify = 109;
constexpr uint16_t kQuestDungeon = 110;
constexpr uint16_t kQuestLuckyDraw = 111;
constexpr uint16_t kQuestStarGate = 113;
constexpr uint16_t kQuestGuild = 114;
constexpr uint16_t kQuestUpgrade = 116;
constexpr uint16_t kQuestInlay = 117;
constexpr uint16_t kQuestMail = 119;
constexpr uint16_t kQuestIdentifyAgain = 124;
constexpr uint16_t kQuestLadder = 149;
constexpr uint16_t kQuestFirstFight = 1001;
constexpr uint16_t kQuestUseItem = 1009;
constexpr uint16_t kQuestFirstArmour = 1027;
constexpr uint16_t kQuestSkill = 1031;

// The items that the steps lead to.
constexpr ItemTypeId kIdentifyMaterial = 1300007;
// Wanted by kGuideIdentifyAgain. When the picker holds none, pickerPositionOfStandIn looks for a
// piece of equipment to take its place.
constexpr ItemTypeId kSecondIdentifyMaterial = 9020001;
constexpr ItemTypeId kUpgradeMaterial = 1300011;
constexpr ItemTypeId kFirstGem = 3000401;
constexpr ItemTypeId kItemToUse = 1100011;

// The hints, by their numbers in the table of texts.
constexpr int kTextTraceRow = 60005;
constexpr int kTextMailButton = 60006;
constexpr int kTextFirstMail = 60007;
constexpr int kTextTakeAttachments = 60008;
constexpr int kTextMeetRoleHead = 60009;
constexpr int kTextBagItem = 60010;
constexpr int kTextHookSetItem = 60011;
constexpr int kTextSettingsTab = 60012;
constexpr int kTextUseButton = 60013;
constexpr int kTextHookSetDone = 60014;
constexpr int kTextMountTab = 60015;
constexpr int kTextMountLevelUp = 60016;
constexpr int kTextForgingTab = 60017;
constexpr int kTextDragEquipment = 60018;
constexpr int kTextStrengthenButton = 60019;
constexpr int kTextShowGroup = 60023;
constexpr int kTextFreeDraw = 60025;
constexpr int kTextInstanceButton = 60026;
constexpr int kTextGuildTab = 60027;
constexpr int kTextUpgradeButton = 60028;
constexpr int kTextLadderButton = 60029;
constexpr int kTextSingleMatch = 60030;
constexpr int kTextLuckyDrawButton = 60031;
constexpr int kTextHookSetUse = 60032;
constexpr int kTextEquipButton = 60033;
constexpr int kTextDragMaterial = 60034;
constexpr int kTextDragSecondMaterial = 60035;
constexpr int kTextSkillTab = 60036;
constexpr int kTextSkillLevelUp = 60037;
constexpr int kTextChallenge = 60038;
constexpr int kTextDungeonButton = 60040;
/// Not 60024: the instance window's hint has a number of its own.
constexpr int kTextJoinInstance = 600024;
// Read straight through uiText in runSlideGuide, so it needs no entry in the row of a quest,
// unlike the hints that go through setGuildText.
constexpr int kTextSwipe = 2102;

// The swipe that starts automatic fighting.
constexpr Size kSwipeArea{80, 50};
// Distance from the middle of the screen to the middle of either hole, one below and one above.
constexpr float kSwipeReach = 50;
constexpr Vec2 kCentred{0.5F, 0.5F};

constexpr int kFirstJoinButton = 0;
constexpr int kFirstSkillSlot = 0;
constexpr int kFirstMail = 0;

bool isOpen(eWroldChildTag tag) {
    return UiMgr::isOpen(tag);
}

bool isFrameOpen() {
    return isOpen(kUiBackground);
}

HudHooks::MiniMap& miniMap() {
    return hudHooks().miniMap;
}

// Null while there is no such window. The handlers that do not first ask isOpen(kUiStrengthen)
// test it before use.
StrengthenUi* forging() {
    return findUi<StrengthenUi>();
}

// None stands for a missing window, so a comparison with a real tab simply fails and callers need
// no null check of their own.
ForgingTab forgingTab() {
    const StrengthenUi* window = forging();
    return window ? window->getCurrentTab() : ForgingTab::None;
}

/// The first of a quest's rewards that is an item, or nothing.
std::optional<ItemTypeId> firstRewardItem(uint16_t questId) {
    return guideHooks().getFirstRewardItem(questId);
}

// No item becomes -1, the kind of negative position that slideFromPicker takes as "nothing to
// drag" and answers by ending the step.
int pickerPositionOf(std::optional<ItemTypeId> typeId) {
    return typeId ? PackageManager::getInstance()->getTempItemPos(*typeId) : -1;
}

// Equipment and other items keep their data in separate tables, so the type id decides which one
// is read.
int identifyLevelOf(ItemTypeId typeId) {
    PackageManager* items = PackageManager::getInstance();
    return isEquipType(typeId) ? items->getEquipTypeData(typeId).identifyLevel
                               : items->getItemTypeData(typeId).identifyLevel;
}

/// The first picker item that can stand in for the second identify material: equipment whose item type is of at least
/// the weapon's level, other than the piece that is being identified. Only what the material slot takes counts: a piece
/// in the bag, so not the worn slots at the picker's start, with its level read as the slot reads a material's.
int pickerPositionOfStandIn(std::optional<ItemTypeId> weapon, ItemSerial identified) {
    if (!weapon)
        return -1;
    // The level is a lower bound: for a weapon of level 3, a piece of level 2 is passed over, and
    // the first of level 3 or more is taken even if a later one would fit more closely.
    const int level = identifyLevelOf(*weapon);
    PackageManager* items = PackageManager::getInstance();
    // Picker positions count the worn slots first and the bag's items after them, so both the
    // start and the end of the loop are shifted by kEquipSlotCount.
    const int end = kEquipSlotCount + items->getTempItemConSize();
    for (int position = kEquipSlotCount; position < end; ++position) {
        const f_item* item = items->getTempItemConItem(position);
        if (!item || item->serial() == identified)
            continue;
        const ItemTypeData& type = items->getItemTypeData(item->typeId());
        if (type.kind == ePackageItemType::Equipment && type.identifyLevel >= level)
            return position;
    }
    return -1;
}

// The position must not be negative. slideFromPicker checks that before it asks, and
// runIdentifyGuide asks only after slideFromPicker has returned true.
Rect pickerCell(int position) {
    return SelectItemUi::getInstance()->getItemRect(static_cast<short>(position));
}

} // namespace

// The step is set before its method runs, because setStep gives back the lock of the step before
// and runIdentifyGuide reads step_ to choose its material. The trace, the swipe, the attack, the
// automatic fight, the settings and the NPC's button have no case here: the code that begins them
// sets their step itself.
void NewPlayerGuider::startStep(int step) {
    setStep(step);
    switch (step) {
    case kGuideMail:
        return runMailGuide();
    case kGuideCloak:
        return runCloakGuide();
    case kGuideEquip:
        return runEquipGuide();
    case kGuideConsolidate:
        return runConsolidateGuide();
    case kGuideIdentify:
    case kGuideIdentifyAgain:
        return runIdentifyGuide();
    case kGuideFuben:
        return runFubenGuide();
    case kGuideEquipLevelUp:
        return runEquipLevelUpGuide();
    case kGuideSkillLevelUp:
        return runSkillLevelUpGuide();
    case kGuideGuild:
        return runGuildGuide();
    case kGuideLuckyDraw:
        return runMingyunzhilunGuide();
    case kGuideStarGate:
        return runXingjizhimenGuide();
    case kGuideUseItem:
        return runUseItemGuide();
    case kGuideInlay:
        return runXiangqianGuide();
    case kGuideLadder:
        return runTianTiUpGuilde();
    default:
        return;
    }
}

void NewPlayerGuider::closeEverything() {
    UiMgr::getInstance()->closeAllOpendUi();
    UiMgr::getInstance()->closeUi(kUiBackground);
}

// Shows the drag from a picker cell to a slot. A negative position means that the player does not
// have the item: the lock is given back, the overlay goes and the step ends, so the player is not
// held at a drag that cannot be made. Callers must set their hint only on true, as a hint after
// false would belong to a step that is over.
bool NewPlayerGuider::slideFromPicker(int pickerPosition, const Rect& target) {
    if (pickerPosition < 0) {
        release();
        clear();
        endStep();
        return false;
    }
    runGuideAnim(pickerCell(pickerPosition), target);
    return true;
}

// Works in two passes. While the group is folded it points at the button that unfolds it, with
// showTextId; when the group opens, onMinimapBtngroupShow runs the step's method again and this
// time the wanted button is found, with textId. Both texts must be listed in the quest's row to
// appear.
void NewPlayerGuider::pointAtGroupButton(int button, uint16_t questId, int textId, int showTextId) {
    if (miniMap().isBtnGroupShow()) {
        const Rect rect = miniMap().getBtnGroupBtnRect(button);
        pointAt(rect);
        textLeftOf(questId, textId, rect);
    } else {
        const Rect rect = miniMap().getBtnGroupShowBtnRect();
        pointAt(rect);
        textLeftOf(questId, showTextId, rect);
    }
}

// Step 0: the quest's row in the trace.
void NewPlayerGuider::runTaskTraceGuide(uint16_t questId) {
    // Asked before any window is closed, so that a quest without a row ends the guide and leaves
    // the player's windows as they are.
    if (!guideHooks().getGuidePos(questId)) {
        clear();
        endStep();
        return;
    }
    UiMgr::getInstance()->closeAllOpendUi();
    guideHooks().froceShowUi(true);
    // Asked again, since the windows have been closed and the interface brought out after the
    // first answer. The hole must fit the row as it now stands, and the row may be gone.
    const std::optional<Rect> row = guideHooks().getGuidePos(questId);
    // The interface was shown just to find the row. While a greeting holds the screen it is hidden
    // again, and placeOverlay keeps the overlay hidden too.
    if (isWorldBusyGreeting())
        guideHooks().MainShowUi(false);
    if (!row) {
        clear();
        endStep();
        return;
    }
    pointAt(*row);
    setStep(kGuideTrace);
    // Must follow pointAt, because clear resets tracedQuest_ whenever the overlay is placed anew.
    // The trace's change events read it to find the row again.
    tracedQuest_ = questId;
    textRightOf(questId, kTextTraceRow, *row);
}

// Step 2: the mail with the attachments.
void NewPlayerGuider::runMailGuide() {
    // With the window open but the list not yet received there is no mail to point at. The step
    // then waits, and onMainUiInit points at the first mail once it is called.
    if (isOpen(kUiMail)) {
        if (guideHooks().isMailListReceived())
            onMainUiInit();
        return;
    }
    // The mini map is brought out before its button's place is read.
    miniMap().forceShowUi(true, false);
    const Rect button = miniMap().getMailBtnPos();
    pointAt(button);
    textLeftOf(kQuestMail, kTextMailButton, button);
}

void NewPlayerGuider::onMainUiInit() {
    if (step_ != kGuideMail)
        return;
    const Rect mail = guideHooks().getItemRect(kFirstMail);
    pointAt(mail);
    textRightOf(kQuestMail, kTextFirstMail, mail);
}

// Second stop inside the mail window: from the chosen mail to the button that takes its
// attachments.
void NewPlayerGuider::onMailListSelect() {
    if (step_ != kGuideMail)
        return;
    const Rect button = guideHooks().getAcceptBtnRect();
    pointAt(button);
    textLeftOf(kQuestMail, kTextTakeAttachments, button);
}

void NewPlayerGuider::onMailAcceptBtn() {
    if (step_ != kGuideMail)
        return;
    // Neither table in onUiClose has an entry for the mail step, so this close does not move the
    // guide; the call below does.
    UiMgr::getInstance()->closeUi(kUiMail);
    runTaskTraceGuide(kQuestMail);
}

// Step 3: raising the mount.
void NewPlayerGuider::runCloakGuide() {
    // The steps that lead through the character's frame share this ladder: the window itself, else
    // its tab in the frame, else the portrait that opens the frame. The window is asked first,
    // because the frame can be open along with it and would otherwise win. onUiOpen runs the
    // method again at each rung, so the player is led one press at a time.
    if (isOpen(kUiMount)) {
        const Rect button = guideHooks().getLevelUpBtn();
        pointAt(button);
        textLeftOf(kQuestMount, kTextMountLevelUp, button);
    } else if (isFrameOpen()) {
        pointAtTab(kTabMount);
        textLeftOf(kQuestMount, kTextMountTab, UiBackground::getLabelPos(kTabMount));
    } else {
        pointAtRoleHead();
    }
}

// The step stays in force while the finger is on the back tab. It is the close of the mount
// window, seen by onUiClose, that moves on to the row of quest 106.
void NewPlayerGuider::onCloakLevelUp() {
    if (step_ == kGuideCloak)
        pointAtTab(kTabBack);
}

// Step 4: putting on the reward of quest 1027.
void NewPlayerGuider::runEquipGuide() {
    if (isOpen(kUiRole)) {
        const std::optional<ItemTypeId> armour = firstRewardItem(kQuestFirstArmour);
        // gotoItemPage comes before getItemRect below, as the cell it returns is the one whose
        // place is asked. A missing reward takes the same way out as an armour that is not in the
        // bag.
        const ItemCell cell = armour ? Package::getInstance()->gotoItemPage(*armour) : kNoCell;
        if (cell == kNoCell) {
            endStep();
            release();
            clear();
            return;
        }
        // Only dragging and double clicks are shut off: the plain click must still work, because
        // it is the item's tip that the guide goes on from in onEquipTipOpen.
        lockDrag();
        pointAt(Package::getInstance()->getItemRect(cell));
    } else if (isFrameOpen()) {
        pointAtTab(kTabRole);
    } else {
        pointAtRoleHead();
    }
}

void NewPlayerGuider::onEquipTipOpen() {
    if (step_ != kGuideEquip)
        return;
    const Rect button = EquipTipUi::getInstance()->getEquipbtnPos();
    pointAt(button);
    textLeftOf(kQuestFirstArmour, kTextEquipButton, button);
}

// The item put on is not looked at; its being put on during this step is enough. The drag lock
// ends here rather than at the window's close, so the cells work normally while the finger is on
// the back tab.
void NewPlayerGuider::onEquipItem(ItemSerial) {
    if (step_ != kGuideEquip)
        return;
    release();
    pointAtTab(kTabBack);
}

// Step 5: strengthening the reward of quest 107.
void NewPlayerGuider::runConsolidateGuide() {
    if (isOpen(kUiStrengthen)) {
        // The reverse of the bag's lock: clicks are off and dragging stays on, since the step asks
        // for a drag. If the picker lacks the weapon, slideFromPicker gives the lock back.
        lockTap();
        const Rect slot = forging()->getQianghuaEquipRect();
        // The quest whose reward is dragged (107) is not the quest whose row holds the hint (108).
        if (slideFromPicker(pickerPositionOf(firstRewardItem(kQuestFirstWeapon)), slot))
            textRightOf(kQuestStrengthen, kTextDragEquipment, slot);
    } else if (isFrameOpen()) {
        pointAtTab(kTabForging);
        textLeftOf(kQuestStrengthen, kTextForgingTab, UiBackground::getLabelPos(kTabForging));
    } else {
        pointAtRoleHead();
    }
}

// The drag is done, so the cells are freed before the finger moves to the button. The window is
// tested because its button is read below without any other check.
void NewPlayerGuider::onQianghuaEquipPut() {
    if (step_ != kGuideConsolidate || !forging())
        return;
    release();
    const Rect button = forging()->getQianghuaBtnRect();
    pointAt(button);
    textLeftOf(kQuestStrengthen, kTextStrengthenButton, button);
}

void NewPlayerGuider::onQianghuaSuccess() {
    if (step_ == kGuideConsolidate)
        pointAtTab(kTabBack);
}

// Steps 6 and 7: identifying the reward of quest 107.
void NewPlayerGuider::runIdentifyGuide() {
    // Both the window and its tab must be right before the slots are shown. On another tab the
    // finger goes to this tab's label, and onStrengthuiTabChanged brings the guide back here.
    if (isOpen(kUiStrengthen) && forgingTab() == ForgingTab::Identify) {
        lockTap();
        const StrengthenUi* window = forging();
        // The slot's state chooses the drag: empty, the weapon goes to the equipment slot; filled,
        // the material goes to the material slot. Since it is read afresh on every run, the method
        // can be called again at any point, as when the window opens with a piece already in
        // place.
        const bool hasEquipment = window->isJiandingPutEquip();
        const std::optional<ItemTypeId> weapon = firstRewardItem(kQuestFirstWeapon);
        Rect target = window->getJiandingEquipRect();
        std::optional<ItemTypeId> item = weapon;
        int textId = kTextDragEquipment;
        if (hasEquipment) {
            target = window->getJiandingStuffRect();
            item = step_ == kGuideIdentify ? kIdentifyMaterial : kSecondIdentifyMaterial;
            textId = step_ == kGuideIdentify ? kTextDragMaterial : kTextDragSecondMaterial;
        }
        int position = pickerPositionOf(item);
        if (position < 0 && step_ == kGuideIdentifyAgain && hasEquipment)
            position = pickerPositionOfStandIn(weapon, window->getJiandingEquipSerial());
        // Both identifying steps look up their hint in the row of quest 124; a text that this row
        // does not list is not shown. The hint stands by the picker's cell, where the drag begins,
        // not by the slot.
        if (slideFromPicker(position, target))
            textLeftOf(kQuestIdentifyAgain, textId, pickerCell(position));
    } else if (isOpen(kUiStrengthen)) {
        pointAt(forging()->getJiandingLabRect());
    } else if (isFrameOpen()) {
        pointAtTab(kTabForging);
    } else {
        pointAtRoleHead();
    }
}

// Runs the whole method again: with the slot now filled it chooses the material, and the tap lock
// is simply taken once more.
void NewPlayerGuider::onJiandingEquipPut() {
    if (step_ == kGuideIdentify || step_ == kGuideIdentifyAgain)
        runIdentifyGuide();
}

// Both slots are filled, so no more dragging is needed: the lock goes and the finger moves to the
// identify button.
void NewPlayerGuider::onJiandingStuffPut() {
    if ((step_ != kGuideIdentify && step_ != kGuideIdentifyAgain) || !forging())
        return;
    release();
    pointAt(forging()->getJiandingBtnRect());
}

// Closing the window from here leads to the trace: to quest 109 after the first identifying, to
// quest 124 after the second.
void NewPlayerGuider::onJiandingSuccess() {
    if (step_ == kGuideIdentify || step_ == kGuideIdentifyAgain)
        pointAtTab(kTabBack);
}

// Step 8: the dungeon list.
void NewPlayerGuider::runFubenGuide() {
    // With the dungeon list open the finger is on its challenge button; before that, the way there
    // is through the mini map's group. Closing the list ends the step, with no return to the
    // trace.
    if (isOpen(kUiDuplicate)) {
        const Rect button = guideHooks().getTiaozhanBtnRect();
        pointAt(button);
        textLeftOf(kQuestDungeon, kTextChallenge, button);
    } else {
        pointAtGroupButton(kGroupDungeons, kQuestDungeon, kTextDungeonButton, kTextShowGroup);
    }
}

// Step 9: upgrading the reward of quest 1027.
void NewPlayerGuider::runEquipLevelUpGuide() {
    if (isOpen(kUiStrengthen) && forgingTab() == ForgingTab::Upgrade) {
        lockTap();
        const StrengthenUi* window = forging();
        // onEquipLevelupEquipPut goes straight to the button, so the drag of the material is shown
        // when this method runs with a piece already in the slot, such as after a change of tab.
        const bool hasEquipment = window->isShengjiPutEquip();
        const Rect target = hasEquipment ? window->getShengjiStuffRect() : window->getShengjiEquipRect();
        // The constant is wrapped in an optional so that both arms of the choice have one type.
        const std::optional<ItemTypeId> item =
            hasEquipment ? std::optional(kUpgradeMaterial) : firstRewardItem(kQuestFirstArmour);
        // The hint stands left of the slot: left of the picker's cells, at the screen's left edge, none of it would
        // show.
        if (slideFromPicker(pickerPositionOf(item), target))
            textLeftOf(kQuestUpgrade, kTextDragEquipment, target);
    } else if (isOpen(kUiStrengthen)) {
        pointAt(forging()->getShengjiLabRect());
    } else if (isFrameOpen()) {
        pointAtTab(kTabForging);
    } else {
        pointAtRoleHead();
    }
}

void NewPlayerGuider::onEquipLevelupEquipPut() {
    if (step_ != kGuideEquipLevelUp || !forging())
        return;
    release();
    const Rect button = forging()->getShengjiBtnRect();
    pointAt(button);
    textLeftOf(kQuestUpgrade, kTextUpgradeButton, button);
}

// The close of the forging window then leads to the row of quest 116.
void NewPlayerGuider::onEquipLevelupSuccess() {
    if (step_ == kGuideEquipLevelUp)
        pointAtTab(kTabBack);
}

// Step 10: raising a skill.
void NewPlayerGuider::runSkillLevelUpGuide() {
    if (isOpen(kUiSkill)) {
        const SkillUi* window = findUi<SkillUi>();
        const Rect button = window ? window->getLevelUpBtnPos() : Rect{};
        pointAt(button);
        textLeftOf(kQuestSkill, kTextSkillLevelUp, button);
    } else if (isFrameOpen()) {
        pointAtTab(kTabSkills);
        textLeftOf(kQuestSkill, kTextSkillTab, UiBackground::getLabelPos(kTabSkills));
    } else {
        pointAtRoleHead();
    }
}

// Ends at once, with the window still open; this step has no entry in onUiClose.
void NewPlayerGuider::onSkillLevelUp() {
    if (step_ != kGuideSkillLevelUp)
        return;
    clear();
    endStep();
}

// Step 14: the guild's tab.
void NewPlayerGuider::runGuildGuide() {
    // The goal is just to have the guild's window opened, so reaching it ends the step. The check
    // comes first for that reason, also when the window was open before the step began.
    if (isOpen(kUiGuild)) {
        endStep();
        clear();
    } else if (!isFrameOpen()) {
        pointAtRoleHead();
    } else {
        pointAtTab(kTabGuild);
        textLeftOf(kQuestGuild, kTextGuildTab, UiBackground::getLabelPos(kTabGuild));
    }
}

// Step 17: the free draw.
void NewPlayerGuider::runMingyunzhilunGuide() {
    if (isOpen(kUiTianming)) {
        const Rect button = guideHooks().getFreeBtnPos();
        pointAt(button);
        textLeftOf(kQuestLuckyDraw, kTextFreeDraw, button);
    } else {
        pointAtGroupButton(kGroupLuckyDraw, kQuestLuckyDraw, kTextLuckyDrawButton, kTextShowGroup);
    }
}

// With the overlay gone the player is free to stay in the window, and the entry for this step in
// onUiClose ends it later.
void NewPlayerGuider::onTianmingSuccess() {
    // The step lasts until the window closes.
    if (step_ == kGuideLuckyDraw)
        clear();
}

// Step 21: the mini map's auto-fight button.
void NewPlayerGuider::runHookGuide() {
    // The step is set by onQuestFindpathEnd before this call. As onUiClose has no entry for it,
    // the windows closed here cannot start a trace.
    closeEverything();
    clear();
    miniMap().forceShowUi(true, false);
    pointAt(miniMap().getHookBtnPos());
}

void NewPlayerGuider::onHookBtnPressed() {
    if (step_ != kGuideAutoFight)
        return;
    endStep();
    clear();
}

// Step 22: the star gate, in the instance window.
void NewPlayerGuider::runXingjizhimenGuide() {
    // Written out instead of using pointAtGroupButton, because the folded group gets the finger
    // alone, without a hint.
    if (isOpen(kUiInstance)) {
        const Rect button = guideHooks().getJoinBtnRect(kFirstJoinButton);
        pointAt(button);
        textLeftOf(kQuestStarGate, kTextJoinInstance, button);
    } else if (!miniMap().isBtnGroupShow()) {
        pointAt(miniMap().getBtnGroupShowBtnRect());
    } else {
        const Rect button = miniMap().getBtnGroupBtnRect(kGroupInstances);
        pointAt(button);
        textLeftOf(kQuestStarGate, kTextInstanceButton, button);
    }
}

// Step 23: the skill bar's buttons; the world stops the guide when one is pressed.
void NewPlayerGuider::runAttackGuide(uint16_t questId) {
    closeEverything();
    ShortCutUi* bar = findUi<ShortCutUi>();
    // The bar is brought out before its buttons' places are read.
    if (bar)
        bar->showUi(true, false);
    clear();
    if (!bar)
        return;
    // Quest 1001 teaches the plain attack; the other quest that comes here, 1004, teaches the
    // skill in the first slot.
    pointAt(questId == kQuestFirstFight ? bar->getAttackBtnRect() : bar->getSkillBtnRect(kFirstSkillSlot));
}

// Step 24: using an item from the bag.
void NewPlayerGuider::runUseItemGuide() {
    if (isOpen(kUiRole)) {
        // Without the item in the bag there is nothing to teach, and the step ends. Otherwise the
        // page is turned to the item first, so that its cell can be pointed at.
        const ItemCell cell = Package::getInstance()->gotoItemPage(kItemToUse);
        if (cell == kNoCell) {
            endStep();
            clear();
            return;
        }
        lockDrag();
        const Rect rect = Package::getInstance()->getItemRect(cell);
        pointAt(rect);
        textLeftOf(kQuestUseItem, kTextBagItem, rect);
    } else if (isFrameOpen()) {
        pointAtTab(kTabRole);
    } else {
        // Does the work of pointAtRoleHead by hand, since this step needs the portrait's rectangle
        // for a hint as well.
        const Rect head = hudHooks().portrait.getRoleHeadGuidePos();
        pointAt(head);
        textRightOf(kQuestUseItem, kTextMeetRoleHead, head);
    }
}

void NewPlayerGuider::onItemTipOpen() {
    if (step_ != kGuideUseItem)
        return;
    const Rect button = ItemTip::getInstace()->getUseBtnPos();
    pointAt(button);
    textLeftOf(kQuestUseItem, kTextUseButton, button);
}

void NewPlayerGuider::onItemTipClose() {
    if (step_ != kGuideUseItem)
        return;
    // The lesson runs on from the bag to the settings of automatic play under a new step. The
    // change of step already gives back the drag lock that was taken for the bag. The hints still
    // come from the row of quest 1009.
    setStep(kGuideHookSet);
    pointAtTab(kTabSettings);
    textLeftOf(kQuestUseItem, kTextSettingsTab, UiBackground::getLabelPos(kTabSettings));
    release();
}

// Step 25: the potion of the automatic-play settings.
void NewPlayerGuider::runHookSetGuide() {
    const HookSetUi* window = findUi<HookSetUi>();
    const Rect button = window ? window->getUseButton() : Rect{};
    pointAt(button);
    textLeftOf(kQuestUseItem, kTextHookSetUse, button);
}

// Second stop in the settings window: from the use button to the row of the item to choose.
// onHooksetSelectItem follows with the back tab, and the window's close ends the step.
void NewPlayerGuider::onHooksetUseBtn() {
    if (step_ != kGuideHookSet)
        return;
    const HookSetUi* window = findUi<HookSetUi>();
    const Rect row = window ? window->getItemPos() : Rect{};
    pointAt(row);
    textRightOf(kQuestUseItem, kTextHookSetItem, row);
}

void NewPlayerGuider::onHooksetSelectItem() {
    if (step_ != kGuideHookSet)
        return;
    pointAtTab(kTabBack);
    textRightOf(kQuestUseItem, kTextHookSetDone, UiBackground::getLabelPos(kTabBack));
}

// Step 26: inlaying a gem into the upgraded reward of quest 1027.
void NewPlayerGuider::runXiangqianGuide() {
    if (isOpen(kUiStrengthen) && forgingTab() == ForgingTab::Inlay) {
        lockTap();
        const StrengthenUi* window = forging();
        // As in identifying, the slot's state chooses the drag: first the armour to the equipment
        // slot, then the gem to the first stone's place.
        const bool hasEquipment = window->isXiangqianPutEquip();
        const Rect target = hasEquipment ? window->getStone1Pos() : window->getEquipPos();
        std::optional<ItemTypeId> item = kFirstGem;
        if (!hasEquipment) {
            const std::optional<ItemTypeId> armour = firstRewardItem(kQuestFirstArmour);
            // The bag is expected to hold what the reward of quest 1027 turns into when upgraded,
            // not the reward itself, so the next type is read from its data. No reward, or a type
            // with no next one, gives kNoId, then no item, and slideFromPicker ends the step.
            const ItemTypeId upgraded =
                armour ? PackageManager::getInstance()->getEquipTypeData(*armour).upgradeTypeId : kNoId;
            item = upgraded == kNoId ? std::nullopt : std::optional(upgraded);
        }
        slideFromPicker(pickerPositionOf(item), target);
    } else if (isOpen(kUiStrengthen)) {
        pointAt(forging()->getXiangqianLabPos());
    } else if (isFrameOpen()) {
        pointAtTab(kTabForging);
    } else {
        pointAtRoleHead();
    }
}

void NewPlayerGuider::onXiangqianPutEquip() {
    if (step_ == kGuideInlay)
        runXiangqianGuide();
}

// Placing the gem completes the lesson. The lock is freed here and the step ends when the forging
// window closes.
void NewPlayerGuider::onXiangqianPutStone() {
    if (step_ != kGuideInlay)
        return;
    release();
    pointAtTab(kTabBack);
}

// A change of tab opens no window, so onUiOpen does not see it. The three steps listed depend on a
// certain tab; strengthening has no branch, because its method does not look at the tab.
void NewPlayerGuider::onStrengthuiTabChanged() {
    if (step_ == kGuideIdentify || step_ == kGuideIdentifyAgain)
        runIdentifyGuide();
    else if (step_ == kGuideEquipLevelUp)
        runEquipLevelUpGuide();
    else if (step_ == kGuideInlay)
        runXiangqianGuide();
}

// Step 27: the ladder's single match.
void NewPlayerGuider::runTianTiUpGuilde() {
    if (isOpen(kUiLadder)) {
        // A player already in the queue has no match to start, so the guide ends instead of
        // pointing at the button.
        if (guideHooks().isLadderQueued()) {
            clear();
            endStep();
            return;
        }
        const Rect button = guideHooks().getDanRenPiPeBtnRect();
        pointAt(button);
        textLeftOf(kQuestLadder, kTextSingleMatch, button);
    } else {
        pointAtGroupButton(kGroupLadder, kQuestLadder, kTextLadderButton, kTextShowGroup);
    }
}

// Step 28: the upward swipe that starts automatic fighting.
void NewPlayerGuider::runSlideGuide() {
    // On a screen of 960 by 640 the centre is (480, 320) and half a hole is (40, 25). The lower
    // hole then starts at (440, 245) and ends at height 295, the upper starts at (440, 345). The
    // 50 units between them leave room for the hint at the centre.
    const Vec2 centre = Rect::at({0, 0}, engine::screenSize()).center();
    const Vec2 half(kSwipeArea.width / 2, kSwipeArea.height / 2);
    const Rect lower = Rect::at(centre - Vec2(0, kSwipeReach) - half, kSwipeArea);
    const Rect upper = Rect::at(centre + Vec2(0, kSwipeReach) - half, kSwipeArea);
    runGuideAnim(lower, upper);
    setStep(kGuideSwipe);
    // Has to come after runGuideAnim, which hides the former hint while it clears the overlay.
    if (overlay_)
        overlay_->setLabelStr(centre, uiText(kTextSwipe), kCentred);
}

// Second pass for the steps that go through the mini map's group: now that it is unfolded, their
// methods find the button itself.
void NewPlayerGuider::onMinimapBtngroupShow() {
    switch (step_) {
    case kGuideFuben:
        return runFubenGuide();
    case kGuideLuckyDraw:
        return runMingyunzhilunGuide();
    case kGuideStarGate:
        return runXingjizhimenGuide();
    case kGuideLadder:
        return runTianTiUpGuilde();
    default:
        return;
    }
}

// A step answers only to the windows on its own path and ignores the others, so a window opened by
// the way does not move the finger. Steps that lead through the character's frame also answer to
// the frame, whose tabs can be pointed at from then on; those from the mini map wait for their
// window alone.
void NewPlayerGuider::onUiOpen(int tag) {
    const auto opened = static_cast<eWroldChildTag>(tag);
    const bool frame = opened == kUiBackground;
    switch (step_) {
    case kGuideMail:
        if (opened == kUiMail && guideHooks().isMailListReceived())
            onMainUiInit();
        return;
    case kGuideCloak:
        if (opened == kUiMount || frame)
            runCloakGuide();
        return;
    case kGuideEquip:
        if (opened == kUiRole)
            lockDrag();
        if (opened == kUiRole || frame)
            runEquipGuide();
        return;
    case kGuideConsolidate:
        if (opened == kUiStrengthen || frame)
            runConsolidateGuide();
        return;
    case kGuideIdentify:
    case kGuideIdentifyAgain:
        if (opened == kUiStrengthen || frame)
            runIdentifyGuide();
        return;
    case kGuideFuben:
        if (opened == kUiDuplicate)
            runFubenGuide();
        return;
    case kGuideEquipLevelUp:
        if (opened == kUiStrengthen || frame)
            runEquipLevelUpGuide();
        return;
    case kGuideSkillLevelUp:
        if (opened == kUiSkill || frame)
            runSkillLevelUpGuide();
        return;
    case kGuideGuild:
        if (opened == kUiGuild || frame)
            runGuildGuide();
        return;
    case kGuideLuckyDraw:
        if (opened == kUiTianming)
            runMingyunzhilunGuide();
        return;
    case kGuideStarGate:
        if (opened == kUiInstance)
            runXingjizhimenGuide();
        return;
    case kGuideUseItem:
        if (opened == kUiRole || frame)
            runUseItemGuide();
        return;
    case kGuideHookSet:
        if (opened == kUiHookSet)
            runHookSetGuide();
        return;
    case kGuideInlay:
        if (opened == kUiStrengthen || frame)
            runXiangqianGuide();
        return;
    case kGuideLadder:
        if (opened == kUiLadder)
            runTianTiUpGuilde();
        return;
    default:
        return;
    }
}

void NewPlayerGuider::onUiClose(int tag) {
    // The steps that a window's close moves on to the trace, and those that it ends.
    static const std::map<std::pair<int, int>, uint16_t> kTraceAfterClose = {
        {{kGuideCloak, kUiMount}, kQuestMount},
        {{kGuideEquip, kUiRole}, kQuestFirstArmour},
        {{kGuideConsolidate, kUiStrengthen}, kQuestStrengthen},
        {{kGuideIdentify, kUiStrengthen}, kQuestIdentify},
        {{kGuideIdentifyAgain, kUiStrengthen}, kQuestIdentifyAgain},
        {{kGuideEquipLevelUp, kUiStrengthen}, kQuestUpgrade},
    };
    static const std::set<std::pair<int, int>> kEndedByClose = {
        {kGuideFuben, kUiDuplicate}, {kGuideLuckyDraw, kUiTianming}, {kGuideStarGate, kUiInstance},
        {kGuideHookSet, kUiHookSet}, {kGuideInlay, kUiStrengthen},
    };
    // The step and the window must match together: closing the mount window matters in kGuideCloak
    // and does nothing in kGuideMail. A pair in neither table leaves the guide as it was.
    const std::pair key(step_, tag);
    if (const auto found = kTraceAfterClose.find(key); found != kTraceAfterClose.end()) {
        // Gives back the bag's lock and leaves the step before runTaskTraceGuide starts closing
        // the remaining windows.
        if (step_ == kGuideEquip)
            endStep();
        runTaskTraceGuide(found->second);
    } else if (kEndedByClose.contains(key)) {
        clear();
        endStep();
    }
}
