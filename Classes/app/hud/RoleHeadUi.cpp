/*
 * Shows the local player's portrait, bars and labels, and switches the battle mode. init() loads
 * the layout and fills in what the local player already has; later values come through the
 * setters. A press on the mode button runs from nextMode() to onBattleBtnPressed(), which shows
 * the mode at once and sends it to the server, while a mode reported by the server enters through
 * onChangePkState(). Both paths meet in setBattleMode(), which informs the assistant, the signal's
 * listeners and the name colours. battleMode_ also tells which mode button is on display, so
 * showModeButton() has to run before it changes.
 */
#include "app/hud/RoleHeadUi.h"

#include "actions/Actions.h"
#include "app/hud/Hud.h"
#include "app/hud/HudMessages.h"
#include "app/hud/HudPlacement.h"
#include "app/hud/MiniMapUi.h"
#include "foundation/net/TcpClient.h"
#include "foundation/text/Utf.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "items/tips/ItemTip.h"
#include "quests/activities/GameAssistantUiNode.h"
#include "render/SpriteFrameCache.h"
#include "ui/WindowKit.h"
#include "ui/widgets/TouchWidgets.h"
#include "ui/windows/UiBackground.h"
#include "world/World.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr int kTagPortrait = 1;
constexpr int kTagLevel = 3;
constexpr int kTagName = 4;
constexpr int kTagHpBar = 7;
constexpr int kTagMpBar = 8;
constexpr int kTagFightPower = 13;
constexpr int kTagSpare = 24;
constexpr int kTagRecharge = 30;
constexpr int kTagVipLevel = 100;
constexpr int kTagVipArea = 101;
constexpr int kTagStarBar = 102;
constexpr int kTagHint = 103;
constexpr int kTagGainStart = 1001;
/// By eBattleMode.
constexpr std::array kModeButtonTags{10, 9, 11};

constexpr Vec2 kHiddenOffset{-200, 200};
// Shares of the screen's size: on a screen of 1000 by 500 the tip is placed at (200, 200).
constexpr Vec2 kVipTipPlace{0.2F, 0.4F};
// Indexed by VIP level: level 2 has card 1400008, and level 0 has none.
constexpr std::array<ItemTypeId, 5> kVipCards{0, 1400068, 1400008, 1400009, 1400010};

constexpr Size kStarSize{8, 30};
constexpr float kFullStarBarWidth = 100;

// A gained item pops up, then shrinks on its way to the portrait.
constexpr float kGainFirstScale = 0.1F;
constexpr float kGainPopScale = 1.5F;
constexpr float kGainLastScale = 0.5F;
constexpr float kGainPopSeconds = 0.1F;
constexpr float kGainFlightSeconds = 0.5F;

// Takes a plain integer, so that a raw attribute can be tested before it is cast. A mode that
// passes is used as an index into kModeButtonTags.
bool isBattleMode(int64_t value) {
    return value >= kBattlePeace && value <= kBattleAll;
}

void tellAssistant(eBattleMode mode) {
    const MiniMapUi* miniMap = Hud::getInstance()->getMiniMapUi();
    GameAssistantUiNode* assistant = miniMap ? miniMap->get_GameAssistantNode() : nullptr;
    if (!assistant)
        return;
    assistant->set_ModeStatus(mode);
    // Any mode but peace sends the assistant back to idle, unless its status is the dungeon one or
    // none, which are kept.
    const int status = assistant->status();
    if (mode != kBattlePeace && status != GameAssistantUiNode::kStatusDungeon &&
        status != GameAssistantUiNode::kStatusNone)
        assistant->set_Status(GameAssistantUiNode::kStatusIdle);
}

} // namespace

class RoleHeadUiLoaderLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"peaceModePressed", &RoleHeadUiLoaderLayer::nextMode},
                {"guildModePressed", &RoleHeadUiLoaderLayer::nextMode},
                {"allModePressed", &RoleHeadUiLoaderLayer::nextMode},
                {"prepaidPressed", [] {}},
                {"rechargeBtnPressed", [] {}}};
    }

    void show_Ti_Shi() {
        PackageManager* package = PackageManager::getInstance();
        setNodeVisible(child(kTagHint), package->isEquipmentJianDingNum() || package->isEquipmentShengJiNum() ||
                                            package->isEquipmentQiangHuaNum());
    }

