// The fixture of the journeys that follow the guide's finger: a new character, the overlay's pointers and touches
// through their holes, with one section of steps for each group of lessons.
#pragma once

#include "app/hud/Hud.h"
#include "app/hud/MiniMapUi.h"
#include "combat/autoplay/AutoActionMgr.h"
#include "combat/autoplay/HookSetUi.h"
#include "combat/bar/ShortCutUi.h"
#include "combat/book/SkillUi.h"
#include "foundation/text/StringMgr.h"
#include "items/bag/Package.h"
#include "items/forging/SelectItemUi.h"
#include "items/forging/StrengthenUi.h"
#include "items/inventory/ForgingMessages.h"
#include "items/inventory/PackageManager.h"
#include "items/tips/EquipTipUi.h"
#include "items/tips/ItemTip.h"
#include "journeys/LiteralBytes.h"
#include "journeys/QuestJourney.h"
#include "quests/dungeons/PosthouseMessages.h"
#include "quests/guide/GuideHooks.h"
#include "quests/guide/GuideNode.h"
#include "quests/guide/NewPlayerGuider.h"
#include "quests/guide/ScreenMaskNode.h"
#include "quests/log/QuestMgr.h"
#include "quests/mounts/MountUi.h"
#include "quests/talk/NPCTalkUi.h"
#include "quests/welcome/WelcomeUi.h"
#include "scene/Director.h"
#include "trade/mail/MailMessages.h"
#include "ui/dragdrop/DropDragDelegate.h"
#include "ui/helpers/NodeHelpers.h"
#include "ui/text/MarkupLabel.h"
#include "ui/windows/UiBackground.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/display/HudHooks.h"
#include "world/map/MapManager.h"
#include "world/map/mapCrossEffect.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <algorithm>

class GuideJourney : public QuestJourney {
protected:
    static constexpr uint16_t kFirstQuest = 1000;
    static constexpr uint16_t kBoarQuest = 1001;
    static constexpr uint16_t kSkillQuest = 1004;
    static constexpr uint16_t kAutoFightQuest = 1005;
    static constexpr ItemTypeId kExpPill = 1100011;
    /// The reward of quest 107 for a warrior, which the forging lessons work on.
    static constexpr ItemTypeId kFirstWeapon = 9101002;
    /// The reward of quest 1027 for a warrior, which the upgrade lesson raises to kUpgradedSword.
    static constexpr ItemTypeId kFirstSword = 9101001;
    static constexpr ItemTypeId kUpgradedSword = 9101002;
    static constexpr ItemTypeId kIdentifyStone = 1300007;
    /// The first piece after the weapon in the picker that is fine enough to identify it as a second material: the
    /// new role's copper ring.
    static constexpr ItemTypeId kSpareRing = 9019001;
    static constexpr ItemTypeId kFirstGem = 3000401;

    static NewPlayerGuider& guide() { return *NewPlayerGuider::getInstance(); }

    /// A pointer that a step shows: where its hole is, and its hint.
    struct Pointer {
        std::function<Rect()> hole;
        std::string hint;
    };

    struct WindowLesson {
        uint16_t questId;
        int step;
        /// The pointers in turn, each reached by a touch in the one before.
        std::vector<Pointer> pointers;
    };

    static Rect roleHead() { return hudHooks().portrait.getRoleHeadGuidePos(); }

    static Rect frameTab(int tab) { return UiBackground::getLabelPos(tab); }

    static Rect groupShowButton() { return hudHooks().miniMap.getBtnGroupShowBtnRect(); }

    static Rect groupButton(int tag) { return hudHooks().miniMap.getBtnGroupBtnRect(tag); }

    static Rect bagCell(ItemTypeId typeId) {
        return Package::getInstance()->getItemRect(Package::getInstance()->gotoItemPage(typeId));
    }

    static StrengthenUi& forgingWindow() { return *UiMgr::getInstance()->getUi<StrengthenUi>(); }

    /// A character made on the role screen of this run, which the stand-in server leads through its first quests.
    void enterAsNewcomer() {
        role().level = 1;
        role().exp = 0;
        role().newcomer = true;
        enterWorld();
    }

