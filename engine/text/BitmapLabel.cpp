/*
 * Turns text into one textured quad for each character that the font has, laid out anew when the
 * text or the font changes. Drawing only recolours the quads and hands them to the renderer.
 */
#include "text/BitmapLabel.h"

#include "render/Renderer.h"
#include "render/TextureCache.h"
#include "text/BitmapFont.h"
#include "text/TextScan.h"

#include <algorithm>

namespace engine {

Ref<BitmapLabel> BitmapLabel::create(const std::string& text, const std::string& fontPath) {
    Ref<BitmapLabel> label = make<BitmapLabel>();
    label->text_ = text;
    return label->setFont(fontPath) ? label : nullptr;
}

BitmapLabel::BitmapLabel() {
    setAnchor(kAnchorCenter);
}

BitmapLabel::~BitmapLabel() = default;

bool BitmapLabel::setFont(const std::string& fontPath) {
    const BitmapFont* font = BitmapFont::load(fontPath);
    Texture* texture = font ? TextureCache::instance().load(font->imagePath) : nullptr;
    if (!texture)
        return false;
    // Both are replaced only once both have loaded, so a failed change leaves the label as it was.
    font_ = font;
    texture_ = texture;
    layOut();
    return true;
}

void BitmapLabel::setString(const std::string& text) {
    if (std::exchange(text_, text) != text)
        layOut();
}

void BitmapLabel::setFontSize(float size) {
    // Size 48 with a line height of 32 gives a scale of 1.5; the quads stay as they are.
    if (font_)
        setScale(size / font_->lineHeight);
}

void BitmapLabel::layOut() {
    if (!font_)
        return;
    quads_.clear();
    // Two lines of height 32 make 64, and empty text has no height.
    Size size{0, text_.empty() ? 0 : font_->lineHeight * static_cast<float>(1 + std::ranges::count(text_, '\n'))};
    // y points up here, so the pen starts at the top and each line break lowers it.
    Vec2 pen(0, size.height);
    char32_t previous = 0;
    for (const char32_t code : decodeUtf8(text_)) {
        if (code == U'\n')
            pen = {0, pen.y - font_->lineHeight};
        if (const auto kerning = font_->kernings.find({previous, code}); kerning != font_->kernings.end())
            pen.x += kerning->second;
        previous = code;
        const auto found = font_->characters.find(code);
        if (found == font_->characters.end())
            continue;
        const auto& [rect, offset, advance] = found->second;
        // The font measures down from the pen: with the pen at 64, an offset of 4 and a height of
        // 20, the lower edge is at 40.
        const Vec2 corner(pen.x + offset.x, pen.y - offset.y - rect.height);
        quads_.push_back(Quad::of(Rect::at(corner, rect.size()), texture_->uvOf(rect)));
        pen.x += advance;
        size.width = std::max(size.width, pen.x);
    }
    setContentSize(size);
}

void BitmapLabel::draw() {
    for (Quad& quad : quads_)
        quad.setColor(withAlpha(color(), opacity()));
    if (!quads_.empty())
        Renderer::instance().drawQuads(quads_, {texture_, shader()});
}

} // namespace engine