private:
    // Steps through the modes in a circle: with three buttons, mode 2 is followed by (2 + 1) % 3 =
    // 0.
    void nextMode() {
        auto* head = dynamic_cast<RoleHeadUi*>(parent());
        if (!ensure(head))
            return;
        const auto mode = static_cast<eBattleMode>((head->getCurrentBattleMode() + 1) % kModeButtonTags.size());
        head->onBattleBtnPressed(mode);
        // The attribute is written here because neither onBattleBtnPressed() nor setBattleMode()
        // writes it.
        if (LocalPlayer* player = localPlayer())
            player->setAttribute(kAttrBattleMode, mode);
    }
};

bool RoleHeadUi::init() {
    home_ = position();
    const auto root = loadLayout<RoleHeadUiLoaderLayer>("roleHeadUi");
    if (!root)
        return false;
    addChild(root);
    root_ = root;
    // Registered after the layout has loaded, since the handler works on root_.
    handlers_.add(this, &RoleHeadUi::onChangePkState);

    bars_.build(root_->child<Sprite>(kTagHpBar), root_->child<Sprite>(kTagMpBar), true);
    connectTouches();
    setNodeVisible(root_->childByTag(kTagSpare), false);
    setAllChildernButtonPriority(root_, kTouchWindow);

    if (const LocalPlayer* player = localPlayer()) {
        const int mode = player->getAttribute(kAttrBattleMode);
        if (ensure(isBattleMode(mode)))
            setBattleMode(static_cast<eBattleMode>(mode));
        setZhandouli(player->getAttribute(kAttrFightPower));
        setHead(engine::SpriteFrameCache::instance().find(player->getHeadFrameName()));
        setupEquipStarLevel(player->getAttribute(kAttrFightPower));
    }
    return true;
}

void RoleHeadUi::connectTouches() {
    if (auto* portrait = root_->child<TouchSprite>(kTagPortrait))
        portrait->touchSignal.connect([](TouchSprite*, bool) { UiBackground::openOnTab(UiBackground::kTabRole); });
    if (auto* vipArea = root_->child<TouchNode>(kTagVipArea))
        vipArea->touchSignal.connect([](TouchNode*, bool) { UiMgr::getInstance()->openUi(kUiVip); });
}

void RoleHeadUi::setLevel(int level) {
    setLabelString(root_->child(kTagLevel), fmt::format("LV{}", level));
}

void RoleHeadUi::setRoleName(const std::string& name) {
    setLabelString(root_->child(kTagName), name);
}

void RoleHeadUi::setRoleName(std::u16string_view name) {
    setRoleName(toUtf8(name));
}

void RoleHeadUi::setHead(SpriteFrame* frame) {
    // Without a frame the previous picture stays.
    if (auto* portrait = root_->child<Sprite>(kTagPortrait); portrait && ensure(frame))
        portrait->setFrame(frame);
}

void RoleHeadUi::setZhandouli(int fightPower) {
    setLabelString(root_->child(kTagFightPower), fightPower);
}

void RoleHeadUi::setVIPLevel(int level) {
    setLabelString(root_->child(kTagVipLevel), level);
}

void RoleHeadUi::setupEquipStarLevel(int fightPower) {
    Node* starBar = root_->child(kTagStarBar);
    if (!starBar || !localPlayer())
        return;
    // A power beyond the last star still shows a full bar, not one that shrinks again.
    const int stars = std::clamp(fightPower / kWorthPerEquipStar, kFewestEquipStars, kMostEquipStars);
    // Each whole star uncovers 8 points, so 5 stars below the maximum give a width of 40. The
    // maximum gets the full 100 directly, as no whole number of stars times 8 makes 100.
    starBar->setContentSize({stars == kMostEquipStars ? kFullStarBarWidth : kStarSize.width * stars, kStarSize.height});
}

void RoleHeadUi::show_Ti_Shi() {
    root_->show_Ti_Shi();
}

