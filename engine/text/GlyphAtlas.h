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
    /// Texts about to be drawn begin making, on several threads, the pictures of the glyphs that they miss, and glyph()
    /// then waits only for the one that it draws. Where the glyphs lie in the pages is still decided as each is first
    /// drawn, so that the pages come out as they would without. Pictures made for glyphs that are then not drawn are
    /// let go by a later call that is not `sameFrame` (see foresee()).
    void makeAhead(std::span<const Wanted> wanted, bool sameFrame = false);
    /// Texts that have just been laid out start making the glyphs that they will probably miss in the background, a
    /// batch at a time once this many are waiting, so that they are made while the rest of a window is built. A batch
    /// that no makeAhead() has wanted for a whole frame is for texts that do not show, and is let go.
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

    /// Glyphs being made in the background.
    struct Foreseen {
        std::vector<GlyphMaker::Job> jobs;
        std::unique_ptr<std::atomic<GlyphMaker::Progress>[]> progress;
        /// Declared last, so that it waits for the jobs that are running before what they use goes.
        std::unique_ptr<Workers::Batch> batch;
        /// Those whose pictures are still to be drawn.
        size_t left = 0;
        /// Whether a frame has ended since makeAhead() last wanted any of it.
        bool frameEnded = false;
    };

    /// Where a glyph is being made: null for one that waits for a batch to start.
    struct Foreseeing {
        Foreseen* foreseen = nullptr;
        size_t index = 0;
    };

    /// Of a Wanted or a GlyphMaker::Job.
    static Key keyOf(const auto& glyph);

    /// Those that are not known yet wait for a batch.
    void addToForesee(std::span<const Wanted> wanted);
    void startForeseen();
    /// Has the workers make the batches that `wanted` needs before other work, and lets go of those that nothing has
    /// wanted for a whole frame.
    void hurryWanted(std::span<const Wanted> wanted, bool sameFrame);
    /// From its batch, waiting for it where a worker is making it, or else made here.
    GlyphPicture takePicture(const Font& font, char32_t character, int pixelSize);
    Glyph pack(const Font& font, char32_t character, int pixelSize);
    Shelf& shelfFor(int width, int height);
    /// A part at least `height` tall.
    void openPart(int height);
    void startPage();

    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
    std::unique_ptr<GlyphMaker> maker_;
    /// Declared after the maker, so that the batches, whose jobs use its faces, are let go first.
    std::vector<std::unique_ptr<Foreseen>> foreseen_;
    /// Laid out or wanted, and not yet in a batch.
    std::vector<Wanted> toForesee_;
    /// Those of both.
    std::unordered_map<Key, Foreseeing, KeyHash> foreseeing_;
    TexturePages* shared_;
    /// Rows of the page's width taken in the shared pages so far.
    int sharedRows_ = 0;
    /// Those of the present page, in the order taken.
    std::vector<Part> parts_;
    std::vector<Shelf> shelves_;
    size_t pageCount_ = 0;
};

} // namespace engine
