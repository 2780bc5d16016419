// One TrueType file: how wide its characters are, and their pictures at any size.
#pragma once

#include "core/Bytes.h"
#include "render/Image.h"

#include <cstdint>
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

    /// Another face over the same font file, for another thread: FreeType's objects must not be shared between
    /// threads. It reads this face's data where it can rather than mapping the file again, and keeps that data alive
    /// for as long as it lives. Null when the font cannot be opened again.
    std::unique_ptr<FontFace> twin() const;
    /// Stays unique for the whole run, unlike the face's address.
    uint64_t id() const { return id_; }

    /// In multiples of the font size.
    float advance(char32_t character);

    /// The image is empty for a blank.
    GlyphPicture render(char32_t character, int pixelSize, float outlinePixels, ColorRGBA outlineColor);

private:
    struct FreeType;

    /// Null when the face that `openFace` gives is not a scalable font.
    static std::unique_ptr<FontFace> openWith(std::unique_ptr<FontFace> font, auto openFace);

    std::shared_ptr<FreeType> freeType_;
    std::unordered_map<char32_t, float> advances_;
    uint64_t id_;
};

} // namespace engine
