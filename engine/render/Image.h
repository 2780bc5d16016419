// A picture in memory. Images touch neither GL nor shared state, so any thread may decode and own one.
#pragma once

#include "core/Bytes.h"
#include "core/Color.h"
#include "core/RawBytes.h"

#include <optional>
#include <span>
#include <string>

namespace engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Pixels are RGBA, top row first, with the colour premultiplied by the alpha.
class Image {
public:
    /// The longest side that is accepted, in pixels.
    static constexpr int kMaxSide = 8192;

    Image() = default;
    /// An image of one (not premultiplied) colour.
    Image(int width, int height, ColorRGBA fill = {0, 0, 0, 0});

    /// Decodes a PNG or JPEG. Bad data gives nothing and a log line that quotes `name`.
    static std::optional<Image> decode(ByteView encoded, std::string_view name);
    static std::optional<Image> load(const std::string& path);
    /// From four bytes a pixel that are not premultiplied; nothing when their number does not fit the size.
    static std::optional<Image> fromRgba(int width, int height, ByteView rgba);
    /// The same, premultiplying the bytes where they are.
    static std::optional<Image> fromRgba(int width, int height, RawBytes rgba);
    /// From four bytes a pixel that are premultiplied already, taken as they are.
    static std::optional<Image> fromPremultiplied(int width, int height, RawBytes rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    /// Pixels to one point: 1 unless the file says otherwise.
    float density() const { return density_; }

    ColorRGBA pixel(int x, int y) const { return pixels()[static_cast<size_t>(y) * width_ + x]; }
    std::span<const ColorRGBA> pixels() const;
    std::span<ColorRGBA> row(int y);

    /// Copies a rectangle of `source`, which may be this image, to (x, y). It must lie inside both.
    void copy(int x, int y, const Image& source, const PixelRect& from);

    void flipVertically();

    /// The file that the pixels were decoded from, while they are unchanged; empty for pixels made otherwise.
    const Bytes& file() const { return encoded_; }

    /// Writes a PNG to a path of the file system.
    bool savePng(const std::string& path) const;

private:
    friend class Texture;

    /// Of a size but without pixels, for a texture that keeps none.
    static Image withoutPixels(int width, int height);
    /// The pixels alone, with the density that the file gives; nothing after a log line that quotes `name`.
    static std::optional<Image> decodePixels(ByteView encoded, std::string_view name);

    bool contains(const PixelRect& rect) const;
    size_t offsetOf(int x, int y) const { return (static_cast<size_t>(y) * width_ + x) * sizeof(ColorRGBA); }

    int width_ = 0;
    int height_ = 0;
    float density_ = 1;
    RawBytes pixels_;
    /// The file that the pixels came from, while they are unchanged: a texture keeps this in place of them.
    Bytes encoded_;
};

/// Whole rows of pixels laid out as an image's, in memory that something else owns and keeps while they are read.
struct PixelRows {
    int width = 0;
    int height = 0;
    const ColorRGBA* pixels = nullptr;

    PixelRows() = default;
    PixelRows(int width, int height, const ColorRGBA* pixels) : width(width), height(height), pixels(pixels) {}
    /// All of an image's rows. Implicit, so that an image goes wherever rows do.
    PixelRows(const Image& image) : width(image.width()), height(image.height()), pixels(image.pixels().data()) {}
};

constexpr ColorRGBA premultiplied(ColorRGBA color) {
    const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>((channel * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

/// Multiplies the colour of whole straight RGBA pixels by their alpha where they are, rounding down, as decoded
/// pictures are.
void premultiplyRgba(std::span<uint8_t> rgba);

} // namespace engine
