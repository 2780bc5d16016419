// A parent for sprites of one texture, which it keeps loaded. The renderer draws such neighbours in one call.
#pragma once

#include "render/Texture.h"
#include "scene/Node.h"

namespace engine {

class SpriteBatchNode : public Node {
public:
    static Ref<SpriteBatchNode> create(Texture* texture) { return make<SpriteBatchNode>(texture); }

    explicit SpriteBatchNode(Texture* texture) : texture_(texture) {}

    Texture* texture() const { return texture_; }

private:
    Ref<Texture> texture_;
};

} // namespace engine
