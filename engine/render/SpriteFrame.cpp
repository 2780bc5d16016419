/*
 * Builds frames through create() overloads that fill in defaults and pass on to the fullest one,
 * and asks the texture for coordinates on demand.
 */
#include "render/SpriteFrame.h"

#include "render/TextureCache.h"

namespace engine {

Ref<SpriteFrame> SpriteFrame::create(Texture* texture) {
    // Tested here as well because the size is read before the last overload checks for null.
    return texture ? create(texture, Rect::at({}, texture->size())) : nullptr;
}

Ref<SpriteFrame> SpriteFrame::create(Texture* texture, const Rect& rect) {
    // With no offset and the rectangle's own size as the untrimmed size, area() starts at the
    // origin.
    return create(texture, rect, {}, rect.size());
}

Ref<SpriteFrame> SpriteFrame::create(Texture* texture, const Rect& rect, Vec2 offset, Size untrimmedSize) {
    return texture ? make<SpriteFrame>(*texture, rect, offset, untrimmedSize) : nullptr;
}

Ref<SpriteFrame> SpriteFrame::createFromFile(const std::string& path) {
    return create(TextureCache::instance().load(path));
}

SpriteFrame::SpriteFrame(Texture& texture, const Rect& rect, Vec2 offset, Size untrimmedSize)
    : texture_(&texture), rect_(rect), offset_(offset), size_(untrimmedSize), pictureSize_(rect.size()) {}

Rect SpriteFrame::uv() const {
    return texture_->uvOf(rect_);
}

Texture* SpriteFrame::texture() const {
    return texture_;
}

} // namespace engine