    /// Whether the overlay lies visibly on the current scene, above everything, with its hole there and that hint.
    void expectPointer(int step, const Rect& hole, std::string_view hint) {
        waitUntil([step] { return guide().currentStep() == step; }, "the guide's step");
        if (hasFailed())
            return;
        const GuideNode* overlay = guide().overlay();
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->parent(), UiMgr::getCurScene());
        EXPECT_EQ(overlay->zOrder(), NewPlayerGuider::kGuideZOrder);
        EXPECT_TRUE(overlay->isVisible());
        EXPECT_FALSE(hole.empty());
        EXPECT_EQ(overlay->hole1(), hole);
        EXPECT_EQ(overlay->hint()->getString(), hint);
    }

    /// Touches the middle of the hole, once the finger is there, and gives a tip or a window the time to appear.
    void tapHole() {
        wait(0.3F);
        tap(guide().overlay()->hole1().center());
        wait(0.6F);
    }

    /// A touch on the map beside the player, outside the hole, does nothing.
    void expectOutsideTouchesSwallowed() {
        const int step = guide().currentStep();
        const Vec2 standing = localPlayer()->getPosition();
        tap(onScreen(standing + Vec2(120, 0)));
        wait(1);
        EXPECT_EQ(guide().currentStep(), step);
        EXPECT_EQ(localPlayer()->getPosition(), standing) << "a touch on the map walks nowhere";
    }

    /// Takes a quest that the guide does not lead to, at the village chief, through its row in the trace.
    void acceptAtChief(std::string_view title) {
        tapPart(std::string(title) + "(可接)");
        tapText("接受任务");
        expectRequest<NET_SIC_npc_accept_quest>();
    }

    /// Hands a quest in at the village chief, through its row in the trace.
    void handInAtChief(std::string_view row) {
        tapPart(row);
        tapText("完成任务");
        expectRequest<NET_SIC_complete_quest>();
    }

    /// Lets the server count a quest's objective as reached.
    void reachObjective(uint16_t questId) {
        progress().open[questId] = 1;
        send(NET_SIS_quest_update_kill_creature{.questId = questId, .count = 1});
    }

    static Rect traceRow(uint16_t questId) { return guideHooks().getGuidePos(questId).value_or(Rect{}); }

    /// From the pointer on a guide quest's row in the trace to its acceptance at the village chief.
    void takeGuidedQuest(uint16_t questId) {
        expectPointer(kGuideTrace, traceRow(questId), "点击任务，自动前往");
        expectOutsideTouchesSwallowed();
        tapHole();
        waitUntil([] { return NPCTalkUi::isOpen(); }, "the village chief");
        expectPointer(kGuideNpcQuestBtn, NPCTalkUi::getTaskBtnPos(), "点这里接受任务");
        tapHole();
        expectRequest<NET_SIC_npc_accept_quest>();
    }

    /// From the pointer on a guide quest's row in the trace to its hand-in at the village chief.
    void handInGuidedQuest(uint16_t questId) {
        expectPointer(kGuideTrace, traceRow(questId), "点击任务，自动前往");
        tapHole();
        waitUntil([] { return NPCTalkUi::isOpen(); }, "the village chief");
        expectPointer(kGuideNpcQuestBtn, NPCTalkUi::getTaskBtnPos(), "点这里完成任务");
        tapHole();
        expectRequest<NET_SIC_complete_quest>();
    }

    /// Drags from the first hole to the second, as the finger shows, once it is there.
    void dragAlongTheFinger() {
        wait(0.3F);
        const GuideNode* overlay = guide().overlay();
        drag(overlay->hole1().center(), overlay->hole2().center());
        wait(0.6F);
    }

    /// Whether the finger shows a drag from the first rectangle into the second, with taps on cells held.
    void expectDrag(int step, const Rect& from, const Rect& to, std::string_view hint) {
        expectPointer(step, from, hint);
        if (hasFailed())
            return;
        EXPECT_EQ(guide().overlay()->hole2(), to);
        EXPECT_TRUE(guide().overlay()->mask2()->isVisible());
        EXPECT_FALSE(DropDragDelegate::getInstance()->clickEnabled) << "only the drag is wanted";
    }

    // The first lessons: the greeting, the fights, the bag and the mount.

    /// The first quest, from the greeting to its hand-in, which leads to a quest that is none of the guide's.
    void playFirstQuest() {
        waitUntil([] { return WelcomeUi::isOpenWelcomeUi(); }, "the greeting");
        // The pointer is ready behind the greeting, but hidden.
        waitUntil([] { return guide().currentStep() == kGuideTrace; }, "the trace pointer");
        EXPECT_EQ(guide().tracedQuest(), kFirstQuest);
        EXPECT_FALSE(guide().overlay()->isVisible());

        press("onOkBtnPressed");
        waitUntil([] { return !mapCrossEffect::getInstance()->isRunning(); }, "the camera to come down");
        expectPointer(kGuideTrace, traceRow(kFirstQuest), "点击任务，自动前往");
        expectOutsideTouchesSwallowed();

        tapHole();
        waitUntil([] { return NPCTalkUi::isOpen(); }, "the village chief");
        expectPointer(kGuideNpcQuestBtn, NPCTalkUi::getTaskBtnPos(), "点这里接受任务");
        tapHole();
        expectRequest<NET_SIC_npc_accept_quest>();
        // Taken, and ready to be handed in at once: the row again, and then the chief's button.
        expectPointer(kGuideTrace, traceRow(kFirstQuest), "点击任务，自动前往");
        tapHole();
        waitUntil([] { return NPCTalkUi::isOpen(); }, "the village chief");
        expectPointer(kGuideNpcQuestBtn, NPCTalkUi::getTaskBtnPos(), "点这里完成任务");
        tapHole();
        expectRequest<NET_SIC_complete_quest>();
        waitText("小试牛刀");
        wait(0.5F);
        EXPECT_EQ(guide().currentStep(), kGuideNone) << "the next quest is none of the guide's";
    }

    /// Quests 1001, 1004 and 1005, each from the chief to the chief: the swipe, the skill bar and the auto-fight
    /// button.
    void playFightingLessons() {
        acceptAtChief("小试牛刀");

        // Beside the boar, the finger slides up the middle of the screen: the swipe that starts automatic fighting.
        tapPart("击败小野猪");
        const Vec2 centre = Rect::at({0, 0}, engine::screenSize()).center();
        const Rect lower{centre.x - 40, centre.y - 75, 80, 50};
        const Rect upper{centre.x - 40, centre.y + 25, 80, 50};
        expectPointer(kGuideSwipe, lower, uiText(2102));
        EXPECT_EQ(guide().overlay()->hole2(), upper);
        EXPECT_TRUE(guide().overlay()->mask2()->isVisible());
        expectOutsideTouchesSwallowed();
        drag(lower.center(), upper.center(), 0.3F);
        waitUntil([] { return AutoActionMgr::getInstance()->isAutoAction(); }, "automatic fighting");
        EXPECT_EQ(guide().currentStep(), kGuideNone);
        EXPECT_FALSE(guide().overlay()->parent());
        waitText("小试牛刀(完成)");
        AutoActionMgr::getInstance()->stop();
        handInAtChief("小试牛刀(完成)");

        // At the practice chest, the first skill of the bar.
        acceptAtChief("演武之道");
        tapPart("打开演武木箱");
        ShortCutUi* bar = UiMgr::getInstance()->getUi<ShortCutUi>();
        expectPointer(kGuideAttack, bar->getSkillBtnRect(0), "");
        expectOutsideTouchesSwallowed();
        tapHole();
        waitUntil([] { return guide().currentStep() == kGuideNone; }, "the skill to end the step");
        reachObjective(kSkillQuest);
        handInAtChief("演武之道(完成)");

        // And then the mini map's auto-fight button, which must act although a step runs.
        acceptAtChief("挂机之法");
        tapPart("再开演武木箱");
        expectPointer(kGuideAutoFight, hudHooks().miniMap.getHookBtnPos(), "");
        EXPECT_FALSE(AutoActionMgr::getInstance()->isAutoAction());
        tapHole();
        waitUntil([] { return AutoActionMgr::getInstance()->isAutoAction(); }, "automatic fighting");
        EXPECT_EQ(guide().currentStep(), kGuideNone);
        AutoActionMgr::getInstance()->stop();
        reachObjective(kAutoFightQuest);
        handInAtChief("挂机之法(完成)");
    }

    /// Quests 1009, 1027 and 106, each handed in: the pill from the bag, the settings, the sword and the mount.
    void playItemLessons() {

        // Handing in the pills: from the portrait to the bag, the pill, its use button and the settings' tab.
        acceptAtChief("灵丹妙药");
        handInAtChief("灵丹妙药(");
        expectPointer(kGuideUseItem, roleHead(), "点击头像，打开角色");
        tapHole();
        waitUntil([] { return UiMgr::isOpen(kUiRole); }, "the character window");
        expectPointer(kGuideUseItem, bagCell(kExpPill), "点开这粒经验丹");
        EXPECT_FALSE(DropDragDelegate::getInstance()->dragEnabled) << "only a tap on the cell is wanted";
        tapHole();
        waitUntil([] { return ItemTip::getInstace()->isOpen(); }, "the item tip");
        expectPointer(kGuideUseItem, ItemTip::getInstace()->getUseBtnPos(), "点击使用");
        tapHole();
        expectRequest<NET_SIC_use_item>();
        expectPointer(kGuideHookSet, frameTab(10), "打开设置");
        EXPECT_TRUE(DropDragDelegate::getInstance()->dragEnabled);
        tapHole();
        waitUntil([] { return UiMgr::isOpen(kUiHookSet); }, "the settings");
        HookSetUi* settings = UiMgr::getInstance()->getUi<HookSetUi>();
        expectPointer(kGuideHookSet, settings->getUseButton(), "设置危险时吃的药");
        tapHole();
        expectPointer(kGuideHookSet, settings->getItemPos(), "选一种药");
        tapHole();
        expectPointer(kGuideHookSet, frameTab(1), "设置好了，点这里返回");
        tapHole();
        waitUntil([] { return guide().currentStep() == kGuideNone; }, "the settings' step to end");
        EXPECT_FALSE(UiMgr::isOpen(kUiHookSet));

        // The first sword goes on from the bag.
        acceptAtChief("新手装备");
        handInAtChief("新手装备(");
        expectPointer(kGuideEquip, roleHead(), "");
        tapHole();
        waitUntil([] { return UiMgr::isOpen(kUiRole); }, "the character window");
        expectPointer(kGuideEquip, bagCell(kFirstSword), "");
        tapHole();
        expectPointer(kGuideEquip, EquipTipUi::getInstance()->getEquipbtnPos(), "点击装备");
        tapHole();
        expectRequest<NET_SIC_equip>();
        waitUntil([] { return DropDragDelegate::getInstance()->dragEnabled; }, "the drag lock's release");
        expectPointer(kGuideEquip, frameTab(1), "");
        tapHole();
        waitUntil([] { return guide().currentStep() != kGuideEquip; }, "the equip step to end");

        // Nothing points at the next row once the armour's step is over; the mount's quest is one of the guide's, so
        // the chief's button is pointed at, then the portrait, the tab and the button.
        EXPECT_EQ(guide().currentStep(), kGuideNone);
        tapPart("良驹相伴(可接)");
        waitUntil([] { return NPCTalkUi::isOpen(); }, "the village chief");
        expectPointer(kGuideNpcQuestBtn, NPCTalkUi::getTaskBtnPos(), "点这里接受任务");
        tapHole();
        expectPointer(kGuideCloak, roleHead(), "");
        tapHole();
        expectPointer(kGuideCloak, frameTab(8), "打开坐骑");
        tapHole();
        waitUntil([] { return UiMgr::isOpen(kUiMount); }, "the mount window");
        expectPointer(kGuideCloak, UiMgr::getInstance()->getUi<MountUi>()->getLevelUpBtn(), "喂养坐骑，提升等级");
        tapHole();
        expectRequest<NET_SIC_tog_ride>();
        expectPointer(kGuideCloak, frameTab(1), "");
        // Back out of the frame, the quest's row waits to be handed in.
        tapHole();
        handInGuidedQuest(106);
    }

    // The forging lessons: quests 108, 109, 124, 116, 117 and the strengthening of quest 107's reward.

    /// Whether the hint can be read whole: it lies on the screen.
    static void expectHintOnScreen() {
        const Rect hint = getNodeRect(guide().overlay()->hint());
        const Rect screen = Rect::at({0, 0}, engine::screenSize());
        EXPECT_TRUE(screen.contains(hint.origin()) && screen.contains({hint.maxX(), hint.maxY()}))
            << "the hint lies at " << hint.x << ", " << hint.y << ", " << hint.width << " by " << hint.height;
    }

    static Rect pickerCell(ItemTypeId typeId) {
        const int position = PackageManager::getInstance()->getTempItemPos(typeId);
        return position < 0 ? Rect{} : SelectItemUi::getInstance()->getItemRect(static_cast<short>(position));
    }

    void openForgingAtTheStrengtheningLesson();

    /// Quest 108, from its row in the trace to its hand-in: quest 107's weapon gains a star.
    void playStrengtheningLesson() {
        takeGuidedQuest(108);
        expectPointer(kGuideConsolidate, roleHead(), "");
        tapHole();
        expectPointer(kGuideConsolidate, frameTab(7), "打开锻造");
        tapHole();
        waitUntil([] { return UiMgr::isOpen(kUiStrengthen); }, "the forging window");
        expectDrag(kGuideConsolidate, pickerCell(kFirstWeapon), forgingWindow().getQianghuaEquipRect(),
                   "把装备拖到这里");
        expectHintOnScreen();
        expectOutsideTouchesSwallowed();
        dragAlongTheFinger();
        expectPointer(kGuideConsolidate, forgingWindow().getQianghuaBtnRect(), "点击强化");
        expectHintOnScreen();
        EXPECT_TRUE(DropDragDelegate::getInstance()->clickEnabled);
        tapHole();
        expectRequest<NET_SIC_shengxing>();
        expectPointer(kGuideConsolidate, frameTab(1), "");
        tapHole();
        waitUntil([] { return !UiMgr::isOpen(kUiStrengthen); }, "the forging window to close");
        handInGuidedQuest(108);
    }

    /// From the portrait through the frame's forging tab to the forging window, open on the tab that the step needs.
    void openForgingAtTab(int step, const std::function<Rect()>& tabLabel) {
        expectPointer(step, roleHead(), "");
        tapHole();
        expectPointer(step, frameTab(7), "");
        tapHole();
        waitUntil([] { return UiMgr::isOpen(kUiStrengthen); }, "the forging window");
        expectPointer(step, tabLabel(), "");
        expectOutsideTouchesSwallowed();
        tapHole();
    }

    /// After the server's answer the finger leads back out of the frame.
    void leaveForging(int step) {
        expectPointer(step, frameTab(1), "");
        tapHole();
        waitUntil([] { return !UiMgr::isOpen(kUiStrengthen); }, "the forging window to close");
    }

    /// Quests 109 and 124, from the row in the trace to the hand-in: the weapon and a material go in, and it is
    /// identified.
    void playIdentifyLesson(uint16_t questId, int step, ItemTypeId material, std::string_view materialHint) {
        takeGuidedQuest(questId);
        openForgingAtTab(step, [] { return forgingWindow().getJiandingLabRect(); });
        expectDrag(step, pickerCell(kFirstWeapon), forgingWindow().getJiandingEquipRect(), "把装备拖到这里");
        dragAlongTheFinger();
        expectDrag(step, pickerCell(material), forgingWindow().getJiandingStuffRect(), materialHint);
        expectOutsideTouchesSwallowed();
        dragAlongTheFinger();
        expectPointer(step, forgingWindow().getJiandingBtnRect(), "");
        EXPECT_TRUE(DropDragDelegate::getInstance()->clickEnabled);
        tapHole();
        expectRequest<NET_SIC_identify_equip>();
        leaveForging(step);
        handInGuidedQuest(questId);
    }

    /// Quest 116: quest 1027's sword goes into the upgrade slot and is raised to the next piece of its line.
    void playUpgradeLesson() {
        takeGuidedQuest(116);
        openForgingAtTab(kGuideEquipLevelUp, [] { return forgingWindow().getShengjiLabRect(); });
        expectDrag(kGuideEquipLevelUp, pickerCell(kFirstSword), forgingWindow().getShengjiEquipRect(),
                   "把装备拖到这里");
        expectHintOnScreen();
        expectOutsideTouchesSwallowed();
        dragAlongTheFinger();
        expectPointer(kGuideEquipLevelUp, forgingWindow().getShengjiBtnRect(), "点击升级");
        expectHintOnScreen();
        EXPECT_TRUE(DropDragDelegate::getInstance()->clickEnabled);
        tapHole();
        expectRequest<NET_SIC_equip_type_change>();
        // The sword that the character wears is the next piece of its line now.
        waitUntil([] { return PackageManager::getInstance()->getItemNumber(EICT_Equipment, kUpgradedSword) == 1; },
                  "the upgraded sword");
        leaveForging(kGuideEquipLevelUp);
        handInGuidedQuest(116);
    }

    /// Quest 117: the upgraded sword goes into the inlay slot and quest 116's gem into its first hole.
    void playInlayLesson() {
        takeGuidedQuest(117);
        openForgingAtTab(kGuideInlay, [] { return forgingWindow().getXiangqianLabPos(); });
        expectDrag(kGuideInlay, pickerCell(kUpgradedSword), forgingWindow().getEquipPos(), "");
        dragAlongTheFinger();
        expectDrag(kGuideInlay, pickerCell(kFirstGem), forgingWindow().getStone1Pos(), "");
        expectOutsideTouchesSwallowed();
        dragAlongTheFinger();
        expectRequest<NET_SIC_inlay>();
        waitUntil([this] { return inventory().count(kFirstGem) == 0; }, "the gem to sit in its hole");
        expectPointer(kGuideInlay, frameTab(1), "");
        EXPECT_TRUE(DropDragDelegate::getInstance()->clickEnabled);
        tapHole();
        waitUntil([] { return !UiMgr::isOpen(kUiStrengthen); }, "the forging window to close");
        waitUntil([] { return guide().currentStep() == kGuideNone; }, "the inlay's step to end");
        EXPECT_FALSE(guide().overlay()->parent());
        handInAtChief("镶嵌宝石(");
    }

    // The lessons after forging: mail, dungeon, lucky draw, star gate, guild, ladder and the skill's level. Each
    // play…Lesson() starts where its quest's step has begun and ends where the step ends.

    // The buttons of the mini map's group that the lessons open.
    static constexpr int kDungeonButton = 13;
    static constexpr int kLuckyDrawButton = 14;
    static constexpr int kLadderButton = 15;
    static constexpr int kStarGateButton = 16;

    /// The mini map's mail button, the first mail, its attachments, and back to the quest's row.
    void playMailLesson();
    /// The mini map's group, its dungeon button and the dungeon list's challenge, which carries the player to the cave
    /// at the first dungeon's level (20) and below it is refused, leaving the player in town.
    void playDungeonLesson(bool atTheDungeonsLevel = true);
    /// The group, the lucky draw's button and its free draw; the step lasts until the window closes.
    void playLuckyDrawLesson();
    /// The group, the star gate's button and the first card's join button, which carries the player there.
    void playStarGateLesson();
    /// The portrait, and the frame's guild tab, whose window ends the step.
    void playGuildLesson();
    /// The group, the ladder's button and the single match.
    void playLadderLesson();
    /// After quest 1031: the portrait, the frame's skill tab and the skill window's level-up button.
    void playSkillLessonAfterTheLastQuest();
    /// Hands a quest in at the village chief after its lesson, where the finger points at the button of a guide quest.
    void handInAfterTheLesson(uint16_t questId);
    /// The lessons of the mini map's group and of the frame after the mail's, in the line's order, each from its
    /// quest's start to its end, for a character at the first dungeon's level: dungeon, lucky draw, star gate, guild,
    /// ladder and the skill's level after the last quest.
    void playLessonsAfterTheMail();

    /// The button of the mini map's group, once the group has been shown through the finger's hole.
    void showGroupThroughTheHole(int step, std::string_view showHint);
    /// Shows the group through the hole, then opens the window of one of its buttons through the next.
    void openFromTheGroup(int step, std::string_view showHint, int button, std::string_view buttonHint,
                          eWroldChildTag window);
    /// A pointer whose hint ends left of its hole, as most of the later steps place it.
    void expectPointerHintedLeft(int step, const Rect& hole, std::string_view hint);
    /// The step is over and the overlay has left the screen.
    void expectStepEnded(const char* what);

    enum class HintSide { Left, Right };
    /// The hint ends 50 points left of the hole's centre, or begins 50 points right of it, unless that would take it
    /// off the screen: then it stands as far from the centre as the screen lets it.
    static void expectHintBesideTheHole(HintSide side);
};

