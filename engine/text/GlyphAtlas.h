// The textures into which the glyphs of every font are packed as they are first drawn.
#pragma once

#include "render/TexturePages.h"

#include <memory>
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
    /// A glyph in the part of the shared pages, by what it is drawn again from.
    struct Placed {
        const Font* font;
        char32_t character;
        int pixelSize;
        /// Its top left corner in the part.
        int x;
        int y;
    };

    TexturePages* shared_;
    bool sharedPageTaken_ = false;
    bool onSharedPage_ = false;
    /// The part is drawn again from these for a new context, rather than kept. Labels may still show its glyphs
    /// after the atlas has started afresh, so they stay.
    std::shared_ptr<std::vector<Placed>> sharedGlyphs_ = std::make_shared<std::vector<Placed>>();
    std::vector<Shelf> shelves_;
    size_t pageCount_ = 0;
};

} // namespace engine
