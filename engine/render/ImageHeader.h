// What an image file says about itself, read before any memory is spent on its pixels.
#pragma once

#include "core/Bytes.h"

#include <optional>

namespace engine {

enum class ImageFormat { Png, Jpeg };

struct ImageHeader {
    ImageFormat format = ImageFormat::Png;
    int width = 0;
    int height = 0;
    float density = 1;
};

/// Nothing for data that is neither PNG nor JPEG, or that ends before it gives a size.
std::optional<ImageHeader> readImageHeader(ByteView file);

/// Whether a number of pixels to one point is within reason.
constexpr bool isValidDensity(float density) {
    return density >= 1.0F / 16 && density <= 16;
}

} // namespace engine