inline void GuideJourney::expectHintBesideTheHole(HintSide side) {
    constexpr float kHintDistance = 50;
    const GuideNode* overlay = guide().overlay();
    const Vec2 centre = overlay->hole1().center();
    const bool left = side == HintSide::Left;
    const float width = overlay->hint()->contentSize().width;
    const float x = left ? std::max(centre.x - kHintDistance, width)
                         : std::min(centre.x + kHintDistance, engine::screenSize().width - width);
    EXPECT_EQ(overlay->hint()->position(), Vec2(x, centre.y));
    EXPECT_EQ(overlay->hint()->anchor(), Vec2(left ? 1 : 0, 0.5F));
}

inline void GuideJourney::playMailLesson() {
    constexpr uint16_t kMailQuest = 119;
    expectPointerHintedLeft(kGuideMail, hudHooks().miniMap.getMailBtnPos(), "有新邮件，点开看看");
    expectOutsideTouchesSwallowed();
    constexpr ItemTypeId kAttachedPotion = 1100013;
    constexpr int kAttachedPotions = 10;
    const auto potions = [] { return PackageManager::getInstance()->getItemNumber(EICT_Bag, kAttachedPotion); };
    const int potionsBefore = potions();
    tapHole();
    waitUntil([] { return UiMgr::isOpen(kUiMail); }, "the mail window");
    expectPointer(kGuideMail, guideHooks().getItemRect(0), "选中这封邮件");
    expectHintBesideTheHole(HintSide::Right);
    tapHole();
    expectRequest<NET_SIC_read_mail>();
    expectPointerHintedLeft(kGuideMail, guideHooks().getAcceptBtnRect(), "领取邮件里的附件");
    tapHole();
    expectRequest<NET_SIC_accept_accessory_mail>();
    // The first mail's ten potions come into the bag.
    waitUntil([&] { return potions() == potionsBefore + kAttachedPotions; }, "the attachments");
    // The attachments taken, the window closes and the quest's row waits.
    expectPointer(kGuideTrace, traceRow(kMailQuest), "点击任务，自动前往");
    expectHintBesideTheHole(HintSide::Right);
    EXPECT_FALSE(UiMgr::isOpen(kUiMail));
}

