/*
 * Makes a texture of a checked pixel size and fills it through Renderer::drawInto(). Drawing a
 * node only wraps its visit(), so both ways of rendering share the same steps afterwards.
 */
#include "render/RenderTexture.h"

#include "core/Log.h"
#include "render/ImageHeader.h"
#include "render/Renderer.h"
#include "scene/Node.h"

namespace engine {

Ref<RenderTexture> RenderTexture::create(Size size, float density) {
    const Size pixels{std::round(size.width * density), std::round(size.height * density)};
    // Tested as floats, before the casts to int: a size that is infinite or not a number fails the
    // comparisons here and never reaches a cast.
    const auto fits = [](float side) { return side >= 1 && side <= Image::kMaxSide; };
    if (!fits(pixels.width) || !fits(pixels.height) || !isValidDensity(density)) {
        logError("render texture of {} x {} pixels: impossible size", pixels.width, pixels.height);
        return nullptr;
    }
    const Ref<Texture> texture = Texture::create(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    texture->setDensity(density);
    return make<RenderTexture>(*texture);
}

void RenderTexture::render(Node& node, ColorRGBA clearColor) {
    render([&] { node.visit(); }, clearColor);
}

void RenderTexture::render(const std::function<void()>& draw, ColorRGBA clearColor) {
    Renderer& renderer = Renderer::instance();
    renderer.drawInto(*texture_, clearColor, draw);
    // The texture is listed only now, when its new picture has been drawn.
    if (!transient_)
        renderer.keepLater(*texture_);
    // Mipmaps are made from the new picture.
    texture_->samplingChanged_ = true;
}

} // namespace engine
