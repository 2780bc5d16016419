/*
 * Loads the panel around the mini map from one layout and passes calls on to its parts: the map
 * window, the clock, the countdown, the button group, the activity row and the battle counter.
 * init() must succeed first, as later methods use root_ without a test, while the parts below it
 * may be missing. update() drives whatever changes with time. In a ladder battle the counter takes
 * the place of the activity row.
 */
#include "app/hud/MiniMapUi.h"

#include "app/hud/BtnGroupNode.h"
#include "app/hud/HuoDingNode.h"
#include "app/hud/MiniMapNode.h"
#include "app/hud/MiniMapUiLoaderLayer.h"
#include "controls/Menu.h"
#include "foundation/time/ServerTime.h"
#include "quests/activities/GameAssistantUiNode.h"
#include "quests/dungeons/InstanceMgr.h"
#include "quests/ladder/LadderMgr.h"
#include "quests/ladder/PVPCountUiNode.h"
#include "quests/log/QuestMgr.h"
#include "trade/mail/MailManager.h"
#include "ui/WindowKit.h"
#include "world/animation/EffectSprite.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

using Root = MiniMapUiLoaderLayer;

constexpr int kTagRoot = 0;
constexpr int kTagBattleCounter = 10;
constexpr int kTagGiftButton = 5;

constexpr int kZRewardRays = -1;
/// The clock shows minutes, so it is read again about once a second.
constexpr float kClockTickSeconds = 1;
constexpr Vec2 kRewardBadgeShare{0.5F, 0.05F};
constexpr Vec2 kRewardBadgeOffset{-4, 32};

/// A function button appears with the quest that introduces it, or else after a level.
struct Unlock {
    int button;
    int questId;
    // The button is still locked at this level: 14 means that level 15 opens it whatever the
    // quest's state.
    int lastLockedLevel;
};

constexpr Unlock kUnlocks[] = {
    {BtnGroupNode::kButtonDungeons, 110, 14},
    {BtnGroupNode::kButtonLuckyDraw, 111, 17},
    {BtnGroupNode::kButtonStarGate, 113, 18},
    {BtnGroupNode::kButtonLadder, 149, 15},
};

// Either condition is enough. The dungeon button opens at level 15, or earlier once quest 110 is
// past Acceptable. At level 14 with that quest not listed it stays hidden.
bool isUnlocked(const Unlock& unlock, int level) {
    const QuestState state = QuestMgr::getInstance()->getQuestState(unlock.questId);
    return level > unlock.lastLockedLevel || (state != QuestState::Acceptable && state != QuestState::NotListed);
}

std::string twoFields(int first, int second) {
    return fmt::format("{:02}:{:02}", first, second);
}

} // namespace

bool MiniMapUi::init() {
    InstanceMgr* dungeons = InstanceMgr::getInstance();
    dungeons->readInstanceInfo();
    dungeons->readFubenInfo();
    dungeons->readFubenDropData();

    const auto root = loadLayout<Root, MiniMapNode, BtnGroupNode, GameAssistantUiNode, HuoDingNode>("miniMapUi");
    // Giving up here keeps root_ from being null in a panel that is in use.
    if (!root)
        return false;
    addChild(root, 0, kTagRoot);
    root_ = root;

    const Node* frame = root_->childByTag(Root::kTagFrame);
    map_ = childOf<MiniMapNode>(frame, Root::kTagMap);
    areaName_ = childOf(frame, Root::kTagAreaName);
    clock_ = childOf(frame, Root::kTagClock);
    countdown_ = childOf(frame, Root::kTagCountdown);
    rewardAnchor_ = childOf(root_->group(), BtnGroupNode::kTagRewardAnchor);
    // Hidden until updateCountdown() finds a time limit running.
    showScriptTime(false);
    // Sets the clock now, since updateClock() first does so after more than a second.
    setSeverTime(ServerTime::getInstance()->cal_current_server_dword_time());

    // If mail is already known the button can show it at once. Otherwise the list is asked for,
    // and the runMailEffect hook can still start the effect later.
    if (MailManager* mail = MailManager::getInstance(); mail->hasMail())
        runMailEffect();
    else
        mail->getMailList();
    if (GameAssistantUiNode* assistant = get_GameAssistantNode())
        assistant->initAnimaFunc();
    // A status sent before this panel existed reached nobody, so the dungeon is asked about here.
    if (dungeons->IsPlayerInInstanceMap())
        set_XiaoGuiStatus(GameAssistantUiNode::kStatusDungeon);
    setAllChildernButtonPriority(root_, kTouchWindow);
    updateBtnShowState();
    return true;
}

void MiniMapUi::update(float seconds) {
    if (map_)
        map_->update(seconds);
    if (const LocalPlayer* player = localPlayer())
        root_->showCoordinates(player->getPosition());
    updateClock(seconds);
    updateCountdown();
}