/// Takes the strengthening lesson up to the forging window, where the finger shows the drag from the picker.
inline void GuideJourney::openForgingAtTheStrengtheningLesson() {
    progress().finished = {kFirstQuest, kBoarQuest, kSkillQuest, kAutoFightQuest, 1009, 1027, 106, 107};
    enterAsNewcomer();
    inventory().give(kFirstWeapon);
    tapHole();
    waitUntil([] { return NPCTalkUi::isOpen(); }, "the village chief");
    tapHole();
    expectPointer(kGuideConsolidate, roleHead(), "");
    tapHole();
    expectPointer(kGuideConsolidate, frameTab(7), "打开锻造");
    tapHole();
    waitUntil([] { return UiMgr::isOpen(kUiStrengthen); }, "the forging window");
}

inline void GuideJourney::handInAfterTheLesson(uint16_t questId) {
    tapPart(QuestMgr::getInstance()->getQuestDetailData(questId).title + "(");
    waitUntil([] { return NPCTalkUi::isOpen(); }, "the village chief");
    if (guide().isQuestNeedGuide(questId))
        expectPointer(kGuideNpcQuestBtn, NPCTalkUi::getTaskBtnPos(), "点这里完成任务");
    tapText("完成任务");
    expectRequest<NET_SIC_complete_quest>();
}

