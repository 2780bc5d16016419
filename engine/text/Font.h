// A face at one size and in one style. Its measures are in points and do not depend on the screen.
#pragma once

#include "text/FontCache.h"
#include "text/FontFace.h"

#include <cmath>

namespace engine {

class Font {
public:
    static constexpr int kLargestSize = 200;

    Font(FontFace& face, FontStyle style) : face_(face), style_(std::move(style)) {}

    const FontStyle& style() const { return style_; }
    FontFace& face() const { return face_; }
    float size() const { return static_cast<float>(style_.size); }

    float advance(char32_t character) const { return face_.advance(character) * size(); }
    float lineHeight() const { return std::round(size() * kLineHeight); }
    /// How far above the baseline the middle of a line is.
    float middle() const { return size() * kMiddle; }

    GlyphPicture render(char32_t character, int pixelSize) const { return render(character, pixelSize, face_); }
    /// With a twin of the font's face, on a thread other than the one that draws.
    GlyphPicture render(char32_t character, int pixelSize, FontFace& face) const {
        const float pixelsPerPoint = static_cast<float>(pixelSize) / size();
        return face.render(character, pixelSize, style_.outlineWidth * pixelsPerPoint, style_.outlineColor);
    }

private:
    // In multiples of the size. They centre Chinese characters and digits, which a font's own metrics do not.
    static constexpr float kLineHeight = 1.2F;
    static constexpr float kMiddle = 0.36F;

    FontFace& face_;
    FontStyle style_;
};

} // namespace engine
