/*
 * Looks glyphs up by font, character and pixel size, and on a miss gets a picture and packs it
 * onto a shelf, a row within a part of the present page. The picture comes from a background batch
 * if makeAhead() or foresee() queued one, or else is rendered on the spot. foreseeing_ ties these
 * paths together: it holds an entry for each queued glyph, with a null batch as long as the glyph
 * waits in toForesee_. Taking a picture removes its entry, and a batch goes once its last picture
 * is taken.
 */
#include "text/GlyphAtlas.h"

#include "text/Font.h"

namespace engine {

namespace {

/// Clear pixels around every glyph, so that filtering never reaches a neighbour.
constexpr int kGap = 1;
constexpr int kShelfHeightStep = 4;
/// Glyph rectangles are kept in the pixels of their page.
constexpr float kPageDensity = 1;

} // namespace

GlyphAtlas::GlyphAtlas(TexturePages* shared) : shared_(shared) {}

GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas::Key GlyphAtlas::keyOf(const auto& glyph) {
    return {glyph.font, glyph.character, glyph.pixelSize};
}

// 21 bits hold every Unicode code point, so the size starts above the character without overlap:
// size 2 and 'A' (65) give 2 << 21 | 65 = 4194369.
size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    constexpr int kCharacterBits = 21;
    return std::hash<const Font*>()(key.font) ^ (static_cast<size_t>(key.pixelSize) << kCharacterBits | key.character);
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(const Font& font, char32_t character, int pixelSize) {
    const Key key{&font, character, pixelSize};
    if (const auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;
    // pack() runs before the insertion and may empty glyphs_ on its way to a new page, so the new
    // glyph lands in the map that is valid afterwards.
    return glyphs_.emplace(key, pack(font, character, pixelSize)).first->second;
}

void GlyphAtlas::makeAhead(std::span<const Wanted> wanted, bool sameFrame) {
    hurryWanted(wanted, sameFrame);
    addToForesee(wanted);
    // Glyphs left waiting by foresee() count too: without a maker, five of those and three newly
    // missing ones reach the eight that start a batch.
    if (toForesee_.size() >= (maker_ ? kSmallestBatch : kSmallestFirstBatch)) {
        startForeseen();
        foreseen_.back()->batch->hurry();
        return;
    }
    // Too few to start: those wanted now are made as they are drawn.
    std::erase_if(toForesee_, [&](const Wanted& glyph) {
        const bool isWanted =
            std::ranges::any_of(wanted, [&](const Wanted& other) { return keyOf(other) == keyOf(glyph); });
        // The entry must go along with the queued glyph, or addToForesee() would take it for
        // queued and skip it from then on.
        if (isWanted)
            foreseeing_.erase(keyOf(glyph));
        return isWanted;
    });
}

void GlyphAtlas::foresee(std::span<const Wanted> wanted) {
    addToForesee(wanted);
    if (toForesee_.size() >= kSmallestForeseenBatch)
        startForeseen();
}

void GlyphAtlas::addToForesee(std::span<const Wanted> wanted) {
    for (const Wanted& glyph : wanted) {
        // The new entry has a null batch. A glyph that is repeated, waiting or already in a batch
        // fails the insertion, so it is queued once.
        if (!glyphs_.contains(keyOf(glyph)) && foreseeing_.try_emplace(keyOf(glyph)).second)
            toForesee_.push_back(glyph);
    }
}

void GlyphAtlas::startForeseen() {
    if (!maker_)
        maker_ = std::make_unique<GlyphMaker>();
    // Held by pointer, so that the addresses kept in foreseeing_ stay good when foreseen_ grows or
    // loses other batches.
    auto& foreseen = *foreseen_.emplace_back(std::make_unique<Foreseen>());
    for (const Wanted& glyph : std::exchange(toForesee_, {})) {
        foreseeing_[keyOf(glyph)] = {&foreseen, foreseen.jobs.size()};
        foreseen.jobs.push_back({glyph.font, glyph.character, glyph.pixelSize});
    }
    foreseen.left = foreseen.jobs.size();
    foreseen.progress = std::make_unique<std::atomic<GlyphMaker::Progress>[]>(foreseen.jobs.size());
    // Started last, since workers may begin at once: jobs must have stopped growing, as the spans
    // point into it, and every progress value must already be Waiting, the zero value.
    foreseen.batch = maker_->start(foreseen.jobs, {foreseen.progress.get(), foreseen.jobs.size()});
}

void GlyphAtlas::hurryWanted(std::span<const Wanted> wanted, bool sameFrame) {
    if (foreseen_.empty())
        return;
    std::unordered_set<const Foreseen*> wantedNow;
    for (const Wanted& glyph : wanted) {
        if (const auto found = foreseeing_.find(keyOf(glyph)); found != foreseeing_.end())
            wantedNow.insert(found->second.foreseen);
    }
    std::erase_if(foreseen_, [&](const std::unique_ptr<Foreseen>& foreseen) {
        // A batch may be for texts that show later in the frame, as a picture drawn first may not show them.
        if (wantedNow.contains(foreseen.get())) {
            foreseen->batch->hurry();
            foreseen->frameEnded = false;
            return false;
        }
        // An unwanted batch survives one call that is not for the same frame, which sets the flag,
        // and goes at the next. Being wanted in between clears the flag; calls for the same frame
        // leave it alone.
        if (sameFrame || !std::exchange(foreseen->frameEnded, true))
            return false;
        // These entries point to the batch that is about to be destroyed, so they go first.
        std::erase_if(foreseeing_, [&](const auto& entry) { return entry.second.foreseen == foreseen.get(); });
        return true;
    });
}

GlyphPicture GlyphAtlas::takePicture(const Font& font, char32_t character, int pixelSize) {
    const auto found = foreseeing_.find({&font, character, pixelSize});
    if (found == foreseeing_.end())
        return font.render(character, pixelSize);
    const Foreseeing where = found->second;
    foreseeing_.erase(found);
    // Still waiting for a batch to start, so it leaves the queue as well and is rendered here.
    if (!where.foreseen) {
        std::erase_if(toForesee_, [&](const Wanted& glyph) {
            return keyOf(glyph) == Key{&font, character, pixelSize};
        });
        return font.render(character, pixelSize);
    }
    Foreseen& foreseen = *where.foreseen;
    GlyphPicture picture =
        GlyphMaker::take(foreseen.jobs, {foreseen.progress.get(), foreseen.jobs.size()}, where.index);
    // The picture has been moved out by now, because erasing the batch destroys the jobs that
    // `foreseen` refers to.
    if (--foreseen.left == 0)
        std::erase_if(foreseen_, [&](const std::unique_ptr<Foreseen>& batch) { return batch.get() == &foreseen; });
    return picture;
}

GlyphAtlas::Glyph GlyphAtlas::pack(const Font& font, char32_t character, int pixelSize) {
    const GlyphPicture picture = takePicture(font, character, pixelSize);
    const int width = picture.image.width();
    const int height = picture.image.height();
    // A blank takes no room, but glyph() still stores the empty result, so it is not rendered
    // again at each use.
    if (width == 0 || height == 0)
        return {};

    Shelf& shelf = shelfFor(width + kGap, height + kGap);
    // Looked up after shelfFor(), which may have added to parts_ or cleared it.
    const Part& part = parts_[shelf.part];
    const int left = part.area.x + shelf.usedWidth;
    const int top = part.area.y + shelf.top;
    // As tall as the shelf and with the gap beside it, so that the glyphs of a shelf go to the card together.
    Image patch(width + kGap, shelf.height);
    patch.copy(0, 0, picture.image, {0, 0, width, height});
    part.page->queueUnused(left, top, std::move(patch));
    if (part.placed)
        part.placed->push_back({&font, character, pixelSize, left - part.area.x, top - part.area.y});
    shelf.usedWidth += width + kGap;

    const Size size{static_cast<float>(width), static_cast<float>(height)};
    const float points = 1 / part.page->density();
    // The picture's top is measured upwards from the baseline, so its lower edge is top - height:
    // a top of 12 and a height of 16 put it 4 pixels below the baseline.
    return {part.page, Rect::at(Vec2(left, top) * points, size * points),
            Rect::at(Vec2(picture.left, picture.top - height), size)};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    // Rounds up to a multiple of the step, so that nearly equal heights share a shelf: 13 to 16
    // all become 16.
    height = (height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.usedWidth + width <= parts_[shelf.part].area.width)
            return shelf;
    }
    // A new shelf goes to the first part with rows enough left, so that a part's last rows are not lost to a shelf
    // that happens to be taller.
    auto part = std::ranges::find_if(
        parts_, [&](const Part& candidate) { return candidate.usedHeight + height <= candidate.area.height; });
    if (part == parts_.end()) {
        openPart(height);
        part = parts_.end() - 1;
    }
    // The shelf begins at the old usedHeight. It refers to its part by index, which stays right
    // when parts_ reallocates, and its first glyph starts one gap in from the left.
    const int top = std::exchange(part->usedHeight, part->usedHeight + height);
    return shelves_.emplace_back(Shelf{static_cast<size_t>(part - parts_.begin()), top, height, kGap});
}

void GlyphAtlas::openPart(int height) {
    // The extra gap is the one above the first shelf: a shelf 80 tall needs a part of 81 rows, and
    // smaller ones get the usual 64.
    const int partHeight = std::max(kPartHeight, kGap + height);
    if (shared_ && sharedRows_ + partHeight <= kPageSide) {
        auto placed = std::make_shared<std::vector<Placed>>();
        // The callback shares the `placed` list with the part, so glyphs that pack() adds later
        // are redrawn too.
        const TexturePages::Place place = shared_->reserve(kPageSide, partHeight, kPageDensity, [placed, partHeight] {
            Image part(kPageSide, partHeight);
            for (const Placed& glyph : *placed) {
                const Image image = glyph.font->render(glyph.character, glyph.pixelSize).image;
                part.copy(glyph.x, glyph.y, image, {0, 0, image.width(), image.height()});
            }
            return std::optional(std::move(part));
        });
        if (place.page) {
            // All the shared parts count as one page, so just the first of them starts one.
            if (sharedRows_ == 0)
                startPage();
            sharedRows_ += partHeight;
            parts_.push_back({place.page, place.pixels, std::move(placed), kGap});
            return;
        }
    }
    // From here on the glyphs go to pages of their own.
    sharedRows_ = kPageSide;
    // Clears parts_, so it has to come before the new part is added.
    startPage();
    parts_.push_back({Texture::create(kPageSide, kPageSide), {0, 0, kPageSide, kPageSide}, nullptr, kGap});
}

// Room left on the earlier page is given up, as its parts and shelves are forgotten. With four
// pages in use, the next one empties glyphs_ and counts as the first, so glyphs drawn again are
// packed again.
void GlyphAtlas::startPage() {
    if (pageCount_ == kMaxPages) {
        glyphs_.clear();
        pageCount_ = 0;
    }
    ++pageCount_;
    parts_.clear();
    shelves_.clear();
}

} // namespace engine
