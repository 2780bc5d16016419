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

bool GlyphAtlas::isKnown(const Key& key) const {
    return glyphs_.contains(key) || madeAhead_.contains(key);
}

void GlyphAtlas::makeAhead(std::span<const Wanted> wanted, bool sameFrame) {
    if (!sameFrame)
        madeAhead_.clear();
    takeForeseen(wanted, sameFrame);
    std::unordered_set<Key, KeyHash> seen;
    std::vector<GlyphMaker::Job> jobs;
    for (const Wanted& glyph : wanted) {
        const Key key{glyph.font, glyph.character, glyph.pixelSize};
        if (!isKnown(key) && seen.insert(key).second)
            jobs.push_back({glyph.font, glyph.character, glyph.pixelSize});
    }
    if (jobs.size() < (maker_ ? kSmallestBatch : kSmallestFirstBatch))
        return;
    if (!maker_)
        maker_ = std::make_unique<GlyphMaker>();
    maker_->make(jobs);
    for (GlyphMaker::Job& job : jobs)
        madeAhead_.emplace(Key{job.font, job.character, job.pixelSize}, std::move(job.picture));
}

void GlyphAtlas::foresee(std::span<const Wanted> wanted) {
    for (const Wanted& glyph : wanted) {
        const Key key{glyph.font, glyph.character, glyph.pixelSize};
        if (!isKnown(key) && foreseenKeys_.insert(key).second)
            toForesee_.push_back(glyph);
    }
    if (toForesee_.size() < kSmallestForeseenBatch)
        return;
    if (!maker_)
        maker_ = std::make_unique<GlyphMaker>();
    auto& foreseen = *foreseen_.emplace_back(std::make_unique<Foreseen>());
    for (const Wanted& glyph : std::exchange(toForesee_, {}))
        foreseen.jobs.push_back({glyph.font, glyph.character, glyph.pixelSize});
    foreseen.skipped = std::make_unique<std::atomic<bool>[]>(foreseen.jobs.size());
    foreseen.batch = maker_->start(foreseen.jobs, {foreseen.skipped.get(), foreseen.jobs.size()});
}

void GlyphAtlas::takeForeseen(std::span<const Wanted> wanted, bool sameFrame) {
    if (foreseenKeys_.empty())
        return;
    std::unordered_set<Key, KeyHash> needed;
    for (const Wanted& glyph : wanted)
        needed.insert(keyOf(glyph));
    const auto isNeeded = [&](const auto& glyph) { return needed.contains(keyOf(glyph)); };
    // Too few to have started: where any is wanted now, they are made with the rest of what is, and so are those of
    // a frame that has ended.
    if (!sameFrame || std::ranges::any_of(toForesee_, isNeeded)) {
        for (const Wanted& glyph : std::exchange(toForesee_, {}))
            foreseenKeys_.erase(keyOf(glyph));
    }
    std::erase_if(foreseen_, [&](const std::unique_ptr<Foreseen>& foreseen) {
        // A batch may be for texts that show later in the frame, as a picture drawn first may not show them; one that
        // nothing has wanted for a whole frame is for texts that do not show, and is let go.
        const bool wantedNow = std::ranges::any_of(foreseen->jobs, isNeeded);
        if (!wantedNow && (sameFrame || !std::exchange(foreseen->frameEnded, true)))
            return false;
        for (size_t index = 0; index < foreseen->jobs.size(); ++index) {
            if (!isNeeded(foreseen->jobs[index]))
                foreseen->skipped[index] = true;
        }
        foreseen->batch->wait();
        for (GlyphMaker::Job& job : foreseen->jobs) {
            foreseenKeys_.erase(keyOf(job));
            // A glyph that no helper could make is made with the rest of what is wanted.
            if (job.made)
                madeAhead_.try_emplace(keyOf(job), std::move(job.picture));
        }
        return true;
    });
}

GlyphAtlas::Glyph GlyphAtlas::pack(const Font& font, char32_t character, int pixelSize) {
    const auto ahead = madeAhead_.find({&font, character, pixelSize});
    const GlyphPicture picture =
        ahead != madeAhead_.end() ? std::move(madeAhead_.extract(ahead).mapped()) : font.render(character, pixelSize);
    const int width = picture.image.width();
    const int height = picture.image.height();
    if (width == 0 || height == 0)
        return {};

    Shelf& shelf = shelfFor(width + kGap, height + kGap);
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
    return {part.page, Rect::at(Vec2(left, top) * points, size * points),
            Rect::at(Vec2(picture.left, picture.top - height), size)};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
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
    const int top = std::exchange(part->usedHeight, part->usedHeight + height);
    return shelves_.emplace_back(Shelf{static_cast<size_t>(part - parts_.begin()), top, height, kGap});
}

void GlyphAtlas::openPart(int height) {
    const int partHeight = std::max(kPartHeight, kGap + height);
    if (shared_ && sharedRows_ + partHeight <= kPageSide) {
        auto placed = std::make_shared<std::vector<Placed>>();
        const TexturePages::Place place = shared_->reserve(kPageSide, partHeight, kPageDensity, [placed, partHeight] {
            Image part(kPageSide, partHeight);
            for (const Placed& glyph : *placed) {
                const Image image = glyph.font->render(glyph.character, glyph.pixelSize).image;
                part.copy(glyph.x, glyph.y, image, {0, 0, image.width(), image.height()});
            }
            return std::optional(std::move(part));
        });
        if (place.page) {
            if (sharedRows_ == 0)
                startPage();
            sharedRows_ += partHeight;
            parts_.push_back({place.page, place.pixels, std::move(placed), kGap});
            return;
        }
    }
    // From here on the glyphs go to pages of their own.
    sharedRows_ = kPageSide;
    startPage();
    parts_.push_back({Texture::create(kPageSide, kPageSide), {0, 0, kPageSide, kPageSide}, nullptr, kGap});
}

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
