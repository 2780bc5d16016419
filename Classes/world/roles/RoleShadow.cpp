/*
 * Draws a slanted, flattened, darkened copy of each frame it is given, all on one node among the
 * map's layers. Between preUpdate() and afterUpdate(), each addShadow() with a frame takes the
 * next sprite of the pool, which grows when it runs out and is emptied only by clearAll(). The
 * count of used sprites ties these calls together, so a frame needs all of them in that order.
 */
#include "world/roles/RoleShadow.h"

#include "foundation/GameShaders.h"
#include "render/ShaderCache.h"
#include "render/Sprite.h"
#include "tilemap/TileLayer.h"
#include "world/map/MapManager.h"
#include "world/roles/Role.h"

namespace {

constexpr Vec2 kSlant{30, 0};
constexpr float kFlattening = 0.5F;

} // namespace

RoleShadow::RoleShadow() : node_(Node::create()) {}

Node* RoleShadow::getNode() const {
    return node_;
}

void RoleShadow::addToMap() {
    Node* map = MapManager::getInstance()->getMapNode();
    if (!map)
        return;
    // Without a tile layer the node goes to -1; with a single one at 0 it goes to 1.
    int z = -1;
    for (const Ref<Node>& child : map->children()) {
        if (dynamic_cast<engine::TileLayer*>(child.get()) && child->zOrder() > z)
            z = child->zOrder() + 1;
    }
    node_->removeFromParent();
    map->addChild(node_, z);
}

void RoleShadow::clearAll() {
    node_->removeAllChildren();
    pool_.clear();
    used_ = 0;
}

Sprite* RoleShadow::getSprite() {
    if (used_ == pool_.size()) {
        const Ref<Sprite> sprite = Sprite::create();
        sprite->setShader(engine::ShaderCache::instance().find(kShaderShadow));
        sprite->setShaderLocked(true);
        sprite->setColor(engine::kBlack);
        sprite->setOpacity(kHalfTransparent);
        sprite->setSkew(kSlant);
        node_->addChild(sprite);
        pool_.push_back(sprite);
    }
    return pool_[used_++];
}

void RoleShadow::addShadow(const RoleShadowData& data) {
    if (!data.frame)
        return;
    Sprite* sprite = getSprite();
    sprite->setVisible(true);
    sprite->setPosition(data.position);
    sprite->setScale({data.scale, data.scale * kFlattening});
    sprite->setFlipX(data.flipX);
    sprite->setAnchor(data.anchor);
    sprite->setFrame(data.frame);
}

void RoleShadow::afterUpdate() {
    for (size_t i = used_; i < pool_.size(); ++i) {
        // After a frame with five shadows, one with three hides sprites 3 and 4 and lets go of
        // their frames.
        pool_[i]->setVisible(false);
        pool_[i]->setFrame(nullptr);
    }
}
