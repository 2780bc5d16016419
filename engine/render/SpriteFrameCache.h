// Sprite frames by name, filled from .plist sheets (docs/formats/sheets-and-maps.md) or one at a time.
#pragma once

#include "core/Singleton.h"
#include "render/SpriteFrame.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance() { return singleton<SpriteFrameCache>(); }

    /// Adds a sheet's frames, unless it is loaded already. A missing or damaged sheet gives false and a log line.
    bool addSheet(const std::string& plistPath);
    /// Drops a sheet's frames. Sprites that show one keep it alive.
    void removeSheet(const std::string& plistPath);
    bool hasSheet(const std::string& plistPath) const { return sheets_.contains(plistPath); }
    /// Those loaded now, in no particular order.
    std::vector<std::string> sheetPaths() const;

    /// Null, in silence, when there is no such frame.
    SpriteFrame* find(const std::string& name) const;
    /// As find(), for a frame that ought to be there: a miss also writes a log line with the name.
    SpriteFrame* require(const std::string& name) const;

    void add(const std::string& name, SpriteFrame* frame);
    void clear();

private:
    using Frames = std::unordered_map<std::string, Ref<SpriteFrame>>;

    SpriteFrame* findInSheets(const std::string& name) const;

    Frames frames_;
    std::unordered_map<std::string, Frames> sheets_;
};

} // namespace engine
