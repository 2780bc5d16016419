// The TrueType fonts of the process, by alias.
#pragma once

#include "core/Color.h"
#include "core/Singleton.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Font;
class FontFace;
class GlyphAtlas;

struct FontStyle {
    std::string file;
    /// In points.
    int size = 14;
    /// The colour of text whose markup names none.
    ColorRGBA fill;
    /// In points; 0 for no outline.
    float outlineWidth = 0;
    ColorRGBA outlineColor{0, 0, 0, kOpaque};
};

inline constexpr std::string_view kDefaultFont = "default";

class FontCache {
public:
    static FontCache& instance() { return singleton<FontCache>(); }

    FontCache();
    ~FontCache();

    /// False, with an error line, when the file is missing or damaged. An alias that is taken keeps its font.
    /// The first font added is the game's font.
    bool add(const std::string& alias, const FontStyle& style);

    /// An alias that was never added gives the game's font: at size N for "fontN", else at its own size. Fonts live as
    /// long as the process. Null while there is no font at all.
    Font* find(std::string_view alias);

    /// The file of the game's font; empty while there is none.
    std::string defaultFontFile() const;

    /// The textures that all fonts share.
    GlyphAtlas& atlas() { return *atlas_; }

private:
    FontFace* loadFace(const std::string& file);

    std::unique_ptr<GlyphAtlas> atlas_;
    std::map<std::string, std::unique_ptr<FontFace>> faces_;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts_;
    Font* gameFont_ = nullptr;
};

} // namespace engine
