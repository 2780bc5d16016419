#include "text/TextMesh.h"

#include "render/Renderer.h"
#include "text/Font.h"
#include "text/GlyphAtlas.h"
#include "text/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

/// Glyphs beyond these sizes in pixels are scaled from them.
constexpr float kSmallestGlyph = 6;
constexpr float kLargestGlyph = 128;
/// A label that first shows smaller than this, relative to the screen's scale, is probably about to grow.
constexpr float kSmallestFirstScale = 0.7F;
constexpr int kBuildPasses = 2;

bool isSameScale(float a, float b) {
    constexpr float kTolerance = 1e-4F;
    return std::abs(a - b) <= kTolerance * a;
}

ColorRGBA tinted(ColorRGBA color, ColorRGBA tint) {
    const auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / kOpaque); };
    return {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b), times(color.a, tint.a)};
}

/// What a glyph is made at; larger and smaller sizes stretch it.
float glyphPixels(const Font& font, float scale) {
    return std::clamp(std::round(font.size() * scale), kSmallestGlyph, kLargestGlyph);
}

} // namespace

void TextMesh::addWantedGlyphs(const TextLayout& layout, float scaleNow,
                               std::vector<GlyphAtlas::Wanted>& wanted) const {
    if (valid_ || !std::isnormal(scaleNow))
        return;
    const float scale = chooseScale(scaleNow);
    for (const TextItem& item : layout.items) {
        if (item.font)
            wanted.push_back({item.font, item.character, static_cast<int>(glyphPixels(*item.font, scale))});
    }
}

void TextMesh::draw(const TextLayout& layout, ColorRGBA tint, ShaderProgram* shader) {
    Renderer& renderer = Renderer::instance();
    const float scaleNow = glm::length(renderer.transform().yAxis) * renderer.pixelsPerPoint();
    if (!std::isnormal(scaleNow))
        return;
    const float scale = chooseScale(scaleNow);
    previousScale_ = scaleNow;
    if (!valid_ || tint != tint_ || !isSameScale(scale, scale_) || texturesChanged()) {
        tint_ = tint;
        scale_ = scale;
        build(layout);
    }

    renderer.pushTransform({.origin = renderer.snapToPixel({0, 0})});
    for (const Batch& batch : batches_)
        renderer.drawQuads(batch.quads, {batch.texture, batch.texture ? shader : nullptr});
    renderer.popTransform();
}

bool TextMesh::texturesChanged() const {
    return std::ranges::any_of(batches_, [](const Batch& batch) {
        return batch.texture && batch.texture->coordinatesVersion() != batch.version;
    });
}

float TextMesh::chooseScale(float scaleNow) const {
    if (scale_ == 0) {
        const float screenScale = Renderer::instance().pixelsPerPoint();
        return scaleNow < kSmallestFirstScale * screenScale ? screenScale : scaleNow;
    }
    // While an animation changes the scale the glyphs stretch; making each size in between would flood the atlas.
    return isSameScale(scaleNow, previousScale_) ? scaleNow : scale_;
}

void TextMesh::build(const TextLayout& layout) {
    // Making a glyph may grow the page that holds the glyphs before it, which changes their coordinates; a second pass
    // finds every glyph made. Should it not, the next frame sees the change.
    for (int pass = 0; pass == 0 || (pass < kBuildPasses && texturesChanged()); ++pass) {
        batches_.clear();
        for (const TextBackground& background : layout.backgrounds)
            addQuad(nullptr, background.area, kWholeTexture, background.color);
        for (const TextItem& item : layout.items) {
            if (item.font)
                addCharacter(item);
            else if (item.frame)
                addQuad(item.frame->texture(), item.box, item.frame->uv(), item.color);
        }
    }
    valid_ = true;
}

void TextMesh::addCharacter(const TextItem& item) {
    const float wantedSize = std::round(item.font->size() * scale_);
    const float pixelSize = glyphPixels(*item.font, scale_);
    const GlyphAtlas::Glyph& glyph =
        FontCache::instance().atlas().glyph(*item.font, item.character, static_cast<int>(pixelSize));
    if (!glyph.page)
        return;
    // With the pen on a whole pixel, each pixel of the glyph lands on exactly one of the screen.
    const Vec2 pen = Vec2(std::round(item.box.x * scale_), std::round((item.box.center().y - item.middle) * scale_));
    const float stretch = wantedSize / pixelSize;
    const Rect area = Rect::at((pen + glyph.area.origin() * stretch) / scale_, glyph.area.size() * (stretch / scale_));
    addQuad(glyph.page, area, glyph.page->uvOf(glyph.rect), item.color);
}

void TextMesh::addQuad(Texture* texture, const Rect& area, const Rect& uv, ColorRGBA color) {
    const auto found = std::ranges::find_if(batches_, [&](const Batch& batch) { return batch.texture == texture; });
    Batch& batch = found != batches_.end()
                       ? *found
                       : batches_.emplace_back(Batch{texture, texture ? texture->coordinatesVersion() : 0});
    batch.quads.push_back(Quad::of(area, uv, tinted(color, tint_)));
}

} // namespace engine
