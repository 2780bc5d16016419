/*
 * Draws the dots of a map from a pool of sprites that grows to the largest number needed at once
 * and never shrinks. used_ counts the sprites taken in this frame: preUpdate() clears it, place()
 * takes the next sprite, and afterUpdate() hides the rest. Points are in this node's own
 * coordinates.
 */
#include "app/hud/MapMarks.h"

#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"

namespace {

/// By MapMark.
constexpr std::array kFrameNames{"mainui_npc_point",   "mainui_monst_point",    "mainui_boss_point",
                                 "mainui_enemy_point", "mainui_friendly_point", "mainui_trans_point"};
constexpr int kZSelf = 1;
/// The player's dot is drawn pointing up.
constexpr float kSelfDegrees = 90;

} // namespace

MapMarks::MapMarks(float dotScale) {
    const auto& cache = engine::SpriteFrameCache::instance();
    // The names stand in the order of MapMark, whose value is the index in place().
    std::ranges::transform(kFrameNames, frames_.begin(), [&](const char* name) { return cache.require(name); });
    self_ = Sprite::create(cache.require("mainui_self_point"));
    self_->setScale(dotScale);
    addChild(self_, kZSelf);
}

void MapMarks::placeSelf(Vec2 point, float facing) {
    self_->setPosition(point);
    // Facing along the x axis, 0 radians, gives 90 degrees; facing up gives 0.
    self_->setRotation(kSelfDegrees - engine::toDegrees(facing));
}

void MapMarks::place(MapMark kind, Vec2 point) {
    if (SpriteFrame* frame = frames_[static_cast<size_t>(kind)])
        getSprite(frame)->setPosition(point);
}

void MapMarks::afterUpdate() {
    for (size_t index = used_; index < pool_.size(); ++index)
        pool_[index]->setVisible(false);
}

Sprite* MapMarks::getSprite(SpriteFrame* frame) {
    if (used_ == pool_.size()) {
        const Ref<Sprite> added = Sprite::create();
        added->setScale(self_->scale());
        addChild(added);
        // The pool holds plain pointers, and the sprites live on as children, so none may be
        // removed from this node.
        pool_.push_back(added);
    }
    Sprite* dot = pool_[used_++];
    // A reused sprite still carries the picture of its last kind.
    if (dot->frame() != frame)
        dot->setFrame(frame);
    dot->setVisible(true);
    return dot;
}
