/*
 * Maps aliases to fonts and font files to faces, so that fonts of many sizes share one face per
 * file. add() registers fonts and makes the first the game's font, from which find() derives sized
 * ones on demand. Both maps own separately allocated objects, so the pointers they give out stay
 * valid as they grow.
 */
#include "text/FontCache.h"

#include "core/Log.h"
#include "platform/FileUtils.h"
#include "text/Font.h"
#include "text/GlyphAtlas.h"
#include "text/TextScan.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::string_view kSizedAliasPrefix = "font";

// "font24" gives 24, while "title", "font0" and "font201" give nothing.
std::optional<int> sizeInAlias(std::string_view alias) {
    if (!alias.starts_with(kSizedAliasPrefix))
        return std::nullopt;
    const std::optional<int> size = parseInteger(alias.substr(kSizedAliasPrefix.size()));
    return size && *size > 0 && *size <= Font::kLargestSize ? size : std::nullopt;
}

} // namespace

FontCache::FontCache() : atlas_(std::make_unique<GlyphAtlas>(&TexturePages::shared())) {}

FontCache::~FontCache() = default;

bool FontCache::add(const std::string& alias, const FontStyle& style) {
    // Font::render() divides by the size, so 0 must not get through.
    if (!ensure(style.size > 0 && style.size <= Font::kLargestSize))
        return false;
    FontFace* face = loadFace(style.file);
    if (!face)
        return false;
    // try_emplace leaves a taken alias alone, even one that find() derived earlier.
    Font* font = fonts_.try_emplace(alias, std::make_unique<Font>(*face, style)).first->second.get();
    if (!gameFont_)
        gameFont_ = font;
    return true;
}

Font* FontCache::find(std::string_view alias) {
    if (const auto found = fonts_.find(alias); found != fonts_.end())
        return found->second.get();
    const std::optional<int> size = sizeInAlias(alias);
    if (!gameFont_ || !size)
        return gameFont_;
    // File, colours and outline stay those of the game's font. Storing the result under its alias
    // lets the next lookup find it directly.
    FontStyle style = gameFont_->style();
    style.size = *size;
    return fonts_.emplace(alias, std::make_unique<Font>(gameFont_->face(), style)).first->second.get();
}

std::string FontCache::defaultFontFile() const {
    return gameFont_ ? gameFont_->style().file : std::string();
}

FontFace* FontCache::loadFace(const std::string& file) {
    if (const auto found = faces_.find(file); found != faces_.end())
        return found->second.get();
    FileUtils& files = FileUtils::instance();
    // A file of the machine is read as glyphs are needed: the game's font is some megabytes.
    const std::string path = files.machinePath(file);
    std::unique_ptr<FontFace> face;
    bool found = false;
    if (!path.empty()) {
        found = fileSize(path).has_value();
        face = found ? FontFace::openFile(path) : nullptr;
    } else if (std::optional<Bytes> data = files.getFileData(file)) {
        found = true;
        face = FontFace::open(std::move(*data));
    }
    // A failure is not kept, so a later call tries the file again.
    if (!face) {
        logError("font {} is {}", file, found ? "damaged" : "missing");
        return nullptr;
    }
    return faces_.emplace(file, std::move(face)).first->second.get();
}

} // namespace engine
