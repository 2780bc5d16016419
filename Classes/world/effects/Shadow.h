// The darkness that covers a whole map but for a lit rectangle around the player.
#pragma once

#include "foundation/EngineNames.h"
#include "render/QuadAtlas.h"

/// Draws four dark bands and the lit centre between them, in map points.
class ShadowNode : public engine::QuadAtlas {
public:
    static Ref<ShadowNode> create() { return make<ShadowNode>(); }

    bool init() override;
    void draw() override;

    void setMapSize(Size size) { mapSize_ = size; }
    void setPos(Vec2 centre) { centre_ = centre; }
    void setCenterSize(Size size) { centreSize_ = size; }

private:
    Size mapSize_;
    Vec2 centre_{0, 0};
    Size centreSize_{1000, 600};
};

class Shadow {
public:
    Shadow() : node_(ShadowNode::create()) {}
    Shadow(const Shadow&) = delete;
    Shadow& operator=(const Shadow&) = delete;
    ~Shadow() { removeFromMap(); }

    void setMapSize(Size size) { node_->setMapSize(size); }
    void setPos(Vec2 centre) { node_->setPos(centre); }
    void setCenterSize(Size size) { node_->setCenterSize(size); }

    /// Nothing while no map is open.
    void addToMap();
    void removeFromMap() { node_->removeFromParent(); }

private:
    Ref<ShadowNode> node_;
};
