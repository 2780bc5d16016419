#include "render/TexturePages.h"

#include "core/Log.h"
#include "core/Singleton.h"
#include "render/Renderer.h"

namespace engine {

namespace {

/// A page grows by whole steps, so that a row of small pictures does not resize it each time.
constexpr int kGrowthStep = 128;
/// Once on the card, a page grows by what it needs and this share of its side besides: the card holds the old and the
/// new texture together while it grows, so that it should do so seldom, but the rows that no picture ever takes are
/// memory held for nothing.
constexpr int kCardGrowthShare = 2;
/// Pictures of any density are measured in a new page's pixels.
constexpr float kAnyPageDensity = 1;
/// Pictures of any density that would take more than one part in this many of a page keep a texture of their own.
constexpr int64_t kLargestShareOfAPage = 8;

int roundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

bool isClear(const Image& picture) {
    constexpr ColorRGBA kClear{0, 0, 0, 0};
    return std::ranges::all_of(picture.pixels(), [&](ColorRGBA pixel) { return pixel == kClear; });
}

} // namespace

TexturePages& TexturePages::shared() {
    return singleton<TexturePages>();
}

TexturePages::TexturePages(int side, int padding) : side_(side), padding_(padding) {}

size_t TexturePages::pictureCount() const {
    size_t count = 0;
    for (const Page& page : pages_)
        count += page.pictures;
    return count;
}

TexturePages::Place TexturePages::add(const Image& picture, std::function<std::optional<Image>()> remake) {
    return add(picture, std::optional(picture.density()), std::move(remake));
}

TexturePages::Place TexturePages::add(const Image& picture, std::optional<float> density,
                                      std::function<std::optional<Image>()> remake) {
    const auto [page, taken] = take(picture.width(), picture.height(), density, kAnyPageDensity);
    if (!page)
        return {};
    const PixelRect& space = taken.area;
    // A clear picture needs nothing to make it again, unless its owner draws into it later: a page starts clear.
    if (remake || !isClear(picture)) {
        Piece piece{.x = space.x, .y = space.y, .remake = std::move(remake)};
        if (!piece.remake)
            piece.file = picture.file();
        if (!piece.remake && piece.file.empty())
            piece.pixels = picture;
        page->contents->pieces.push_back(std::move(piece));
    }
    placePadded(*page->texture, space.x, space.y, picture);
    return {page->texture, {space.x + padding_, space.y + padding_, picture.width(), picture.height()}};
}

TexturePages::Place TexturePages::reserve(int width, int height, float density,
                                          std::function<std::optional<Image>()> remake) {
    const auto [page, taken] = take(width, height, density, density);
    if (!page)
        return {};
    const PixelRect& space = taken.area;
    page->contents->pieces.push_back({.x = space.x, .y = space.y, .remake = std::move(remake)});
    // Pages grow clear, but a reused area still shows what was there before. Clearing on the card waits for every
    // draw that samples the page, so that an area never taken is left as it is.
    if (!taken.clear)
        page->texture->clearUnused(space);
    return {page->texture, {space.x + padding_, space.y + padding_, width, height}};
}

std::pair<TexturePages::Page*, TexturePages::Space> TexturePages::take(int width, int height,
                                                                       std::optional<float> density, float newDensity) {
    width += 2 * padding_;
    height += 2 * padding_;
    if (width <= 2 * padding_ || height <= 2 * padding_ || width > side_ || height > side_)
        return {};
    std::optional<Space> space;
    Page* chosen = nullptr;
    for (Page& page : pages_) {
        if (density && page.texture->density() != *density)
            continue;
        if ((space = takeSpace(page, width, height))) {
            chosen = &page;
            break;
        }
    }
    if (!chosen) {
        chosen = &openPage(density.value_or(newDensity));
        space = takeSpace(*chosen, width, height);
        if (!ensure(space))
            return {};
    }
    ++chosen->pictures;
    if (Shelf* shelf = shelfAt(*chosen, space->area.y))
        ++shelf->pictures;
    return {chosen, *space};
}

bool TexturePages::fitsAnyPage(int width, int height) const {
    // A picture that would fill much of a page is seldom drawn among others, and would leave a large hole once it goes.
    return width > 0 && height > 0 && width <= side_ - 2 * padding_ && height <= side_ - 2 * padding_ &&
           static_cast<int64_t>(width) * height * kLargestShareOfAPage <= static_cast<int64_t>(side_) * side_;
}

TexturePages::Place TexturePages::addToAnyPage(const Image& picture, std::function<std::optional<Image>()> remake) {
    if (!fitsAnyPage(picture.width(), picture.height()))
        return {};
    return add(picture, std::nullopt, std::move(remake));
}

bool TexturePages::holds(const Texture* texture) const {
    return texture &&
           std::ranges::find(pages_, texture, [](const Page& page) { return page.texture.get(); }) != pages_.end();
}

Ref<SpriteFrame> TexturePages::addFrame(SpriteFrame& frame) {
    if (holds(frame.texture()))
        return &frame;
    Texture& texture = *frame.texture();
    const float density = texture.density();
    const Rect& rect = frame.rect();
    const PixelRect pixels{
        static_cast<int>(std::lround(rect.x * density)), static_cast<int>(std::lround(rect.y * density)),
        static_cast<int>(std::lround(rect.width * density)), static_cast<int>(std::lround(rect.height * density))};
    Image picture = texture.copyPixels(pixels);
    const Place place = add(picture, std::optional<float>());
    if (!place.page)
        return nullptr;
    const float pageDensity = place.page->density();
    const Rect moved = Rect::at(Vec2(place.pixels.x, place.pixels.y) / pageDensity,
                                Size(place.pixels.width, place.pixels.height) * (1 / pageDensity));
    Ref<SpriteFrame> copy = SpriteFrame::create(place.page, moved, frame.offset(), frame.size());
    copy->setPictureSize(frame.pictureSize());
    if (frame.insets())
        copy->setInsets(*frame.insets());
    return copy;
}

void TexturePages::remove(const Place& place) {
    const auto page = std::ranges::find(pages_, place.page, &Page::texture);
    if (!place.page || !ensure(page != pages_.end() && page->pictures > 0))
        return;
    const PixelRect area{place.pixels.x - padding_, place.pixels.y - padding_, place.pixels.width + 2 * padding_,
                         place.pixels.height + 2 * padding_};
    page->freed.push_back({area});
    std::erase_if(page->contents->pieces, [&](const Piece& piece) {
        return piece.x >= area.x && piece.x < area.x + area.width && piece.y >= area.y &&
               piece.y < area.y + area.height;
    });
    if (--page->pictures == 0) {
        pages_.erase(page);
        return;
    }
    // An empty shelf is whole again, so that pictures of other sizes do not leave it in ever smaller pieces.
    Shelf* shelf = shelfAt(*page, place.pixels.y);
    if (shelf && ensure(shelf->pictures > 0) && --shelf->pictures == 0) {
        std::erase_if(page->freed, [&](const Space& space) {
            return space.area.y >= shelf->top && space.area.y < shelf->top + shelf->height;
        });
        shelf->usedWidth = 0;
    }
}

TexturePages::Shelf* TexturePages::shelfAt(Page& page, int y) {
    const auto shelf = std::ranges::find_if(page.shelves, [&](const Shelf& candidate) {
        return y >= candidate.top && y < candidate.top + candidate.height;
    });
    return shelf == page.shelves.end() ? nullptr : &*shelf;
}

std::optional<TexturePages::Space> TexturePages::takeSpace(Page& page, int width, int height) {
    if (std::optional<Space> freed = takeFreed(page, width, height))
        return freed;
    // The lowest shelf that the picture fits, wasting the least height.
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves) {
        if (shelf.height >= height && shelf.usedWidth + width <= side_ && (!best || shelf.height < best->height))
            best = &shelf;
    }
    if (!best) {
        const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
        if (top + height > side_)
            return std::nullopt;
        best = &page.shelves.emplace_back(Shelf{top, height, 0});
    }
    const PixelRect space{best->usedWidth, best->top, width, height};
    const bool clear = best->usedWidth >= best->takenWidth;
    best->usedWidth += width;
    best->takenWidth = std::max(best->takenWidth, best->usedWidth);
    // A low picture on a tall shelf leaves room below it for others.
    if (best->height > height)
        page.freed.push_back({{space.x, space.y + height, width, best->height - height}, clear});
    makeRoom(page, space.y + space.height);
    return Space{space, clear};
}

