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
    frames_.insert(sheet->begin(), sheet->end());
    sheets_[plistPath] = std::move(*sheet);
    return true;
}

void SpriteFrameCache::removeSheet(const std::string& plistPath) {
    const auto removed = sheets_.extract(plistPath);
    if (!removed)
        return;
    for (const auto& [name, frame] : removed.mapped()) {
        if (find(name) != frame.get())
            continue;
        // Another sheet may have a frame of the same name, which this one was hiding.
        if (SpriteFrame* hidden = findInSheets(name))
            frames_[name] = hidden;
        else
            frames_.erase(name);
    }
}

std::vector<std::string> SpriteFrameCache::sheetPaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, sheet] : sheets_)
        paths.push_back(path);
    return paths;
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
    sheets_.clear();
}

SpriteFrame* SpriteFrameCache::findInSheets(const std::string& name) const {
    for (const auto& [path, sheet] : sheets_) {
        if (const auto found = sheet.find(name); found != sheet.end())
            return found->second;
    }
    return nullptr;
}

} // namespace engine
