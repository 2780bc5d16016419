/*
 * Draws a frame as up to nine quads, cutting each axis into three parts independently and crossing
 * the columns with the rows. draw() asks insets() for the borders each time, so new insets or a
 * new frame show at the next draw. The cutting is done in the picture's own points, and only the
 * source areas are then converted to the texture's points.
 */
#include "render/NineSliceSprite.h"

#include "render/Renderer.h"
#include "render/SpriteFrameCache.h"
#include "render/Texture.h"

#include <array>

namespace engine {
namespace {

constexpr size_t kSlicesPerAxis = 3;

/// One of the three parts of an axis: where it goes in the node and where it comes from in the frame.
struct Slice {
    float at = 0;
    float length = 0;
    float sourceAt = 0;
    float sourceLength = 0;
};

/// By how much two borders must shrink to fit a length.
float fit(float borders, float length) {
    // Borders of 30 and 10 in a length of 20 give 0.5, and so become 15 and 5. Without borders the
    // result is 1, even for a length of 0, so nothing is divided by zero.
    return borders > length ? length / borders : 1;
}

// Borders are fitted twice: to the picture, then to the node. With a length of 100, a source of
// 30, borders of 10 and a texel of 1, the middle goes to 10 with length 80 and samples 9 points
// from 10.5; the last part goes to 90 and samples from 20.
std::array<Slice, kSlicesPerAxis> slice(float length, float sourceLength, float before, float after, float texel) {
    const float sourceFit = fit(before + after, sourceLength);
    before *= sourceFit;
    after *= sourceFit;
    const float scale = fit(before + after, length);
    // Only the drawn lengths take `scale`. The source keeps its whole borders, so a small node
    // shows them shrunk, not cut off.
    Slice middle{before * scale, length - (before + after) * scale, before, sourceLength - before - after};
    if (middle.length > middle.sourceLength) {
        // Stretching would smear the texels next to the middle far into it, so sample from centre to centre.
        const float trim = std::min(texel, middle.sourceLength);
        // Half a texel goes from each end. A middle thinner than a texel closes to its centre
        // instead of getting a negative length.
        middle.sourceAt += trim / 2;
        middle.sourceLength -= trim;
    }
    return {
        {{0, middle.at, 0, before}, middle, {middle.at + middle.length, after * scale, sourceLength - after, after}}};
}

} // namespace

Ref<NineSliceSprite> NineSliceSprite::create(SpriteFrame* frame) {
    return make<NineSliceSprite>(frame);
}

Ref<NineSliceSprite> NineSliceSprite::create(SpriteFrame* frame, const Insets& insets) {
    Ref<NineSliceSprite> sprite = create(frame);
    sprite->setInsets(insets);
    return sprite;
}

Ref<NineSliceSprite> NineSliceSprite::createWithFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().require(name);
    return frame ? create(frame) : nullptr;
}

NineSliceSprite::NineSliceSprite(SpriteFrame* frame) {
    setAnchor(kAnchorCenter);
    setFrame(frame);
}

void NineSliceSprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    // Once there is a size, later frames are stretched to it.
    if (frame && contentSize() == Size())
        setContentSize(frame->size());
}

bool NineSliceSprite::setFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().require(name);
    if (frame)
        setFrame(frame);
    return frame != nullptr;
}

Insets NineSliceSprite::insets() const {
    if (insets_ || !frame_)
        return insets_.value_or(Insets());
    // A picture of 30 by 60 gives borders of 10 across and 20 down.
    const Size third = frame_->pictureSize() * (1.0F / kSlicesPerAxis);
    return frame_->insets().value_or(Insets{third.width, third.height, third.width, third.height});
}

void NineSliceSprite::draw() {
    const Size size = contentSize();
    // An empty picture size would make `toSource` divide by zero.
    if (!frame_ || localBounds().empty() || frame_->rect().empty() || Rect::at({}, frame_->pictureSize()).empty())
        return;
    Texture& texture = *frame_->texture();
    const Rect& source = frame_->rect();
    // The picture is sliced in its own points, which are `toSource` points of a texture of another density.
    const Size picture = frame_->pictureSize();
    const Vec2 toSource(source.width / picture.width, source.height / picture.height);
    const Insets borders = insets();
    const float texel = 1 / texture.density();
    const auto columns = slice(size.width, picture.width, borders.left, borders.right, texel / toSource.x);
    // The bottom border comes first because rows run upwards from the node's lower edge.
    const auto rows = slice(size.height, picture.height, borders.bottom, borders.top, texel / toSource.y);
    const ColorRGBA tint = withAlpha(color(), opacity());

    std::array<Quad, kSlicesPerAxis * kSlicesPerAxis> quads;
    size_t count = 0;
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            const Rect area{column.at, row.at, column.length, row.length};
            // Source rows are measured from the lower edge of the frame, while its rectangle
            // counts downwards: in a source 30 high at y 0, a bottom row of 10 starts at 20.
            const Rect from{source.x + column.sourceAt * toSource.x,
                            source.maxY() - (row.sourceAt + row.sourceLength) * toSource.y,
                            column.sourceLength * toSource.x, row.sourceLength * toSource.y};
            if (!area.empty())
                quads[count++] = Quad::of(area, texture.uvOf(from), tint);
        }
    }
    Renderer::instance().drawQuads(std::span(quads).first(count), {&texture, shader(), blend_});
}

} // namespace engine
