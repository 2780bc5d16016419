/*
 * Fills the portrait from the role given to showRole(), and parks the layer one screen height
 * above its home when there is nothing to show. shown_ records whether a target is on display,
 * separately from visibility, so that showUiResident() can hide the layer and bring it back. The
 * action panel is arranged for the target in updateHead() and opened by a touch on the portrait.
 */
#include "app/hud/SelectRoleHeadUi.h"

#include "app/hud/SelectRoleHeadUiLoaderLayer.h"
#include "foundation/text/Utf.h"
#include "render/SpriteFrameCache.h"
#include "ui/WindowKit.h"
#include "ui/widgets/TouchWidgets.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr int kTagHpBar = 1;
constexpr int kTagMpBar = 2;
constexpr int kTagName = 3;
constexpr int kTagLevel = 5;
constexpr int kTagPortrait = 13;
constexpr float kPlayerPortraitScale = 0.9F;

/// The only map on which players invite each other to dual practice.
constexpr MapId kRomanceMap{1828729344};

// The target must be a player whose sex attribute differs from the local player's; without a local
// player the answer is no.
bool canCourt(Role& target) {
    const LocalPlayer* player = localPlayer();
    return player && target.asPlayer() && MapManager::getInstance()->getCurMapId() == kRomanceMap &&
           target.getAttribute(kAttrSex) != player->getAttribute(kAttrSex);
}

} // namespace

bool SelectRoleHeadUi::init() {
    homeY_ = position().y;
    const auto root = loadLayout<SelectRoleHeadUiLoaderLayer>("selectRoleHeadUi");
    if (!root)
        return false;
    addChild(root);
    root_ = root;

    auto* portrait = root_->child<TouchSprite>(kTagPortrait);
    if (portrait)
        portrait->touchSignal.connect(this, [this](TouchSprite*, bool) { onPortraitTouched(); });
    portrait_ = portrait;
    bars_.build(root_->child<Sprite>(kTagHpBar), root_->child<Sprite>(kTagMpBar), false);
    setAllChildernButtonPriority(root_, kTouchWindow);
    return true;
}

void SelectRoleHeadUi::showRole(Role* role) {
    const Player* player = role ? role->asPlayer() : nullptr;
    // A player passes regardless of creature info; other roles depend on their showHeadUi flag.
    if (!role || !(player || role->getCreatureInfo().showHeadUi)) {
        showUi(false, false);
        return;
    }
    updateHead(role);
    // If the layer was already visible, this also closes the panel left open for the previous
    // target.
    showUi(true, false);
    setHeadScale(player ? kPlayerPortraitScale : 1);
    onHpChanged(role->getAttribute(kAttrHp), role->getAttribute(kAttrMaxHp));
    onMpChanged(role->getAttribute(kAttrMp), role->getAttribute(kAttrMaxMp));
    setRoleName(toUtf8(role->getName()));
    setLevel(player ? player->getShownLevel() : role->getLevel());
}

void SelectRoleHeadUi::updateHead(Role* role) {
    if (!ensure(role))
        return;
    SpriteFrame* frame = engine::SpriteFrameCache::instance().find(role->getHeadFrameName());
    // A role without a picture hides the sprite, so the previous target's face doesn't remain.
    setNodeVisible(portrait_, frame != nullptr);
    if (portrait_ && frame)
        portrait_->setFrame(frame);
    root_->arrangePanel(canCourt(*role));
}

void SelectRoleHeadUi::setHeadScale(float scale) {
    if (portrait_)
        portrait_->setScale(scale);
}

void SelectRoleHeadUi::setRoleName(const std::string& name) {
    setLabelString(root_->child(kTagName), name);
}

void SelectRoleHeadUi::setRoleName(std::u16string_view name) {
    setRoleName(toUtf8(name));
}

void SelectRoleHeadUi::setLevel(int level) {
    setLabelString(root_->child(kTagLevel), fmt::format("lv{}", level));
}

void SelectRoleHeadUi::showUi(bool show, bool withButtons) {
    // Visibility is read before it changes: a layer that is hidden at the time of the call leaves
    // the panel untouched.
    if (isVisible())
        setBtnVisible(show && withButtons);
    setVisible(show);
    setPositionY(show ? homeY_ : homeY_ + engine::screenSize().height);
    shown_ = show;
}

void SelectRoleHeadUi::showUiResident(bool show) {
    // shown_ is read but not changed, so the portrait returns only if it had a target. The panel
    // closes on hiding and stays closed afterwards.
    setVisible(show && shown_);
    if (!show)
        setBtnVisible(false);
}

void SelectRoleHeadUi::setBtnVisible(bool open) {
    root_->setBtnVisible(open);
}

void SelectRoleHeadUi::onPortraitTouched() {
    // The target is looked up at the moment of the touch, so no role pointer has to be kept here.
    if (Role* target = RoleManager::getInstance()->getSelectedRole(); target && target->asPlayer())
        setBtnVisible(true);
}
