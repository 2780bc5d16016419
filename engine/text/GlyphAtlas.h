// The textures into which the glyphs of every font are packed as they are first drawn.
#pragma once

#include "render/TexturePages.h"

#include <unordered_map>
#include <vector>

namespace engine {

class Font;

class GlyphAtlas {
public:
    /// Takes its first page from `shared`, which must outlive it, or makes its own when that is null.
    explicit GlyphAtlas(TexturePages* shared = nullptr);

    static constexpr int kPageSide = 1024;
    /// Beyond this the atlas starts afresh. Labels keep the pages that they use alive.
    static constexpr size_t kMaxPages = 4;

    struct Glyph {
        /// Null for a blank.
        Ref<Texture> page;
        /// In the page, in points, y from the top.
        Rect rect;
        /// In pixels from the pen on the baseline, y up.
        Rect area;
    };

    /// The reference lasts until the next call.
    const Glyph& glyph(const Font& font, char32_t character, int pixelSize);

    size_t pageCount() const { return pageCount_; }

private:
    struct Key {
        const Font* font;
        char32_t character;
        int pixelSize;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    /// A row of glyphs of about one height.
    struct Shelf {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    Glyph pack(const Font& font, char32_t character, int pixelSize);
    Shelf& shelfFor(int width, int height);
    void openPage();

    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
    /// The page that is being filled, and its shelves from the top down.
    Ref<Texture> page_;
    /// Where the page being filled lies in its texture: the first page is a part of the shared pages, so that text
    /// drawn between figures needs no texture of its own; later ones are textures of their own.
    PixelRect pageArea_;
    TexturePages* shared_;
    bool sharedPageTaken_ = false;
    /// The part of the shared pages that was taken, which is written through them so that they can make it again.
    TexturePages::Place sharedPlace_;
    std::vector<Shelf> shelves_;
    size_t pageCount_ = 0;
};

} // namespace engine
