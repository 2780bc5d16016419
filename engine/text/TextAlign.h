// Where lines of text sit in the width that they have.
#pragma once

namespace engine {

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

/// The share of the spare width that goes to the left of a line.
constexpr float leadingShare(TextAlign align) {
    return align == TextAlign::Left ? 0.0F : align == TextAlign::Right ? 1.0F : 0.5F;
}

} // namespace engine