std::optional<TexturePages::Space> TexturePages::takeFreed(Page& page, int width, int height) {
    // The smallest area that the picture fits, so that large ones stay for large pictures.
    auto fits = page.freed.end();
    const auto pixels = [](const Space& space) { return static_cast<int64_t>(space.area.width) * space.area.height; };
    for (auto space = page.freed.begin(); space != page.freed.end(); ++space) {
        if (space->area.width >= width && space->area.height >= height &&
            (fits == page.freed.end() || pixels(*space) < pixels(*fits)))
            fits = space;
    }
    if (fits == page.freed.end())
        return std::nullopt;
    const auto [area, clear] = *fits;
    page.freed.erase(fits);
    // What is left beside and below the picture stays free.
    if (area.width > width)
        page.freed.push_back({{area.x + width, area.y, area.width - width, area.height}, clear});
    if (area.height > height)
        page.freed.push_back({{area.x, area.y + height, width, area.height - height}, clear});
    return Space{{area.x, area.y, width, height}, clear};
}

TexturePages::Page& TexturePages::openPage(float density) {
    Page& page = pages_.emplace_back();
    page.texture = Texture::create(side_, kGrowthStep);
    page.texture->setDensity(density);
    page.contents = std::make_shared<Contents>(Contents{.width = side_, .height = kGrowthStep});
    page.texture->setSource(
        {[contents = page.contents, padding = padding_] { return made(*contents, padding); }, true});
    return page;
}