inline void GuideJourney::showGroupThroughTheHole(int step, std::string_view showHint) {
    if (showHint.empty())
        expectPointer(step, groupShowButton(), showHint);
    else
        expectPointerHintedLeft(step, groupShowButton(), showHint);
    expectOutsideTouchesSwallowed();
    tapHole();
    waitUntil([] { return hudHooks().miniMap.isBtnGroupShow(); }, "the mini map's group");
}

inline void GuideJourney::openFromTheGroup(int step, std::string_view showHint, int button, std::string_view buttonHint,
                                           eWroldChildTag window) {
    showGroupThroughTheHole(step, showHint);
    expectPointerHintedLeft(step, groupButton(button), buttonHint);
    tapHole();
    waitUntil([window] { return UiMgr::isOpen(window); }, "the group button's window");
}

inline void GuideJourney::expectPointerHintedLeft(int step, const Rect& hole, std::string_view hint) {
    expectPointer(step, hole, hint);
    expectHintBesideTheHole(HintSide::Left);
}

inline void GuideJourney::expectStepEnded(const char* what) {
    waitUntil([] { return guide().currentStep() == kGuideNone; }, what);
    EXPECT_FALSE(guide().overlay()->parent());
}

inline void GuideJourney::playDungeonLesson(bool atTheDungeonsLevel) {
    constexpr int kCaveStation = 601;
    constexpr int kTextLevelTooLow = 238;
    openFromTheGroup(kGuideFuben, "展开更多功能", kDungeonButton, "打开副本", kUiDuplicate);
    expectPointerHintedLeft(kGuideFuben, guideHooks().getTiaozhanBtnRect(), "点击挑战");
    tapHole();
    // The challenge ends the step whatever the answer.
    if (atTheDungeonsLevel) {
        EXPECT_EQ(expectRequest<NET_SIC_posthouse>().destination, kCaveStation);
        expectStepEnded("the dungeon's step to end");
        waitUntil([] { return !UiMgr::isOpen(kUiDuplicate); }, "the dungeon list to close");
        return;
    }
    waitText(uiText(kTextLevelTooLow));
    expectNoRequest<NET_SIC_posthouse>();
    expectStepEnded("the dungeon's step to end");
    press("onCloseBtn");
    waitUntil([] { return !UiMgr::isOpen(kUiDuplicate); }, "the dungeon list to close");
}

