// The textures into which the glyphs of every font are packed as they are first drawn.
#pragma once

#include "render/TexturePages.h"
#include "text/FontFace.h"
#include "text/GlyphMaker.h"

#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Font;

class GlyphAtlas {
public:
    /// Takes its first page from `shared`, which must outlive it, or makes its own when that is null.
    explicit GlyphAtlas(TexturePages* shared = nullptr);
    ~GlyphAtlas();

    static constexpr int kPageSide = 1024;
    /// The first page's worth of glyphs lies in the shared pages in parts as wide as a page and this tall, or as tall
    /// as a taller glyph needs, so that the first texts take little room there and nothing is made for the rest.
    static constexpr int kPartHeight = 64;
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

    struct Wanted {
        const Font* font;
        char32_t character;
        int pixelSize;
    };
    /// Fewer missing glyphs than this are made one by one as they are drawn: the threads, and the faces that each
    /// opens, start only for a batch large enough to gain from them. Once they are there a smaller batch gains too.
    static constexpr size_t kSmallestFirstBatch = 8;
    static constexpr size_t kSmallestBatch = 2;
    /// Makes the pictures of the glyphs that texts about to be drawn will miss, on several threads. Where the glyphs
    /// lie in the pages is still decided as each is first drawn, so that the pages come out as they would without.
    /// Pictures made for glyphs that are then not drawn are dropped by the next call that is not `sameFrame`.
    void makeAhead(std::span<const Wanted> wanted, bool sameFrame = false);
    /// Texts that have just been laid out start making the glyphs that they will probably miss in the background, a
    /// batch at a time once this many are waiting, so that they are made while the rest of a window is built. The
    /// next makeAhead() takes those that it wants, waiting for them where it must, and lets the others go.
    static constexpr size_t kSmallestForeseenBatch = 8;
    void foresee(std::span<const Wanted> wanted);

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

    /// A glyph in a part of the shared pages, by what it is drawn again from.
    struct Placed {
        const Font* font;
        char32_t character;
        int pixelSize;
        /// Its top left corner in the part.
        int x;
        int y;
    };

    /// Where glyphs are being packed: a part of the shared pages, so that text drawn between figures needs no texture
    /// of its own, or a page of its own once the atlas has taken a page's worth of parts.
    struct Part {
        Ref<Texture> page;
        /// In the page's pixels.
        PixelRect area;
        /// A part of the shared pages is drawn again from these for a new context, rather than kept. Labels may still
        /// show its glyphs after the atlas has started afresh, so they stay with the part.
        std::shared_ptr<std::vector<Placed>> placed;
        /// From the top of the area, the rows that shelves have taken.
        int usedHeight = 0;
    };

    /// A row of glyphs of about one height.
    struct Shelf {
        size_t part = 0;
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    /// Glyphs being made in the background, with a flag for each that stops it from being begun.
    struct Foreseen {
        std::vector<GlyphMaker::Job> jobs;
        std::unique_ptr<std::atomic<bool>[]> skipped;
        std::unique_ptr<Workers::Batch> batch;
        /// Whether a frame has ended since it started.
        bool frameEnded = false;
    };

    /// Of a Wanted or a GlyphMaker::Job.
    static Key keyOf(const auto& glyph);

    bool isKnown(const Key& key) const;
    /// Waits for the foreseen batches that `wanted` needs and moves what they made into madeAhead_; lets go of those
    /// that nothing has wanted for a whole frame.
    void takeForeseen(std::span<const Wanted> wanted, bool sameFrame);
    Glyph pack(const Font& font, char32_t character, int pixelSize);
    Shelf& shelfFor(int width, int height);
    /// A part at least `height` tall.
    void openPart(int height);
    void startPage();

    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
    /// Made ahead and not yet placed.
    std::unordered_map<Key, GlyphPicture, KeyHash> madeAhead_;
    std::unique_ptr<GlyphMaker> maker_;
    /// Declared after the maker, so that the batches, whose jobs use its faces, are let go first.
    std::vector<std::unique_ptr<Foreseen>> foreseen_;
    /// Laid out, and not yet enough for a batch.
    std::vector<Wanted> toForesee_;
    /// Those of both.
    std::unordered_set<Key, KeyHash> foreseenKeys_;
    TexturePages* shared_;
    /// Rows of the page's width taken in the shared pages so far.
    int sharedRows_ = 0;
    /// Those of the present page, in the order taken.
    std::vector<Part> parts_;
    std::vector<Shelf> shelves_;
    size_t pageCount_ = 0;
};

} // namespace engine
