/*
 * Shows plain text by wrapping it in markup that carries the colour, opacity, size and alignment.
 * Changes of text, font size or alignment rebuild the markup at once, while colour and opacity
 * only mark it as stale for draw() to rebuild. Font sizes and dimensions are cut to whole points
 * before they are compared or stored.
 */
#include "ui/text/MarkupLabel.h"

#include "foundation/text/TextUtil.h"
#include "text/FontCache.h"

namespace {

const char* alignmentName(TextAlign alignment) {
    return alignment == TextAlign::Left ? "left" : alignment == TextAlign::Right ? "right" : "center";
}

Size inWholePoints(Size size) {
    return {std::trunc(size.width), std::trunc(size.height)};
}

} // namespace

Ref<MarkupLabel> MarkupLabel::create() {
    return make<MarkupLabel>();
}

Ref<MarkupLabel> MarkupLabel::create(const std::string& text, float size, Color color) {
    return createWithFontDefinition(text, {.fontSize = static_cast<int>(size), .dimensions = {}, .fillColor = color});
}

Ref<MarkupLabel> MarkupLabel::create(const std::string& text, std::string_view fontName, float size, Size dimensions,
                                     TextAlign alignment, VerticalAlign) {
    auto label = create();
    label->initWithString(text.c_str(), fontName, size, dimensions, alignment);
    return label;
}

Ref<MarkupLabel> MarkupLabel::createWithFontDefinition(const std::string& text, const FontDefinition& definition) {
    auto label = create();
    label->initWithStringAndTextDefinition(text.c_str(), definition);
    return label;
}

MarkupLabel::MarkupLabel() {
    setAnchor(engine::kAnchorCenter);
}

// The font name and the vertical alignment are ignored, and the text starts white.
bool MarkupLabel::initWithString(const char* text, std::string_view, float size, Size dimensions, TextAlign alignment,
                                 VerticalAlign) {
    return initWithStringAndTextDefinition(text, {static_cast<int>(size), alignment, dimensions, engine::kWhite});
}

bool MarkupLabel::initWithStringAndTextDefinition(const char* text, const FontDefinition& definition) {
    // Null leaves the label as it was.
    if (!text)
        return false;
    setTextDefinition(definition);
    // Not through setString(), which would skip the rebuild for an equal text although the style
    // may have changed.
    text_ = text;
    opacity_ = engine::kOpaque;
    rebuild();
    return true;
}

// Does not rebuild the markup: called alone, a new font size, alignment or colour enters it only
// with the next rebuild.
void MarkupLabel::setTextDefinition(const FontDefinition& definition) {
    setPreferredSize(inWholePoints(definition.dimensions));
    fontSize_ = definition.fontSize;
    alignment_ = definition.alignment;
    color_ = definition.fillColor;
}

void MarkupLabel::setString(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    rebuild();
}

void MarkupLabel::setFontSize(float size) {
    // From 24, a size of 24.9 changes nothing.
    if (static_cast<int>(size) == fontSize_)
        return;
    fontSize_ = static_cast<int>(size);
    rebuild();
}

void MarkupLabel::setDimensions(Size size) {
    if (inWholePoints(size) != preferredSize())
        setPreferredSize(inWholePoints(size));
}

void MarkupLabel::setHorizontalAlignment(TextAlign alignment) {
    if (std::exchange(alignment_, alignment) != alignment)
        rebuild();
}

void MarkupLabel::setColor(Color color) {
    // The markup is built once at the next draw, however often the colour changes before. The "or"
    // keeps a change of opacity that is still waiting.
    needsRebuild_ |= std::exchange(color_, color) != color;
}

void MarkupLabel::setOpacity(uint8_t opacity) {
    needsRebuild_ |= std::exchange(opacity_, opacity) != opacity;
}

std::string MarkupLabel::getFontName() const {
    return engine::FontCache::instance().defaultFontFile();
}

void MarkupLabel::draw() {
    if (needsRebuild_)
        rebuild();
    RichLabel::draw();
}

void MarkupLabel::rebuild() {
    // A rebuild for any reason takes in waiting colour and opacity.
    needsRebuild_ = false;
    setMarkup(getHtmlString(text_, color_, opacity_, fontSize_, alignment_));
}

std::string MarkupLabel::getHtmlString(std::string_view text, Color color, uint8_t opacity, int size,
                                       TextAlign alignment) {
    if (text.empty())
        return {};
    // Size 24 in opaque orange (255, 128, 0) gives the face font24 and the colour #ff8000ff.
    return fmt::format("<p style=\"text-align:{};margin:3px; padding:3px\">\n"
                       "<font face=\"font{}\" color=\"#{:02x}{:02x}{:02x}{:02x}\">{}</font></p>",
                       alignmentName(alignment), size, color.r, color.g, color.b, opacity, convertLessSign(text));
}

std::string MarkupLabel::convertLessSign(std::string_view text) {
    // Less-than signs go first; the other way round, those of the inserted line breaks would be
    // escaped too.
    return replaceAll(replaceAll(text, "<", "&lt;"), "\n", "<br/>");
}
