#include "text/InlineItems.h"

#include "core/Log.h"
#include "layout/LayoutReader.h"
#include "layout/Timelines.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"

#include <array>

namespace engine {

namespace {

/// `texture-rect` lists the largest y, the largest x, the smallest y and the smallest x.
std::optional<Rect> parseTextureRect(std::string_view text) {
    std::array<float, 4> edges{};
    for (float& edge : edges) {
        text = trimmed(text);
        const std::optional<float> number = takeNumber(text);
        if (!number)
            return std::nullopt;
        edge = *number;
    }
    const auto [maxY, maxX, minY, minX] = edges;
    return Rect::between({minX, minY}, {maxX, maxY});
}

std::optional<TextItem> makePicture(const MarkupToken& tag, const std::string& source) {
    const std::optional<Rect> asked = parseTextureRect(tag.attribute("texture-rect"));
    // Part of a sheet's picture comes from where the sheet lies in the shared pages, in the texts' draw call.
    if (const Ref<SpriteFrame> inPages = SpriteFrameCache::instance().frameInFile(source, asked))
        return TextItem{.frame = inPages, .box = Rect::at({}, inPages->pictureSize())};
    Texture* texture = TextureCache::instance().load(source);
    if (!texture)
        return std::nullopt;
    const Rect whole = Rect::at({}, texture->size());
    const Rect part = asked.value_or(whole).intersection(whole);
    return TextItem{.frame = SpriteFrame::create(texture, part), .box = Rect::at({}, part.size())};
}

std::optional<TextItem> makeLayout(const MarkupToken& tag, const std::string& source) {
    // A layout may hold markup, which could name that same layout again.
    static bool reading = false;
    if (std::exchange(reading, true)) {
        logError("inline layout {} is inside another", source);
        return std::nullopt;
    }
    const Ref<Node> root = readLayout(source).root;
    reading = false;
    if (!root)
        return std::nullopt;
    if (tag.attribute("play") == "auto" && !tag.attribute("anim").empty())
        Timelines::of(root)->play(std::string(tag.attribute("anim")));
    return TextItem{.node = root, .box = Rect::at({}, root->boundingBox().size())};
}

} // namespace

std::optional<TextItem> makeInlineItem(const MarkupToken& tag) {
    const std::string source(tag.attribute("src"));
    return tag.element == MarkupElement::Image ? makePicture(tag, source) : makeLayout(tag, source);
}

} // namespace engine
