/*
 * Parses a font description line by line into a BitmapFont and keeps each one that loads under its
 * path. The map never drops or moves an entry, so the returned pointers stay valid as more fonts
 * are added.
 */
#include "text/BitmapFont.h"

#include "core/Log.h"
#include "core/Singleton.h"
#include "platform/FileUtils.h"
#include "text/TextScan.h"

namespace engine {

namespace {

using LoadedFonts = std::map<std::string, BitmapFont>;

void readLine(std::string_view line, const std::string& path, BitmapFont& font) {
    // A missing or unreadable number counts as 0, which load() rejects only for the line height.
    const auto number = [&](std::string_view name) { return parseNumber(attributeIn(line, name)).value_or(0); };
    const auto code = [&](std::string_view name) {
        return static_cast<char32_t>(parseInteger(attributeIn(line, name)).value_or(0));
    };
    // The space in each prefix matters: "char " does not match the "chars " line, which gives a
    // count.
    if (line.starts_with("common "))
        font.lineHeight = number("lineHeight");
    else if (line.starts_with("page ") && font.imagePath.empty())
        font.imagePath = siblingPath(path, attributeIn(line, "file"));
    else if (line.starts_with("kerning "))
        font.kernings[{code("first"), code("second")}] = number("amount");
    else if (line.starts_with("char "))
        font.characters[code("id")] = {{number("x"), number("y"), number("width"), number("height")},
                                       {number("xoffset"), number("yoffset")},
                                       number("xadvance")};
}

} // namespace

const BitmapFont* BitmapFont::load(const std::string& path) {
    LoadedFonts& fonts = singleton<LoadedFonts>();
    if (const auto found = fonts.find(path); found != fonts.end())
        return &found->second;

    const std::optional<Bytes> data = FileUtils::instance().getFileData(path);
    BitmapFont font;
    // A missing file yields nothing to parse and so fails the check below, where `data` tells
    // missing from damaged.
    for (const std::string_view line : splitAt(data ? asText(*data) : "", "\n"))
        readLine(line, path, font);
    // Nothing is kept on failure, so the next call reads the file again.
    if (font.lineHeight <= 0 || font.imagePath.empty() || font.characters.empty()) {
        logError("bitmap font {} is {}", path, data ? "damaged" : "missing");
        return nullptr;
    }
    return &fonts.emplace(path, std::move(font)).first->second;
}

} // namespace engine
