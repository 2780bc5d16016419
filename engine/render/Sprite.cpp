/*
 * Draws a sprite frame as one quad, or through a grid when one is set. Changes of picture go
 * through setFrame(), which keeps the content size in step with the frame. draw() works out area,
 * texture coordinates and material afresh, so a flip or a new frame needs no other update.
 */
#include "render/Sprite.h"

#include "render/Grid.h"
#include "render/Renderer.h"
#include "render/SpriteFrameCache.h"

namespace engine {

Ref<Sprite> Sprite::create(SpriteFrame* frame) {
    return make<Sprite>(frame);
}

Ref<Sprite> Sprite::createWithTexture(Texture* texture) {
    return create(SpriteFrame::create(texture));
}

Ref<Sprite> Sprite::createWithFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().require(name);
    return frame ? create(frame) : nullptr;
}

Ref<Sprite> Sprite::createFromFile(const std::string& path) {
    const Ref<SpriteFrame> frame = SpriteFrame::createFromFile(path);
    return frame ? create(frame) : nullptr;
}

Sprite::Sprite(SpriteFrame* frame) {
    setAnchor(kAnchorCenter);
    // Named with its class because an override in a derived class cannot run during construction.
    Sprite::setFrame(frame);
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(frame ? frame->size() : Size());
}

bool Sprite::setFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().require(name);
    if (frame)
        setFrame(frame);
    return frame != nullptr;
}

void Sprite::setTexture(Texture* texture) {
    setFrame(SpriteFrame::create(texture));
}

void Sprite::setTextureRect(const Rect& rect) {
    // Without a frame texture() is null, so the sprite stays empty; otherwise the rectangle's size
    // becomes the content size.
    setFrame(SpriteFrame::create(texture(), rect));
}

Grid* Sprite::grid() const {
    return grid_;
}

void Sprite::setGrid(Grid* grid) {
    grid_ = grid;
}

Rect Sprite::pictureArea() const {
    if (!frame_)
        return {};
    Rect area = frame_->area();
    // In a width of 100, an area from x 10 to 40 moves to 60 to 90.
    if (flipX_)
        area.x = frame_->size().width - area.maxX();
    if (flipY_)
        area.y = frame_->size().height - area.maxY();
    return area;
}

Rect Sprite::pictureUv() const {
    Rect uv = frame_ ? frame_->uv() : Rect();
    // A negative width reads the texture backwards: x 0.25 with width 0.5 becomes x 0.75 with
    // width -0.5.
    if (flipX_)
        uv = {uv.maxX(), uv.y, -uv.width, uv.height};
    if (flipY_)
        uv = {uv.x, uv.maxY(), uv.width, -uv.height};
    return uv;
}

Material Sprite::material() const {
    return {texture(), shader(), blend_};
}

void Sprite::draw() {
    if (!frame_)
        return;
    const ColorRGBA tint = withAlpha(color(), opacity());
    if (grid_)
        grid_->draw(pictureUv(), tint, material());
    else
        Renderer::instance().drawQuad(Quad::of(pictureArea(), pictureUv(), tint), material());
}

} // namespace engine
