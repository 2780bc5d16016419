// Markup that has been laid out: every character and picture in its place.
#pragma once

#include "render/SpriteFrame.h"
#include "text/RichLabel.h"

namespace engine {

class Font;

struct TextItem {
    static constexpr int kNoLink = -1;

    /// A character has a font, a picture a frame and an inline layout a node.
    char32_t character = 0;
    const Font* font = nullptr;
    Ref<SpriteFrame> frame;
    Ref<Node> node;

    /// While the text is being laid out, y runs down from the top; in a finished layout it runs up.
    Rect box;
    /// How far the middle of the box lies above the baseline.
    float middle = 0;
    ColorRGBA color;
    /// An index into the layout's links.
    int link = kNoLink;
};

struct TextBackground {
    Rect area;
    ColorRGBA color;
};

struct TextLayout {
    std::vector<TextItem> items;
    std::vector<TextBackground> backgrounds;
    std::vector<TextLink> links;
    std::string plainText;
    Size size;
};

struct TypesetOptions {
    /// 0 is unbounded.
    float width = 0;
    float lineSpacing = 0;
    TextAlign alignment = TextAlign::Left;
    std::string_view font;
};

/// While the process has no font, characters take no room and only reach the plain text.
TextLayout typeset(std::string_view markup, const TypesetOptions& options);

} // namespace engine
