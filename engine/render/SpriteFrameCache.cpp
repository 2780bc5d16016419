#include "render/SpriteFrameCache.h"

#include "core/Log.h"
#include "render/SpriteSheet.h"

namespace engine {

bool SpriteFrameCache::addSheet(const std::string& plistPath) {
    if (hasSheet(plistPath))
        return true;
    std::optional<SpriteSheet> sheet = readSpriteSheet(plistPath);
    if (!sheet)
        return false;
    purgeUnused();
    const TexturePages::Place place = moveIntoPages(*sheet);
    frames_.insert(sheet->begin(), sheet->end());
    sheets_[plistPath] = {std::move(*sheet), place};
    return true;
}

TexturePages::Place SpriteFrameCache::moveIntoPages(Frames& frames) {
    if (frames.empty())
        return {};
    // Every frame of a sheet lies in the sheet's one picture.
    Texture& texture = *frames.begin()->second->texture();
    if (std::max(texture.pixelWidth(), texture.pixelHeight()) > kLargestSharedSheet)
        return {};
    const TexturePages::Place place = TexturePages::shared().add(
        texture.copyPixels({0, 0, texture.pixelWidth(), texture.pixelHeight()}), texture.density());
    if (!place.page)
        return {};
    // The file's own texture is read again only if something draws it whole.
    texture.releaseDecodedPixels();
    const Vec2 origin = Vec2(place.pixels.x, place.pixels.y) / texture.density();
    for (auto& [name, frame] : frames) {
        const Rect& rect = frame->rect();
        Ref<SpriteFrame> moved = SpriteFrame::create(place.page, Rect::at(rect.origin() + origin, rect.size()),
                                                     frame->offset(), frame->size());
        if (frame->insets())
            moved->setInsets(*frame->insets());
        frame = std::move(moved);
    }
    return place;
}

void SpriteFrameCache::purgeUnused() {
    std::erase_if(leaving_, [](const Sheet& sheet) {
        const bool shown =
            std::ranges::any_of(sheet.frames, [](const auto& entry) { return entry.second->referenceCount() > 1; });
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
    purgeUnused();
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