void TexturePages::makeRoom(Page& page, int bottom) {
    if (bottom <= page.texture->pixelHeight())
        return;
    // The source makes pixels of the texture's height, so it learns the new one once the texture has grown.
    const int needed = page.texture->isUploaded() ? bottom + side_ / kCardGrowthShare : bottom;
    page.texture->extend(std::min(side_, roundUp(needed, kGrowthStep)));
    page.contents->height = page.texture->pixelHeight();
}

void TexturePages::placePadded(Texture& page, int x, int y, const Image& picture) const {
    // The picture goes in as it is, and only its padding is made, so that a large picture is not copied whole.
    page.updateUnused(x + padding_, y + padding_, picture);
    const int width = picture.width();
    const int height = picture.height();
    // Each border row or column of the picture is repeated across the padding beside it.
    const auto edge = [&](int left, int top, const PixelRect& from, Vec2 across) {
        Image strip(from.width, from.height);
        strip.copy(0, 0, picture, from);
        for (int i = 0; i < padding_; ++i)
            page.updateUnused(left + i * static_cast<int>(across.x), top + i * static_cast<int>(across.y), strip);
    };
    const Vec2 sideways(1, 0);
    const Vec2 downwards(0, 1);
    edge(x, y + padding_, {0, 0, 1, height}, sideways);
    edge(x + padding_ + width, y + padding_, {width - 1, 0, 1, height}, sideways);
    edge(x + padding_, y, {0, 0, width, 1}, downwards);
    edge(x + padding_, y + padding_ + height, {0, height - 1, width, 1}, downwards);
    // And each corner pixel across the padding's corner.
    const auto corner = [&](int left, int top, int pixelX, int pixelY) {
        Image block(padding_, padding_);
        for (int row = 0; row < padding_; ++row) {
            for (int column = 0; column < padding_; ++column)
                block.copy(column, row, picture, {pixelX, pixelY, 1, 1});
        }
        page.updateUnused(left, top, block);
    };
    corner(x, y, 0, 0);
    corner(x + padding_ + width, y, width - 1, 0);
    corner(x, y + padding_ + height, 0, height - 1);
    corner(x + padding_ + width, y + padding_ + height, width - 1, height - 1);
}

Image TexturePages::padded(const Image& picture, int padding) {
    const int width = picture.width();
    const int height = picture.height();
    Image result(width + 2 * padding, height + 2 * padding);
    result.copy(padding, padding, picture, {0, 0, width, height});
    for (int i = 0; i < padding; ++i) {
        result.copy(i, padding, picture, {0, 0, 1, height});
        result.copy(padding + width + i, padding, picture, {width - 1, 0, 1, height});
    }
    for (int i = 0; i < padding; ++i) {
        result.copy(0, i, result, {0, padding, result.width(), 1});
        result.copy(0, padding + height + i, result, {0, padding + height - 1, result.width(), 1});
    }
    return result;
}

Image TexturePages::made(const Contents& contents, int padding) {
    Image page(contents.width, contents.height);
    for (const Piece& piece : contents.pieces) {
        std::optional<Image> decoded;
        if (piece.remake)
            decoded = piece.remake();
        else if (!piece.file.empty())
            decoded = Image::decode(piece.file, "of a texture page");
        const Image& picture = decoded ? *decoded : piece.pixels;
        if (picture.width() == 0)
            continue;
        const Image placed = padded(picture, padding);
        page.copy(piece.x, piece.y, placed, {0, 0, placed.width(), placed.height()});
    }
    return page;
}

} // namespace engine