void MiniMapUi::updateClock(float seconds) {
    secondsSinceTick_ += seconds;
    if (secondsSinceTick_ <= kClockTickSeconds)
        return;
    // The surplus is dropped, which costs no accuracy because the time is read from ServerTime and
    // not summed up here.
    secondsSinceTick_ = 0;
    setSeverTime(ServerTime::getInstance()->cal_current_server_dword_time());
}

void MiniMapUi::updateCountdown() {
    const InstanceMgr* dungeons = InstanceMgr::getInstance();
    const LadderMgr* ladder = LadderMgr::getInstance();
    const bool running = dungeons->isTimeLimitRunning();
    // While the sides count their dead, the time is shown only on the battle counter.
    showScriptTime(running && !ladder->isCountingDeaths());
    // Forgetting the last value makes the next countdown write its label even if it starts on the
    // same number.
    if (!running)
        return shownSecondsLeft_.reset();

    const int secondsLeft = static_cast<int>(dungeons->secondsLeft());
    // 125 seconds become 2 and 5, shown as 02:05.
    const auto [minutes, seconds] = std::div(secondsLeft, kSecondsPerMinute);
    // Stores the new value and compares the old one, so the label is rewritten once per change of
    // the second and not in every frame. An empty value differs from any number, which covers the
    // first frame.
    if (std::exchange(shownSecondsLeft_, secondsLeft) != secondsLeft)
        setScriptDaojishi(minutes, seconds);
    // Stands outside the test above, so that a counter opened in the middle of a second gets its
    // time in the next frame.
    if (ladder->isVsBattle())
        set_Time_left(minutes, seconds);
}

void MiniMapUi::setBackgroundTexture(engine::Texture* texture) {
    if (map_)
        map_->setBackgroundTexture(texture);
}

engine::Texture* MiniMapUi::getBackgroundTexture() const {
    return map_ ? map_->getBackgroundTexture() : nullptr;
}

void MiniMapUi::changeAreaName(const std::string& name) {
    setLabelString(areaName_, name);
}

void MiniMapUi::setSeverTime(tagDWORDTime time) {
    setLabelString(clock_, twoFields(time.hour, time.minute));
}

void MiniMapUi::showScriptTime(bool show) {
    setNodeVisible(countdown_, show);
}

void MiniMapUi::setScriptDaojishi(int minutes, int seconds) {
    if (!countdown_)
        return;
    countdown_->setColor(kDialogTextColor);
    setLabelString(countdown_, twoFields(minutes, seconds));
}

// Unlike forceShowUi(), this always animates and does not itself set the expanded state.
void MiniMapUi::showUi(bool show) {
    root_->showUi(show, true);
}

void MiniMapUi::forceShowUi(bool show, bool animate) {
    // The state is set before the move.
    root_->setExpanded(show);
    root_->showUi(show, animate);
}

void MiniMapUi::mainShowUi(bool show) {
    // mainShown_ holds the last request, so a repeated one changes nothing.
    if (show == mainShown_)
        return;
    root_->mainShowUi(show);
    // In a ladder battle the activity row stays away, and the counter is only hidden, which keeps
    // its counts for when the display returns. Outside such a battle a counter left over from the
    // last one is removed.
    if (LadderMgr::getInstance()->isVsBattle()) {
        showShangChengBtn(false);
        setNodeVisible(battleCounter(), show);
    } else {
        showShangChengBtn(show);
        removeChildByTag(kTagBattleCounter);
    }
    mainShown_ = show;
}

void MiniMapUi::setAutoFight(bool on) {
    root_->showAutoFight(on);
}

void MiniMapUi::lightMailButton(bool lit) {
    constexpr auto kPlain = "mainui_BGUbtn_you_n";
    constexpr auto kLit = "mainui_BGUbtn_you_h";
    setMenuItemImegrFreame(root_->menuItem(Root::kItemMail), lit ? kLit : kPlain, lit ? kPlain : kLit, "");
}

void MiniMapUi::showBtnGroupNode(bool show) {
    root_->showBtnGroupNode(show);
}

bool MiniMapUi::isBtnGroupShow() const {
    return root_->group() && root_->group()->isShown();
}

void MiniMapUi::updateBtnShowState() {
    BtnGroupNode* group = root_->group();
    if (!group)
        return;
    // Without a player the buttons keep the visibility they have.
    if (const LocalPlayer* player = localPlayer()) {
        for (const Unlock& unlock : kUnlocks)
            setNodeVisible(group->childByTag(unlock.button), isUnlocked(unlock, player->getLevel()));
    }
    // Positions come last, when it is settled which buttons show.
    group->updateBtnPos();
}

