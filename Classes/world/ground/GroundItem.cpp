/*
 * Builds one item from a parent node with an icon, a name and an optional effect sprite, so that
 * moving the node moves them together. The object is meant for reuse: removeFromMap undoes
 * placement, motion and effect, after which init and setQuality dress it as another item. The
 * order is init, setQuality, one of the two ways onto the map, and then runAnimation, which does
 * nothing off the map. Effects are borrowed from the animation cache, and effectName_ remembers
 * what has to be given back.
 */
#include "world/ground/GroundItem.h"

#include "actions/Actions.h"
#include "foundation/Random.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "ui/helpers/Quality.h"
#include "ui/text/MarkupLabel.h"
#include "world/animation/AnimationCache.h"
#include "world/animation/BSAnimate.h"
#include "world/ground/GroundHooks.h"
#include "world/map/MapManager.h"

namespace {

constexpr int kTagIcon = 1;
constexpr int kTagName = 2;
constexpr int kTagEffect = 3;
constexpr int kZEffect = 3;
constexpr float kIconScale = 0.75F;
constexpr float kNameY = 25;

constexpr float kJumpSeconds = 0.8F;
constexpr int kJumpHeight = 100;
constexpr int kJumpHeightSpread = 10;
constexpr float kFullTurn = 360;

/// The value of "ItemTypeReserved" whose names take the colour of their quality.
constexpr int kColoredByQuality = 4;

// No colour comes back for 4, whose names are coloured in setQuality, nor for numbers outside 0 to
// 5. The caller then leaves the label as it is.
std::optional<Color> nameColorOf(int reserved) {
    static constexpr std::array<std::optional<Color>, 6> kColors{
        engine::kWhite, Color{11, 147, 186}, Color{200, 200, 255}, Color{199, 163, 77}, std::nullopt, engine::kGreen};
    return reserved >= 0 && reserved < std::ssize(kColors) ? kColors[reserved] : std::nullopt;
}

} // namespace

GroundItem::GroundItem()
    : node_(Node::create()), icon_(Sprite::create()), label_(MarkupLabel::create("", kFontNormal)) {
    icon_->setScale(kIconScale);
    node_->addChild(icon_, 0, kTagIcon);
    label_->setPositionY(kNameY);
    node_->addChild(label_, 0, kTagName);
}

GroundItem::~GroundItem() {
    removeFromMap();
}

void GroundItem::init(ItemTypeId typeId) {
    const GroundItemLook look = groundHooks().getItemLook(typeId);
    typeId_ = typeId;
    icon_->setFrame(engine::SpriteFrameCache::instance().require(look.iconFrame));
    if (const std::optional<Color> color = nameColorOf(look.itemTypeReserved))
        label_->setColor(*color);
    label_->setString(look.name);
}

// Call it after init, because the hook is asked about the type that init stored.
void GroundItem::setQuality(uint8_t quality) {
    quality_ = quality;
    if (groundHooks().itemTypeReserved(typeId_) == kColoredByQuality)
        label_->setColor(getQualityColor(quality));
}

// A node that already has a parent is refused, so an item must leave the map before it is placed
// again.
void GroundItem::addToMap(Vec2 point) {
    Node* map = MapManager::getInstance()->getMapNode();
    if (!map || !ensure(!node_->parent()))
        return;
    map->addChild(node_);
    setPosition(point);
}

void GroundItem::addRunJumpToMap(Vec2 from, Vec2 to) {
    // Placing it at the target first records the landing point, depth and opacity there. Only the
    // node is then moved back to the start, so getPosition gives the landing point throughout the
    // jump.
    addToMap(to);
    if (!node_->parent())
        return;
    node_->setPosition(from);
    node_->runAction(engine::jumpTo(kJumpSeconds, to, kJumpHeight + randomBelow(kJumpHeightSpread)));
    // Only the icon turns, which keeps the name upright. It makes one full turn in the time of the
    // jump, with the sign chosen by whether it flies left or right.
    icon_->runAction(engine::rotateBy(kJumpSeconds, from.x > to.x ? -kFullTurn : kFullTurn));
}

void GroundItem::removeFromMap() {
    stopAnimation();
    node_->cleanup();
    node_->removeFromParent();
    // It may have been picked up in mid-air.
    icon_->setRotation(0);
}

void GroundItem::setPosition(Vec2 point) {
    const MapManager* maps = MapManager::getInstance();
    position_ = point;
    node_->setPosition(point);
    node_->setZOrder(maps->depthAt(point));
    setAlpha(maps->isAlpha(point));
}

// Fades the icon alone; the name stays fully readable.
void GroundItem::setAlpha(bool halfTransparent) {
    icon_->setOpacity(halfTransparent ? kHalfTransparent : engine::kOpaque);
}

void GroundItem::runAnimation(const std::string& name, int count, int index, bool loop) {
    if (name.empty() || !node_->parent() || !ensure(index >= 0 && index < count))
        return;
    // Gives back the previous effect before another is taken, as effectName_ can remember only
    // one.
    stopAnimation();
    const AnimateList animations = AnimationCache::getInstance()->takeAnims({kAnimsSpecialEffect, name}, count);
    effectName_ = name;

    // A stopped loop leaves its hidden sprite behind for reuse, which is why it is made visible
    // again below. An effect played once has removed its sprite, so a new one is created.
    Ref<Node> effect = node_->childByTag(kTagEffect);
    if (!effect) {
        effect = Sprite::create();
        effect->setAnchor(kAnimationAnchor);
        node_->addChild(effect, kZEffect, kTagEffect);
    }
    effect->setVisible(true);
    if (loop)
        effect->runAction(engine::repeatForever(animations[index]));
    else
        effect->runAction(engine::sequence({animations[index], engine::removeSelf()}));
}

// Emptying the name while releasing it makes a second call release nothing. An effect that ended
// by itself is also given back here.
void GroundItem::stopAnimation() {
    if (Node* effect = node_->childByTag(kTagEffect)) {
        effect->stopAllActions();
        effect->setVisible(false);
    }
    if (!effectName_.empty())
        AnimationCache::getInstance()->releaseSpecislEffect(std::exchange(effectName_, {}));
}
