/*
 * Turns a plist sheet into sprite frames by name, or into a bare list of names. Both readers first
 * parse the file and find its top dictionary, and then walk the keys of its "frames" dictionary.
 * The frame reader also loads the picture in between, because rectangles are divided by the
 * texture's density and checked against its size. Failures travel up as null or nothing, so one
 * bad frame refuses the whole sheet. Elements point into the XML document, which each reader
 * therefore keeps alive until it returns.
 */
#include "render/SpriteSheet.h"

#include "core/Log.h"
#include "platform/FileUtils.h"
#include "render/ImageHeader.h"
#include "render/TextureCache.h"

#include <tinyxml2.h>

#include <array>
#include <charconv>

namespace engine {
namespace {

using tinyxml2::XMLElement;

// Null and textless elements both read as empty text, so lookups can be nested without checks.
std::string_view textOf(const XMLElement* element) {
    return element && element->GetText() ? element->GetText() : "";
}

/// The value of a key in a plist dictionary, or null.
const XMLElement* valueOf(const XMLElement* dictionary, std::string_view name) {
    // The first of several equal keys wins.
    const XMLElement* key = dictionary ? dictionary->FirstChildElement("key") : nullptr;
    while (key && textOf(key) != name)
        key = key->NextSiblingElement("key");
    // A plist value is the element right after its key, whatever its tag.
    return key ? key->NextSiblingElement() : nullptr;
}

/// Exactly N finite numbers between blanks, each divided by `density`.
template <size_t N>
std::optional<std::array<float, N>> numbersOf(const XMLElement* element, float density = 1) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::string_view text = textOf(element);
    std::array<float, N> numbers{};
    for (float& number : numbers) {
        // from_chars() does not skip leading blanks. With nothing but blanks left, the minimum
        // turns npos into the text's size, and the parse then fails.
        text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars() also accepts "inf" and "nan".
        if (error != std::errc() || !std::isfinite(number))
            return std::nullopt;
        text.remove_prefix(end - text.data());
        // With a density of 2, "10 20 30 40" gives 5, 10, 15 and 20.
        number /= density;
    }
    return text.find_first_not_of(kBlanks) == text.npos ? std::optional(numbers) : std::nullopt;
}

/// As numbersOf(), for a key that may be absent.
template <size_t N>
std::optional<std::array<float, N>> numbersOr(const XMLElement* element, float density, std::array<float, N> absent) {
    // The fallback is returned undivided, so it must be in points already. A value that is there
    // but malformed gives nothing, not the fallback.
    return element ? numbersOf<N>(element, density) : absent;
}

bool liesInside(const Rect& rect, const Texture& texture) {
    // Leaves room for rounding in the division by density. At density 2 this is 0.25 points, while
    // an edge one whole pixel too far is 0.5 points out and fails.
    const float halfPixel = 0.5F / texture.density();
    return rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
           rect.maxX() < texture.size().width + halfPixel && rect.maxY() < texture.size().height + halfPixel;
}

Ref<SpriteFrame> readFrame(const XMLElement* entry, Texture& texture) {
    const float density = texture.density();
    const auto numbers = numbersOf<4>(valueOf(entry, "rect"), density);
    if (!numbers)
        return nullptr;
    const auto [x, y, width, height] = *numbers;
    const Rect rect{x, y, width, height};
    const auto size = numbersOr<2>(valueOf(entry, "size"), density, {width, height});
    const auto offset = numbersOr<2>(valueOf(entry, "offset"), density, {0, 0});
    if (!size || !offset || !liesInside(rect, texture))
        return nullptr;
    Ref<SpriteFrame> frame =
        SpriteFrame::create(&texture, rect, {offset->front(), offset->back()}, {size->front(), size->back()});
    // Insets may be absent, but malformed ones refuse the frame.
    if (const XMLElement* element = valueOf(entry, "insets")) {
        const auto insets = numbersOf<4>(element, density);
        if (!insets)
            return nullptr;
        const auto [left, top, right, bottom] = *insets;
        frame->setInsets({left, top, right, bottom});
    }
    return frame;
}

Texture* loadTexture(const XMLElement* root, const std::string& path, std::string& imagePath, SheetDecoding decoding) {
    const std::string_view named = textOf(valueOf(root, "texture"));
    // Without a named picture, "ui/shop.plist" takes "ui/shop.png".
    imagePath = named.empty() ? path.substr(0, path.rfind('.')) + ".png" : siblingPath(path, named);
    if (const XMLElement* element = valueOf(root, "density")) {
        const auto density = numbersOf<1>(element);
        if (!density || !isValidDensity(density->front())) {
            logError("sheet {}: line {}: bad density", path, element->GetLineNum());
            return nullptr;
        }
        // Must come before any frame is read, since readFrame() divides by the texture's density.
        TextureCache::instance().setDensity(imagePath, density->front());
    }
    TextureCache& textures = TextureCache::instance();
    return decoding == SheetDecoding::InBackground ? textures.loadInBackground(imagePath) : textures.load(imagePath);
}

std::optional<SpriteSheet> readFrames(const XMLElement& frames, Texture& texture, const std::string& path) {
    SpriteSheet sheet;
    for (const XMLElement* key = frames.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        // A key with nothing after it passes null, which ends as a frame without a rectangle and
        // so as a bad one.
        Ref<SpriteFrame> frame = readFrame(key->NextSiblingElement(), texture);
        if (!frame) {
            logError("sheet {}: line {}: bad frame {}", path, key->GetLineNum(), textOf(key));
            return std::nullopt;
        }
        // Of frames with the same name, the last stays.
        sheet[std::string(textOf(key))] = std::move(frame);
    }
    return sheet;
}

/// The sheet's top dictionary, which holds its frames; null after a log line.
const XMLElement* readRoot(tinyxml2::XMLDocument& document, const std::string& path) {
    const std::optional<Bytes> file = FileUtils::instance().getFileData(path);
    if (!file) {
        logError("sheet {}: not found", path);
        return nullptr;
    }
    // Parse() copies the text, so the file's bytes may go when this function returns.
    if (document.Parse(asText(*file).data(), file->size()) != tinyxml2::XML_SUCCESS) {
        logError("sheet {}: line {}: {}", path, document.ErrorLineNum(), document.ErrorName());
        return nullptr;
    }
    // The handle carries null through the chain, so a missing "plist" or "dict" is reported below
    // as having no frames.
    const XMLElement* root =
        tinyxml2::XMLConstHandle(document).FirstChildElement("plist").FirstChildElement("dict").ToElement();
    // Callers rely on this check when they use the "frames" value without testing it.
    if (!valueOf(root, "frames")) {
        logError("sheet {}: no frames", path);
        return nullptr;
    }
    return root;
}

} // namespace

std::optional<SpriteSheet> readSpriteSheet(const std::string& path, std::string* imagePath, SheetDecoding decoding) {
    tinyxml2::XMLDocument document;
    const XMLElement* root = readRoot(document, path);
    if (!root)
        return std::nullopt;
    std::string picturePath;
    Texture* texture = loadTexture(root, path, picturePath, decoding);
    // Set even when the picture fails to load, but left alone when the sheet itself cannot be
    // read.
    if (imagePath)
        *imagePath = picturePath;
    return texture ? readFrames(*valueOf(root, "frames"), *texture, path) : std::nullopt;
}

std::optional<std::vector<std::string>> readSpriteSheetNames(const std::string& path) {
    tinyxml2::XMLDocument document;
    const XMLElement* root = readRoot(document, path);
    if (!root)
        return std::nullopt;
    // Names keep the file's order and any duplicates. The frames' values are not checked, so a
    // sheet that readSpriteSheet() refuses can still give its names.
    std::vector<std::string> names;
    for (const XMLElement* key = valueOf(root, "frames")->FirstChildElement("key"); key;
         key = key->NextSiblingElement("key"))
        names.emplace_back(textOf(key));
    return names;
}

} // namespace engine