void MiniMapUi::set_groupBtnLights_status(bool on) {
    if (BtnGroupNode* group = root_->group())
        group->set_Lights_status(on);
}

void MiniMapUi::runRewardAnimation() {
    // A filled list means that the glows are already running, so a second call does not stack
    // another pair.
    if (!rewardAnchor_ || !rewardGlows_.empty())
        return;
    const auto addGlow = [this](const char* effect, Vec2 place, int z) {
        // The list keeps a reference to each glow, by which stopRewardAnimation() finds it again.
        Node* glow = rewardGlows_.emplace_back(EffectSprite::create(effect));
        glow->setPosition(place);
        rewardAnchor_->addChild(glow, z);
    };
    const Size size = rewardAnchor_->contentSize();
    // The rays get a lower z than the badge, which goes on top of them.
    addGlow("fangguangtexiao", size.center(), kZRewardRays);
    // On an anchor of 80 by 80 the badge lands at (36, 36): 40 - 4 across and 4 + 32 up.
    addGlow("lingjiangtexiao", size.toVec2() * kRewardBadgeShare + kRewardBadgeOffset, 0);
}

void MiniMapUi::stopRewardAnimation() {
    // The list is emptied before the loop, so the animation can be started anew afterwards.
    for (const Ref<Node>& glow : std::exchange(rewardGlows_, {}))
        glow->removeFromParent();
}

void MiniMapUi::showShangChengBtn(bool show) {
    root_->showActivityRow(show);
}

void MiniMapUi::HideShouChongBtn() {
    // If this button has the turn, the row passes it to the next one.
    if (HuoDingNode* row = root_->activityRow())
        row->popShowBtn(HuoDingNode::kButtonFirstRecharge);
}

void MiniMapUi::setShouChongIconVisible(bool visible) {
    setNodeVisible(root_->childByTag<Button>(kTagGiftButton), visible);
}

void MiniMapUi::giftBtnShow(bool show) {
    setNodeVisible(root_->child<Button>(kTagGiftButton), show);
}

// Null if either the group or the assistant in it is missing. Callers test for that.
GameAssistantUiNode* MiniMapUi::get_GameAssistantNode() const {
    const BtnGroupNode* group = root_->group();
    return group ? group->childByTag<GameAssistantUiNode>(BtnGroupNode::kTagAssistant) : nullptr;
}

void MiniMapUi::set_XiaoGuiStatus(int status) {
    if (GameAssistantUiNode* assistant = get_GameAssistantNode())
        assistant->set_Status(status);
}

void MiniMapUi::show_Privilege() {
    if (GameAssistantUiNode* assistant = get_GameAssistantNode())
        assistant->show_Privilege();
}

// Looked up by tag each time, so no stored pointer can outlive a counter that was removed.
PVPCountUiNode* MiniMapUi::battleCounter() const {
    return childByTag<PVPCountUiNode>(kTagBattleCounter);
}

void MiniMapUi::showLadderCountUi(bool show) {
    if (!show) {
        removeChildByTag(kTagBattleCounter);
        // The result screen that ends the fight hides the heads-up display, which brings the row back when it closes.
        showShangChengBtn(mainShown_);
    } else if (!battleCounter()) {
        // An open counter is kept when asked for again, and its counts with it. Only a missing one
        // is created.
        if (const Ref<PVPCountUiNode> counter = PVPCountUiNode::openUi())
            addChild(counter, 0, kTagBattleCounter);
        showShangChengBtn(false);
    }
}

void MiniMapUi::set_Time_left(int minutes, int seconds) {
    if (PVPCountUiNode* counter = battleCounter())
        counter->set_Time_left(minutes, seconds);
}

void MiniMapUi::add_battleRoleDeath(RoleId roleId, int side) {
    if (PVPCountUiNode* counter = battleCounter())
        counter->add_battleRoleDeath(roleId, side);
}

// Like the two calls above, this is dropped while no counter is open.
void MiniMapUi::scheduleDeathTime() {
    if (PVPCountUiNode* counter = battleCounter())
        counter->scheduleDeathTime();
}

Rect MiniMapUi::getBtnGroupShowBtnRect() const {
    return getNodeRect(root_->toggle());
}

Rect MiniMapUi::getBtnGroupBtnRect(int tag) const {
    // Without a group the answer is an empty rectangle, the same as the hook gives when there is
    // no mini map.
    return root_->group() ? root_->group()->shownRectOf(tag) : Rect();
}

Rect MiniMapUi::getHookBtnPos() const {
    return getNodeRect(root_->menuItem(Root::kItemAutoFight));
}

Rect MiniMapUi::getMailBtnPos() const {
    return getNodeRect(root_->menuItem(Root::kItemMail));
}
