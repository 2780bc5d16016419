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
    /// A font file of the machine, read as its glyphs are needed rather than held whole. It is replaced only by
    /// renaming another over it, which leaves this one readable. Null when it is missing or not a scalable font.
    static std::unique_ptr<FontFace> openFile(const std::string& path);

    FontFace();
    ~FontFace();

    /// In multiples of the font size.
    float advance(char32_t character);

    /// The image is empty for a blank.
    GlyphPicture render(char32_t character, int pixelSize, float outlinePixels, ColorRGBA outlineColor);

private:
    struct FreeType;

    /// Null when the face that `openFace` gives is not a scalable font.
    static std::unique_ptr<FontFace> openWith(std::unique_ptr<FontFace> font, auto openFace);

    std::unique_ptr<FreeType> freeType_;
    std::unordered_map<char32_t, float> advances_;
};

} // namespace engine
