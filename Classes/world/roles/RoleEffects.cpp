// A role's buff icons and the small effects around it.
#include "foundation/config/CFGReader.h"
#include "ui/helpers/NodeHelpers.h"
#include "world/animation/AnimationPlayer.h"
#include "world/animation/EffectSprite.h"
#include "world/map/MapManager.h"
#include "world/roles/Role.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/RoleLayers.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/RoleTexts.h"
#include "world/roles/plates/RoleHeadBloodUi.h"

using namespace role_texts;

namespace {

constexpr uint32_t kFirstPoisonBuff = 1030700;
constexpr uint32_t kBuffBleeding = 1030315;

constexpr float kIconPitch = 24;
constexpr float kFirstIconX = 26;
constexpr float kFirstIconXOfLocalPlayer = 46;
constexpr float kIconsAbovePlate = 12;
constexpr float kIconsBelowTop = 52;

constexpr int kTypeIconAboveTop = 20;
constexpr int kTypeIconDefaultY = 120;

std::optional<Color> tintOf(uint32_t buffId) {
    // The subtraction is unsigned, so an id below the first poison wraps to a huge number and
    // fails this same test: 1030699 gives 4294967295, while 1030700 gives 0.
    if (buffId - kFirstPoisonBuff < kLevelsOfABuff)
        return engine::kGreen;
    if (buffId == kBuffBleeding)
        return engine::kRed;
    return std::nullopt;
}

Ref<Sprite> createBuffIcon(const RoleManager::BuffData& buff) {
    if (buff.isAnim)
        return EffectSprite::create(buff.icon);
    const Ref<Sprite> icon = Sprite::create(SpriteFrame::createFromFile(artPath("ICON", buff.icon + ".png")));
    icon->setAnchor(kAnimationAnchor);
    return icon;
}

} // namespace

// The tint is set even for a buff without an icon. Such a buff is not counted, and isBuff() does
// not learn of it from here.
void Role::addBuff(uint32_t buffId) {
    if (const std::optional<Color> tint = tintOf(buffId))
        setRoleColor(*tint);
    const RoleManager::BuffData& data = RoleManager::getInstance()->getBuffData(buffId);
    if (data.icon.empty())
        return;
    // A new id starts at count 0. Adding it again only raises the count, so it keeps one icon and
    // takes as many removals as it had additions.
    BuffSprite& buff = buffIcons_[buffId];
    if (++buff.count > 1)
        return;
    buff.icon = createBuffIcon(data);
    node_->addChild(buff.icon);
    updateBuffIcon();
}

void Role::removeBuff(uint32_t buffId) {
    if (tintOf(buffId))
        clearRoleColor();
    if (const auto buff = buffIcons_.find(buffId); buff != buffIcons_.end() && --buff->second.count == 0) {
        buff->second.icon->removeFromParent();
        buffIcons_.erase(buff);
    }
    // Losing a look changes the body, which the next update() has to load.
    if (const auto look = std::ranges::find(displayBuffs_, buffId, &DisplayBuff::buffId); look != displayBuffs_.end()) {
        displayBuffs_.erase(look);
        requestReload();
    }
    // This comes after the erasures above, or isBuff() would still find the buff that is going.
    // The plate is reset only when neither form is left.
    if ((buffId == kBuffGodForm || buffId == kBuffDemonForm) && !isBuff(kBuffGodForm) && !isBuff(kBuffDemonForm))
        resetPlateHeight();
    updateBuffIcon();
}

bool Role::isBuff(uint32_t buffId) const {
    return buffIcons_.contains(buffId) || std::ranges::count(displayBuffs_, buffId, &DisplayBuff::buffId) > 0;
}

// The icons stand in ascending order of buff id: two of them at x 26 and 50, or at 46 and 70 for
// the local player. Without a plate the row hangs 52 below the role's top.
void Role::updateBuffIcon() {
    Vec2 place(isLocalPlayer() ? kFirstIconXOfLocalPlayer : kFirstIconX,
               plate_ ? plate_->position().y + kIconsAbovePlate : getBoundingH() - kIconsBelowTop);
    for (const auto& [buffId, buff] : buffIcons_) {
        buff.icon->setPosition(place);
        place.x += kIconPitch;
    }
}

// The counts go with the icons, so a later removeBuff() finds no entry. Tints and looks stay.
void Role::clearBuffIcon() {
    for (const auto& [buffId, buff] : buffIcons_)
        buff.icon->removeFromParent();
    buffIcons_.clear();
}

void Role::runMissEffect() {
    const MapManager* map = MapManager::getInstance();
    if (!map->getMapNode())
        return;
    const int inFront = map->depthAt(getPosition() - Vec2(0, 1));
    // The text is a child of the map and stays where the role dodged; the animation hangs on the
    // node and moves with it.
    showRisingText(*map->getMapNode(), getPosition(), inFront,
                   {.text = kDodge, .color = engine::kRed, .riseSeconds = 0.7F, .fadeSeconds = 0.3F});
    AnimationPlayer::getInstance()->runAnimation(node_, "shanbief", {0, 0}, kZRoleEffect);
}

void Role::runDizzyAnim() {
    const Ref<Sprite> stars = EffectSprite::create("xuanyun");
    stars->setPositionY(getBoundingH());
    node_->addChild(stars, kZRoleEffect, kTagDizzyEffect);
}

void Role::stopDizzyAnim() {
    node_->removeChild(node_->childByTag<Sprite>(kTagDizzyEffect));
}

void Role::openDropUi() {
    // The tag prevents a second preview. When the hook returns null nothing is tagged, so the next
    // call asks again.
    if (node_->childByTag(kTagBossDrops))
        return;
    if (const Ref<Node> preview = roleHooks().createBossDrops(typeId_, id_)) {
        preview->setPositionY(getBoundingH());
        node_->addChild(preview, kZRoleFigure, kTagBossDrops);
    }
}

void Role::initTypeSprit(uint32_t) {
    const CreatureRow& row = getCreatureInfo();
    if (creatureType_ != kCreatureNpc || row.typeIcon.empty())
        return;
    // The sprite is placed once; later calls only swap its frame, or keep the old one when none is
    // found. A boundingH of 90 puts it at 110, one of 0 at 120.
    if (!typeIcon_) {
        typeIcon_ = Sprite::create();
        typeIcon_->setAnchor(engine::kAnchorBottomCenter);
        typeIcon_->setPosition({0, row.boundingH == 0 ? kTypeIconDefaultY : row.boundingH + kTypeIconAboveTop});
        node_->addChild(typeIcon_, kZRolePlate);
    }
    if (SpriteFrame* frame = getIconFrame(row.typeIcon))
        typeIcon_->setFrame(frame);
}
