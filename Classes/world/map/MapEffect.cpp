/*
 * Gives an effect a sprite when its place comes near the view, and drops it once the place is well
 * outside. update() picks show() or hide(), and either may be repeated, as both check for a sprite
 * first. Position, scale and visibility stay in the object, so each new sprite starts out with
 * them.
 */
#include "world/map/MapEffect.h"

#include "world/animation/EffectSprite.h"

namespace {

// The margins differ so that an effect at the edge of the view does not flicker.
constexpr float kShowMargin = 50;
// At 70 points outside the view, an existing sprite stays but a missing one is not made.
constexpr float kHideMargin = 100;

} // namespace

MapManager::MapEffect::MapEffect(std::string name, Vec2 position, float scale)
    : name_(std::move(name)), position_(position), scale_(scale) {}

void MapManager::MapEffect::update(const Rect& view) {
    const float margin = sprite_ ? kHideMargin : kShowMargin;
    const Rect reach{view.x - margin, view.y - margin, view.width + 2 * margin, view.height + 2 * margin};
    if (reach.contains(position_))
        show();
    else
        hide();
}

void MapManager::MapEffect::show() {
    const MapManager* maps = MapManager::getInstance();
    Node* map = maps->getMapNode();
    if (sprite_ || !map)
        return;
    sprite_ = EffectSprite::create(name_);
    sprite_->setPosition(position_);
    sprite_->setVisible(visible_);
    sprite_->setScale(scale_);
    map->addChild(sprite_, maps->depthAt(position_));
}

void MapManager::MapEffect::hide() {
    // The exchange empties the field, so a later show() makes a new sprite.
    if (sprite_)
        std::exchange(sprite_, nullptr)->removeFromParent();
}

void MapManager::MapEffect::setVisible(bool visible) {
    visible_ = visible;
    if (sprite_)
        sprite_->setVisible(visible);
}
