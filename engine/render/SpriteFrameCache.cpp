#include "render/SpriteFrameCache.h"

#include "core/Log.h"
#include "render/SpriteSheet.h"
#include "render/TextureCache.h"

namespace engine {

bool SpriteFrameCache::addSheet(const std::string& plistPath, SheetPlacement placement) {
    if (hasSheet(plistPath))
        return true;
    if (const auto leaving = std::ranges::find(leaving_, plistPath, &Sheet::path); leaving != leaving_.end()) {
        frames_.insert(leaving->frames.begin(), leaving->frames.end());
        sheets_[plistPath] = std::move(*leaving);
        leaving_.erase(leaving);
        return true;
    }
    std::string imagePath;
    // A sheet's own texture is not needed before it is drawn, while the pages take a copy of the picture at once.
    const SheetDecoding decoding =
        placement == SheetPlacement::OwnTexture ? SheetDecoding::InBackground : SheetDecoding::AtOnce;
    std::optional<SpriteSheet> sheet = readSpriteSheet(plistPath, &imagePath, decoding);
    if (!sheet)
        return false;
    // Areas that have just been let go can take the new sheet.
    if (placement == SheetPlacement::SharedPages)
        purgeUnused();
    Sheet moved = moveIntoPages(plistPath, std::move(*sheet), imagePath, placement);
    frames_.insert(moved.frames.begin(), moved.frames.end());
    sheets_[plistPath] = std::move(moved);
    return true;
}

SpriteFrameCache::Sheet SpriteFrameCache::moveIntoPages(std::string plistPath, Frames frames,
                                                        const std::string& imagePath, SheetPlacement placement) {
    Sheet sheet{.path = std::move(plistPath), .imagePath = imagePath, .frames = std::move(frames)};
    if (sheet.frames.empty())
        return sheet;
    // Every frame of a sheet lies in the sheet's one picture.
    Ref<Texture> texture = sheet.frames.begin()->second->texture();
    sheet.density = texture->density();
    sheet.fileSize = texture->size();
    if (placement == SheetPlacement::OwnTexture ||
        !TexturePages::shared().fitsAnyPage(texture->pixelWidth(), texture->pixelHeight()))
        return sheet;
    // The file's texture lets its decoded pixels go as they go into the pages: its frames, which hold it, outlive this
    // call while a frame is being dispatched.
    sheet.place =
        TexturePages::shared().addToAnyPage(texture->takePixels(), [imagePath] { return Image::load(imagePath); });
    if (!sheet.place.page)
        return sheet;
    // A point of the sheet is `scale` points of the page; the frames keep their own size in the sheet's points.
    const float scale = sheet.density / sheet.place.page->density();
    const Vec2 origin = Vec2(sheet.place.pixels.x, sheet.place.pixels.y) / sheet.place.page->density();
    for (auto& [name, frame] : sheet.frames) {
        const Rect& rect = frame->rect();
        Ref<SpriteFrame> moved =
            SpriteFrame::create(sheet.place.page, Rect::at(origin + rect.origin() * scale, rect.size() * scale),
                                frame->offset(), frame->size());
        moved->setPictureSize(frame->pictureSize());
        if (frame->insets())
            moved->setInsets(*frame->insets());
        frame = std::move(moved);
    }
    // The file's own texture, with its decoded pixels, goes unless something else draws it whole.
    texture.reset();
    TextureCache::instance().purgeUnused(imagePath);
    return sheet;
}

void SpriteFrameCache::purgeUnused() {
    std::erase_if(leaving_, [](const Sheet& sheet) {
        const auto isShown = [](const SpriteFrame* frame) { return frame->referenceCount() > 1; };
        const bool shown =
            std::ranges::any_of(sheet.frames, [&](const auto& entry) { return isShown(entry.second); }) ||
            std::ranges::any_of(sheet.cuts, [&](const auto& cut) { return isShown(cut); });
        if (!shown)
            TexturePages::shared().remove(sheet.place);
        return !shown;
    });
}

void SpriteFrameCache::removeSheet(const std::string& plistPath) {
    auto removed = sheets_.extract(plistPath);
    if (!removed)
        return;
    for (const auto& [name, frame] : removed.mapped().frames) {
        if (find(name) != frame.get())
            continue;
        // Another sheet may have a frame of the same name, which this one was hiding.
        if (SpriteFrame* hidden = findInSheets(name))
            frames_[name] = hidden;
        else
            frames_.erase(name);
    }
    if (removed.mapped().place.page)
        leaving_.push_back(std::move(removed.mapped()));
    else
        forgetOwnTexture(removed.mapped());
    purgeUnused();
}

void SpriteFrameCache::forgetOwnTexture(const Sheet& sheet) {
    if (sheet.frames.empty())
        return;
    Texture* texture = sheet.frames.begin()->second->texture();
    if (TextureCache::instance().find(sheet.imagePath) != texture)
        return;
    // Its frames die once the present dispatch ends. When nothing but they and the cache hold the texture, it goes with
    // them, rather than waiting on the card for the next purge while the next screen draws its first frame.
    const bool shownElsewhere = std::ranges::any_of(sheet.frames, [&](const auto& entry) {
        return entry.second->referenceCount() > 1 || entry.second->texture() != texture;
    });
    if (!shownElsewhere && texture->referenceCount() == static_cast<int>(sheet.frames.size()) + 1)
        TextureCache::instance().forget(sheet.imagePath);
}

Texture* SpriteFrameCache::textureOf(const std::string& plistPath) const {
    const auto sheet = sheets_.find(plistPath);
    if (sheet == sheets_.end() || sheet->second.frames.empty())
        return nullptr;
    return sheet->second.frames.begin()->second->texture();
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto found = frames_.find(name);
    return found != frames_.end() ? found->second.get() : nullptr;
}

SpriteFrame* SpriteFrameCache::require(const std::string& name) const {
    SpriteFrame* frame = find(name);
    if (!frame)
        logError("sprite frame {}: not found", name);
    return frame;
}

std::optional<Rect> SpriteFrameCache::rectInFile(const std::string& name) const {
    const SpriteFrame* frame = find(name);
    for (const auto& [path, sheet] : sheets_) {
        const auto found = sheet.frames.find(name);
        if (found == sheet.frames.end() || found->second != frame)
            continue;
        if (!sheet.place.page)
            return frame->rect();
        const float pageDensity = sheet.place.page->density();
        const Vec2 origin = Vec2(sheet.place.pixels.x, sheet.place.pixels.y) / pageDensity;
        const float scale = pageDensity / sheet.density;
        return Rect::at((frame->rect().origin() - origin) * scale, frame->pictureSize());
    }
    return std::nullopt;
}

Ref<SpriteFrame> SpriteFrameCache::frameInFile(const std::string& imagePath, const std::optional<Rect>& rectInFile) {
    const auto sheet = std::ranges::find_if(
        sheets_, [&](const auto& entry) { return entry.second.place.page && entry.second.imagePath == imagePath; });
    if (sheet == sheets_.end())
        return nullptr;
    Sheet& found = sheet->second;
    const Rect whole = Rect::at({}, found.fileSize);
    const Rect part = rectInFile.value_or(whole).intersection(whole);
    if (part.width <= 0 || part.height <= 0)
        return nullptr;
    const float pageDensity = found.place.page->density();
    const Vec2 origin = Vec2(found.place.pixels.x, found.place.pixels.y) / pageDensity;
    const float scale = found.density / pageDensity;
    const Rect inPage = Rect::at(origin + part.origin() * scale, part.size() * scale);
    if (const auto cut = std::ranges::find(found.cuts, inPage, &SpriteFrame::rect); cut != found.cuts.end())
        return *cut;
    Ref<SpriteFrame> frame = SpriteFrame::create(found.place.page, inPage, {}, part.size());
    frame->setPictureSize(part.size());
    found.cuts.push_back(frame);
    return frame;
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) {
    if (ensure(frame))
        frames_[name] = frame;
}

void SpriteFrameCache::clear() {
    frames_.clear();
    for (auto& [path, sheet] : sheets_) {
        if (sheet.place.page)
            leaving_.push_back(std::move(sheet));
    }
    sheets_.clear();
    purgeUnused();
}

SpriteFrame* SpriteFrameCache::findInSheets(const std::string& name) const {
    for (const auto& [path, sheet] : sheets_) {
        if (const auto found = sheet.frames.find(name); found != sheet.frames.end())
            return found->second;
    }
    return nullptr;
}

} // namespace engine