inline void GuideJourney::playLuckyDrawLesson() {
    openFromTheGroup(kGuideLuckyDraw, "展开更多功能", kLuckyDrawButton, "打开命运之轮", kUiTianming);
    expectPointerHintedLeft(kGuideLuckyDraw, guideHooks().getFreeBtnPos(), "免费转一次");
    tapHole();
    EXPECT_EQ(expectRequestBytes("NET_SIC_get_lottery"), LiteralBytes("NET_SIC_get_lottery", 9).bytes());
    // The finger goes, but the step lasts while the wheel turns.
    waitUntil([] { return !guide().overlay()->parent(); }, "the finger to go");
    EXPECT_EQ(guide().currentStep(), kGuideLuckyDraw);
    waitText("您获得物品");
    press("onCloseBtn");
    expectStepEnded("the lucky draw's step to end");
}

inline void GuideJourney::playStarGateLesson() {
    openFromTheGroup(kGuideStarGate, "", kStarGateButton, "打开星级之门", kUiInstance);
    expectPointerHintedLeft(kGuideStarGate, guideHooks().getJoinBtnRect(0), "选择第一道星门");
    tapHole();
    EXPECT_EQ(expectRequest<NET_SIC_posthouse>().destination, 501);
    expectStepEnded("the star gate's step to end");
}

