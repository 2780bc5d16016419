#include "render/TexturePages.h"

#include "core/Log.h"
#include "core/Singleton.h"
#include "render/Renderer.h"

namespace engine {

namespace {

/// A page grows by whole steps, so that a row of small pictures does not resize it each time.
constexpr int kGrowthStep = 128;

int roundUp(int value, int step) {
    return (value + step - 1) / step * step;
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

TexturePages::Place TexturePages::add(const Image& picture, std::optional<float> density) {
    const int width = picture.width() + 2 * padding_;
    const int height = picture.height() + 2 * padding_;
    if (picture.width() == 0 || width > side_ || height > side_)
        return {};

    std::optional<PixelRect> space;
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
        chosen = &openPage(density.value_or(picture.density()));
        space = takeSpace(*chosen, width, height);
        if (!ensure(space))
            return {};
    }
    chosen->texture->updateUnused(space->x, space->y, padded(picture));
    ++chosen->pictures;
    if (Shelf* shelf = shelfAt(*chosen, space->y))
        ++shelf->pictures;
    return {chosen->texture, {space->x + padding_, space->y + padding_, picture.width(), picture.height()}};
}

Ref<SpriteFrame> TexturePages::addFrame(SpriteFrame& frame) {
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
    page->freed.push_back({place.pixels.x - padding_, place.pixels.y - padding_, place.pixels.width + 2 * padding_,
                           place.pixels.height + 2 * padding_});
    if (--page->pictures == 0) {
        pages_.erase(page);
        return;
    }
    // An empty shelf is whole again, so that pictures of other sizes do not leave it in ever smaller pieces.
    Shelf* shelf = shelfAt(*page, place.pixels.y);
    if (shelf && ensure(shelf->pictures > 0) && --shelf->pictures == 0) {
        std::erase_if(page->freed, [&](const PixelRect& area) {
            return area.y >= shelf->top && area.y < shelf->top + shelf->height;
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

std::optional<PixelRect> TexturePages::takeSpace(Page& page, int width, int height) {
    if (std::optional<PixelRect> freed = takeFreed(page, width, height))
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
    best->usedWidth += width;
    // A low picture on a tall shelf leaves room below it for others.
    if (best->height > height)
        page.freed.push_back({space.x, space.y + height, width, best->height - height});
    makeRoom(page, space.y + space.height);
    return space;
}

std::optional<PixelRect> TexturePages::takeFreed(Page& page, int width, int height) {
    // The smallest area that the picture fits, so that large ones stay for large pictures.
    auto fits = page.freed.end();
    const auto pixels = [](const PixelRect& area) { return static_cast<int64_t>(area.width) * area.height; };
    for (auto area = page.freed.begin(); area != page.freed.end(); ++area) {
        if (area->width >= width && area->height >= height &&
            (fits == page.freed.end() || pixels(*area) < pixels(*fits)))
            fits = area;
    }
    if (fits == page.freed.end())
        return std::nullopt;
    const PixelRect area = *fits;
    page.freed.erase(fits);
    // What is left beside and below the picture stays free.
    if (area.width > width)
        page.freed.push_back({area.x + width, area.y, area.width - width, area.height});
    if (area.height > height)
        page.freed.push_back({area.x, area.y + height, width, area.height - height});
    return PixelRect{area.x, area.y, width, height};
}

TexturePages::Page& TexturePages::openPage(float density) {
    Page& page = pages_.emplace_back();
    page.texture = Texture::create(side_, kGrowthStep);
    page.texture->setDensity(density);
    return page;
}

void TexturePages::makeRoom(Page& page, int bottom) {
    if (bottom <= page.texture->pixelHeight())
        return;
    page.texture->extend(std::min(side_, roundUp(bottom, kGrowthStep)));
}

Image TexturePages::padded(const Image& picture) const {
    const int width = picture.width();
    const int height = picture.height();
    Image result(width + 2 * padding_, height + 2 * padding_);
    result.copy(padding_, padding_, picture, {0, 0, width, height});
    for (int i = 0; i < padding_; ++i) {
        result.copy(i, padding_, picture, {0, 0, 1, height});
        result.copy(padding_ + width + i, padding_, picture, {width - 1, 0, 1, height});
    }
    for (int i = 0; i < padding_; ++i) {
        result.copy(0, i, result, {0, padding_, result.width(), 1});
        result.copy(0, padding_ + height + i, result, {0, padding_ + height - 1, result.width(), 1});
    }
    return result;
}

} // namespace engine
