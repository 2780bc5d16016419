// A node that draws a list of freely writable quads of one texture in one call.
#pragma once

#include "render/Material.h"
#include "render/Quad.h"
#include "scene/Node.h"

#include <vector>

namespace engine {

class QuadAtlas : public Node {
public:
    static Ref<QuadAtlas> create(Texture* texture, size_t quadCount = 0);

    /// Without a texture nothing is drawn.
    explicit QuadAtlas(Texture* texture = nullptr, size_t quadCount = 0);

    Texture* texture() const;
    void setTexture(Texture* texture);
    void setBlend(Blend blend) { blend_ = blend; }

    /// In the node's coordinates, with their own colours. Changes show at the next draw.
    std::vector<Quad>& quads() { return quads_; }
    const std::vector<Quad>& quads() const { return quads_; }

    void draw() override;

private:
    Ref<Texture> texture_;
    Blend blend_;
    std::vector<Quad> quads_;
};

} // namespace engine
