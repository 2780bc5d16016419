/*
 * Hands the whole list to the renderer, which places copies of the quads in its queue, so the
 * node's own stay in local coordinates for the next draw.
 */
#include "render/QuadAtlas.h"

#include "render/Renderer.h"
#include "render/Texture.h"

namespace engine {

Ref<QuadAtlas> QuadAtlas::create(Texture* texture, size_t quadCount) {
    return make<QuadAtlas>(texture, quadCount);
}

QuadAtlas::QuadAtlas(Texture* texture, size_t quadCount) : texture_(texture), quads_(quadCount) {}

Texture* QuadAtlas::texture() const {
    return texture_;
}

void QuadAtlas::setTexture(Texture* texture) {
    texture_ = texture;
}

void QuadAtlas::draw() {
    if (texture_)
        Renderer::instance().drawQuads(quads_, {texture_, shader(), blend_});
}

} // namespace engine
