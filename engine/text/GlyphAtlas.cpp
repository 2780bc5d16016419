#include "text/GlyphAtlas.h"

#include "text/Font.h"

namespace engine {

namespace {

/// Clear pixels around every glyph, so that filtering never reaches a neighbour.
constexpr int kGap = 1;
constexpr int kShelfHeightStep = 4;

} // namespace

GlyphAtlas::GlyphAtlas(TexturePages* shared) : shared_(shared) {}

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    constexpr int kCharacterBits = 21;
    return std::hash<const Font*>()(key.font) ^ (static_cast<size_t>(key.pixelSize) << kCharacterBits | key.character);
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(const Font& font, char32_t character, int pixelSize) {
    const Key key{&font, character, pixelSize};
    if (const auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;
    return glyphs_.emplace(key, pack(font, character, pixelSize)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::pack(const Font& font, char32_t character, int pixelSize) {
    const GlyphPicture picture = font.render(character, pixelSize);
    const int width = picture.image.width();
    const int height = picture.image.height();
    if (width == 0 || height == 0)
        return {};

    Shelf& shelf = shelfFor(width + kGap, height + kGap);
    const int left = pageArea_.x + shelf.usedWidth;
    const int top = pageArea_.y + shelf.top;
    page_->updateUnused(left, top, picture.image);
    if (onSharedPage_)
        sharedGlyphs_->push_back({&font, character, pixelSize, left - pageArea_.x, top - pageArea_.y});
    shelf.usedWidth += width + kGap;

    const Size size{static_cast<float>(width), static_cast<float>(height)};
    const float points = 1 / page_->density();
    return {page_, Rect::at(Vec2(left, top) * points, size * points),
            Rect::at(Vec2(picture.left, picture.top - height), size)};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    height = (height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.usedWidth + width <= kPageSide)
            return shelf;
    }
    const auto freeTop = [this] { return shelves_.empty() ? kGap : shelves_.back().top + shelves_.back().height; };
    if (!page_ || freeTop() + height > kPageSide)
        openPage();
    return shelves_.emplace_back(Shelf{freeTop(), height, kGap});
}

void GlyphAtlas::openPage() {
    if (pageCount_ == kMaxPages) {
        glyphs_.clear();
        pageCount_ = 0;
    }
    shelves_.clear();
    ++pageCount_;
    if (shared_ && !std::exchange(sharedPageTaken_, true)) {
        const TexturePages::Place place = shared_->add(Image(kPageSide, kPageSide), [glyphs = sharedGlyphs_] {
            Image part(kPageSide, kPageSide);
            for (const Placed& glyph : *glyphs) {
                const Image image = glyph.font->render(glyph.character, glyph.pixelSize).image;
                part.copy(glyph.x, glyph.y, image, {0, 0, image.width(), image.height()});
            }
            return std::optional(std::move(part));
        });
        if (place.page) {
            page_ = place.page;
            pageArea_ = place.pixels;
            onSharedPage_ = true;
            return;
        }
    }
    onSharedPage_ = false;
    page_ = Texture::create(kPageSide, kPageSide);
    pageArea_ = {0, 0, kPageSide, kPageSide};
}

} // namespace engine