inline void GuideJourney::playGuildLesson() {
    constexpr int kGuildTab = 5;
    expectPointer(kGuideGuild, roleHead(), "");
    expectOutsideTouchesSwallowed();
    tapHole();
    waitUntil([] { return UiMgr::isOpen(kUiBackground); }, "the frame");
    expectPointerHintedLeft(kGuideGuild, frameTab(kGuildTab), "打开帮会");
    tapHole();
    waitUntil([] { return UiMgr::isOpen(kUiGuild); }, "the guild window");
    expectStepEnded("the guild's step to end");
}

inline void GuideJourney::playLadderLesson() {
    openFromTheGroup(kGuideLadder, "展开更多功能", kLadderButton, "打开天梯", kUiLadder);
    expectPointerHintedLeft(kGuideLadder, guideHooks().getDanRenPiPeBtnRect(), "单人匹配");
    tapHole();
    EXPECT_EQ(expectRequestBytes("NET_SIC_1v1_apply"), LiteralBytes("NET_SIC_1v1_apply", 8).bytes());
    expectStepEnded("the ladder's step to end");
}

inline void GuideJourney::playSkillLessonAfterTheLastQuest() {
    constexpr int kSkillTab = 4;
    expectPointer(kGuideSkillLevelUp, roleHead(), "");
    expectOutsideTouchesSwallowed();
    tapHole();
    waitUntil([] { return UiMgr::isOpen(kUiBackground); }, "the frame");
    expectPointerHintedLeft(kGuideSkillLevelUp, frameTab(kSkillTab), "打开技能");
    tapHole();
    waitUntil([] { return UiMgr::isOpen(kUiSkill); }, "the skill window");
    expectPointerHintedLeft(kGuideSkillLevelUp, UiMgr::getInstance()->getUi<SkillUi>()->getLevelUpBtnPos(),
                            "提升技能等级");
    tapHole();
    // At this step the button asks no question before the request.
    expectRequestBytes("NET_SIC_level_up_skill");
    waitText("升到了2级");
    expectStepEnded("the skill's step to end");
}