void RoleHeadUi::addObtainGoodsItem(const f_item* item) {
    using namespace engine;
    const Node* start = root_->child(kTagGainStart);
    const Node* portrait = root_->child(kTagPortrait);
    if (!ensure(item) || !start || !portrait)
        return;
    const Ref<ItemNode> cell = ItemNode::create();
    cell->initWithItem(item);
    cell->setNum(1, false);
    cell->setPosition(start->position());
    cell->setScale(kGainFirstScale);
    // The cell has to be a child of the root, because its start and its target are positions
    // within the root.
    root_->addChild(cell);
    // The pop lasts 0.1 seconds and the flight 0.5, so the cell removes itself after 0.6.
    cell->runAction(sequence({
        scaleTo(kGainPopSeconds, kGainPopScale),
        spawn({moveTo(kGainFlightSeconds, portrait->position()), scaleTo(kGainFlightSeconds, kGainLastScale),
               fadeOut(kGainPopSeconds)}),
        removeSelf(),
    }));
}

void RoleHeadUi::showUi(bool show) {
    // Both places derive from home_, so repeated calls never add up.
    slideTo(*this, show ? home_ : home_ + kHiddenOffset);
}

void RoleHeadUi::setBattleMode(eBattleMode mode) {
    if (!ensure(isBattleMode(mode)))
        return;
    // This needs the old battleMode_ to find the button on display. The field changes before the
    // assistant and the listeners are told, so that getCurrentBattleMode() already gives them the
    // new mode.
    showModeButton(mode);
    battleMode_ = mode;
    tellAssistant(mode);
    battleModeSignal.emit(mode);
    RoleManager::getInstance()->updatePlayerNameColor();
}

// The new mode's button changes places with the old one's, so the visible button never moves.
void RoleHeadUi::showModeButton(eBattleMode mode) {
    for (const int tag : kModeButtonTags)
        setNodeVisible(root_->child(tag), false);
    Node* oldButton = root_->childByTag(kModeButtonTags[battleMode_]);
    Node* newButton = root_->childByTag(kModeButtonTags[mode]);
    if (!oldButton || !newButton)
        return;
    // The button of battleMode_ stands at the visible place. If the old one is at A and the new
    // one at B, they end at B and A. For an unchanged mode both pointers are the same node, which
    // stays put and is shown again.
    const Vec2 shownPlace = oldButton->position();
    oldButton->setPosition(newButton->position());
    newButton->setPosition(shownPlace);
    newButton->setVisible(true);
}

void RoleHeadUi::onBattleBtnPressed(eBattleMode mode) {
    setBattleMode(mode);
    // setBattleMode() rejects a bad mode without reporting it, so the check is repeated to keep
    // that mode from being sent.
    if (isBattleMode(mode))
        sendMessage(NET_SIC_change_pk_value{.mode = static_cast<uint32_t>(mode)});
}

unsigned RoleHeadUi::onChangePkState(const NET_SIS_change_pk_state& msg) {
    if (msg.result != 0)
        return 0;
    // Calls setBattleMode() rather than onBattleBtnPressed(), which would send the mode back to
    // the server. The range of the received number is checked there.
    setBattleMode(static_cast<eBattleMode>(msg.mode.number()));
    return 0;
}

void RoleHeadUi::onVIPPressed() {
    // The flag flips before the player is looked up, so a call without a player counts as a turn
    // too.
    vipTipShown_ = !vipTipShown_;
    const LocalPlayer* player = localPlayer();
    if (!vipTipShown_ || !player)
        return;
    ItemTip* tip = ItemTip::getInstace();
    tip->open();
    tip->showUi(engine::screenSize().toVec2() * kVipTipPlace, getVIPId(player->getVIPLevel()));
}

ItemTypeId RoleHeadUi::getVIPId(int vipLevel) {
    // Level 4 gives the last card; -1 and 5 give 0. std::ssize keeps the comparison signed.
    return vipLevel >= 0 && vipLevel < std::ssize(kVipCards) ? kVipCards[vipLevel] : 0;
}

Rect RoleHeadUi::getRoleHeadGuidePos() const {
    return getNodeRect(root_->child(kTagPortrait));
}

Rect RoleHeadUi::getRechargeBtnPos() const {
    return getNodeRect(root_->child(kTagRecharge));
}
