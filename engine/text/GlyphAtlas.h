// The textures into which the glyphs of every font are packed as they are first drawn.
#pragma once

#include "render/Texture.h"

#include <unordered_map>
#include <vector>

namespace engine {

class Font;

class GlyphAtlas {
public:
    static constexpr int kPageSide = 1024;
    /// Beyond this the atlas starts afresh. Labels keep the pages that they use alive.
    static constexpr size_t kMaxPages = 4;

    struct Glyph {
        /// Null for a blank.
        Ref<Texture> page;
        Rect uv;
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
    std::vector<Shelf> shelves_;
    size_t pageCount_ = 0;
};

} // namespace engine
