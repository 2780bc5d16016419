// Sprite frames by name, filled from .plist sheets (docs/formats/sheets-and-maps.md) or one at a time.
#pragma once

#include "core/Singleton.h"
#include "render/SpriteFrame.h"
#include "render/TexturePages.h"

#include <string>
#include <unordered_map>

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance() { return singleton<SpriteFrameCache>(); }

    /// Adds a sheet's frames, unless it is loaded already. A missing or damaged sheet gives false and a log line. The
    /// picture of a sheet no larger than kLargestSharedSheet a side is copied into the shared pages, and its frames
    /// lie there, so that sprites of different sheets can share a draw call.
    bool addSheet(const std::string& plistPath);
    /// Drops a sheet's frames. Sprites that show one keep it alive, and its area of the pages stays until none does.
    void removeSheet(const std::string& plistPath);
    bool hasSheet(const std::string& plistPath) const { return sheets_.contains(plistPath); }

    /// Null, in silence, when there is no such frame.
    SpriteFrame* find(const std::string& name) const;
    /// As find(), for a frame that ought to be there: a miss also writes a log line with the name.
    SpriteFrame* require(const std::string& name) const;

    void add(const std::string& name, SpriteFrame* frame);
    void clear();
    /// Gives back the areas of the pages that removed sheets hold and that no sprite shows any more.
    void purgeUnused();

    /// Larger sheets are mostly pages of the designers, shown one window at a time: in the pages they would leave them
    /// tall after they go, so they keep textures of their own.
    static constexpr int kLargestSharedSheet = 1024;

private:
    using Frames = std::unordered_map<std::string, Ref<SpriteFrame>>;

    struct Sheet {
        Frames frames;
        /// Where the sheet's picture lies in the shared pages; no page when it keeps its own texture.
        TexturePages::Place place;
    };

    SpriteFrame* findInSheets(const std::string& name) const;
    static TexturePages::Place moveIntoPages(Frames& frames);

    Frames frames_;
    std::unordered_map<std::string, Sheet> sheets_;
    /// Removed sheets that sprites still show.
    std::vector<Sheet> leaving_;
};

} // namespace engine
