// Sprite frames by name, filled from .plist sheets (docs/formats/sheets-and-maps.md) or one at a time.
#pragma once

#include "core/Singleton.h"
#include "render/SpriteFrame.h"
#include "render/TexturePages.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Where a sheet's frames are drawn from.
enum class SheetPlacement {
    /// The shared pages, so that the sheet's sprites share draw calls with texts, figures and other sheets.
    SharedPages,
    /// The sheet's own texture: for sheets that only windows show and that come late, when joining the pages would
    /// make a page that is already on the card grow, which copies all of it there.
    OwnTexture,
};

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance() { return singleton<SpriteFrameCache>(); }

    /// Adds a sheet's frames, unless it is loaded already. A missing or damaged sheet gives false and a log line. The
    /// sheet's picture is copied into the shared pages, which read it again from its file after a lost context, and
    /// its frames lie there, so that sprites of different sheets, texts and figures can share a draw call. A sheet
    /// that was removed while sprites still show it comes back as it was, without reading its file again.
    bool addSheet(const std::string& plistPath, SheetPlacement placement = SheetPlacement::SharedPages);
    /// Drops a sheet's frames. Sprites that show one keep it alive, and its area of the pages stays until none does.
    void removeSheet(const std::string& plistPath);
    bool hasSheet(const std::string& plistPath) const { return sheets_.contains(plistPath); }
    /// The texture that a loaded sheet's frames lie in; null for a sheet that is not loaded or has no frames.
    Texture* textureOf(const std::string& plistPath) const;

    /// Null, in silence, when there is no such frame.
    SpriteFrame* find(const std::string& name) const;
    /// As find(), for a frame that ought to be there: a miss also writes a log line with the name.
    SpriteFrame* require(const std::string& name) const;
    /// Where a loaded sheet's frame lies in the sheet's own picture file, in the file's points, for markup that draws
    /// from that file; nothing for a frame of no loaded sheet.
    std::optional<Rect> rectInFile(const std::string& name) const;
    /// For markup that draws part of a picture file: a frame in the shared pages that shows `rectInFile` (in the
    /// file's points, y from the top; the whole file when there is none) of a loaded sheet read from that file, cut to
    /// the file's bounds, so that it shares a draw call with the texts around it rather than sending the file to the
    /// card as a texture of its own. Null when no sheet in the pages was read from the file. The same part gives the
    /// same frame.
    Ref<SpriteFrame> frameInFile(const std::string& imagePath, const std::optional<Rect>& rectInFile);

    void add(const std::string& name, SpriteFrame* frame);
    void clear();
    /// Gives back the areas of the pages that removed sheets hold and that no sprite shows any more.
    void purgeUnused();

private:
    using Frames = std::unordered_map<std::string, Ref<SpriteFrame>>;

    struct Sheet {
        std::string path;
        /// The file of the sheet's picture, by which its texture is cached.
        std::string imagePath;
        Frames frames;
        /// Where the sheet's picture lies in the shared pages; no page when it keeps a texture of its own.
        TexturePages::Place place;
        /// Of the sheet's picture file.
        float density = 1;
        /// Of the sheet's picture file, in its points.
        Size fileSize;
        /// Frames cut from the picture by frameInFile(), which hold its area of the pages as the sheet's own do.
        std::vector<Ref<SpriteFrame>> cuts;
    };

    SpriteFrame* findInSheets(const std::string& name) const;
    /// Takes a removed sheet's own texture out of the texture cache where only the sheet's frames hold it.
    static void forgetOwnTexture(const Sheet& sheet);
    static Sheet moveIntoPages(std::string plistPath, Frames frames, const std::string& imagePath,
                               SheetPlacement placement);

    Frames frames_;
    std::unordered_map<std::string, Sheet> sheets_;
    /// Removed sheets that sprites still show.
    std::vector<Sheet> leaving_;
};

} // namespace engine