inline void GuideJourney::playLessonsAfterTheMail() {
    takeGuidedQuest(110);
    playDungeonLesson();
    waitUntil([&] { return MapManager::getInstance()->getCurMapId() == world().idOfMap(MapNumber{4}); }, "the cave");
    travelTo(kSampleTown, kSampleStart);
    handInAfterTheLesson(110);

    takeGuidedQuest(111);
    playLuckyDrawLesson();
    handInAfterTheLesson(111);

    takeGuidedQuest(113);
    playStarGateLesson();
    waitUntil([&] { return MapManager::getInstance()->getCurMapId() == world().idOfMap(MapNumber{5}); }, "the hall");
    travelTo(kSampleTown, kSampleStart);
    handInAfterTheLesson(113);

    // The guild's and the ladder's quests are none of the guide's: their rows are not pointed at.
    acceptAtChief("投身帮会");
    playGuildLesson();
    tap(frameTab(1).center());
    waitUntil([] { return !UiMgr::isOpen(kUiBackground); }, "the frame to close");
    handInAfterTheLesson(114);

    acceptAtChief("天梯争锋");
    playLadderLesson();
    press("onCloseBtn");
    waitUntil([] { return !UiMgr::isOpen(kUiLadder); }, "the ladder window to close");
    handInAfterTheLesson(149);

    acceptAtChief("精进武艺");
    handInAfterTheLesson(1031);
    playSkillLessonAfterTheLastQuest();
}
