// One TrueType file: how wide its characters are, and their pictures at any size.
#pragma once

#include "core/Bytes.h"
#include "render/Image.h"

#include <memory>
#include <unordered_map>

namespace engine {

/// White with an outline around it, so that a vertex colour can tint the fill.
struct GlyphPicture {
    Image image;
    /// Pixels from the pen on the baseline to the image's top left corner, y up.
    int left = 0;
    int top = 0;
};

class FontFace {
public:
    /// Null when the data is not a scalable font.
    static std::unique_ptr<FontFace> open(Bytes data);

    FontFace();
    ~FontFace();

    /// In multiples of the font size.
    float advance(char32_t character);

    /// The image is empty for a blank.
    GlyphPicture render(char32_t character, int pixelSize, float outlinePixels, ColorRGBA outlineColor);

private:
    struct FreeType;

    std::unique_ptr<FreeType> freeType_;
    std::unordered_map<char32_t, float> advances_;
};

} // namespace engine
