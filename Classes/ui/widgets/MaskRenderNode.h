// A node that shows one sprite frame through the alpha of another.
#pragma once

#include "foundation/EngineNames.h"
#include "scene/Node.h"

#include <string>

namespace engine {
class RenderTexture;
}

class MaskRenderNode : public Node {
public:
    static Ref<MaskRenderNode> create() { return make<MaskRenderNode>(); }
    /// Null when a frame is missing.
    static Ref<MaskRenderNode> createWithSpriteFrameName(const std::string& maskFrame, const std::string& spriteFrame);

    bool initWithSpriteFrameName(const std::string& maskFrame, const std::string& spriteFrame);

    /// Changes the picture, and puts its centre back on the mask's bottom left corner.
    void setSpriteSpriteFrameName(const std::string& name);
    /// Places the picture's centre, from the mask's.
    void setSpriteOffset(Vec2 offset);

    void update(float seconds) override;

private:
    Ref<Sprite> mask_;
    Ref<Sprite> content_;
    Ref<engine::RenderTexture> target_;
};
