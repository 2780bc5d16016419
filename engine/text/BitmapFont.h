// The description of a bitmap font: the text form of the BMFont format, with one page.
#pragma once

#include "core/Geometry.h"

#include <map>
#include <string>

namespace engine {

/// Measures are in points, y from the top.
struct BitmapFont {
    struct Character {
        /// In the image.
        Rect rect;
        /// From the pen at the top of the line.
        Vec2 offset;
        float advance = 0;
    };

    /// Read on first use and then kept. Null, with an error line, when the file is missing or damaged.
    static const BitmapFont* load(const std::string& path);

    std::string imagePath;
    float lineHeight = 0;
    std::map<char32_t, Character> characters;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

} // namespace engine
