#include "render/ImageRows.h"

#include "core/Log.h"
#include "platform/FileUtils.h"
#include "render/Image.h"
#include "render/ImageHeader.h"
#include "render/JpegSurface.h"

#include <SDL_error.h>
#include <spng.h>

#include <algorithm>

namespace engine {
namespace {

/// A chunk that the decoder keeps (text, profiles) may be this large, and all of them together this large.
constexpr size_t kMaxKeptChunk = size_t{1} << 20;
constexpr size_t kMaxKeptChunks = size_t{4} << 20;

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

bool isValidSize(int width, int height) {
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide;
}

/// As an Image premultiplies what it decodes. SDL offers this for one format only; it treats the colours alike, so all
/// that matters is that alpha comes last.
void premultiply(std::span<ColorRGBA> row) {
    const int pitch = static_cast<int>(row.size_bytes());
    SDL_PremultiplyAlpha(static_cast<int>(row.size()), 1, SDL_PIXELFORMAT_BGRA32, row.data(), pitch,
                         SDL_PIXELFORMAT_BGRA32, row.data(), pitch);
}

/// Inflates a PNG's rows one by one, with a decoder that fails on any short, damaged or oversized input instead of
/// reading on.
class PngRows final : public ImageRows {
public:
    PngRows(Bytes file, PngContext png, int width, int height, std::string_view name)
        : ImageRows(width, height, name), file_(std::move(file)), png_(std::move(png)) {}

    /// Takes the file where it can be read row by row from the start, or else leaves it and gives null with the reason;
    /// `interlaced` tells apart a file whose rows come in several passes.
    static std::unique_ptr<ImageRows> open(Bytes& file, std::string_view name, bool& interlaced, const char*& reason) {
        PngContext png(spng_ctx_new(0), spng_ctx_free);
        if (!png) {
            reason = "out of memory";
            return nullptr;
        }
        int status = spng_set_image_limits(png.get(), Image::kMaxSide, Image::kMaxSide);
        if (status == 0)
            status = spng_set_chunk_limits(png.get(), kMaxKeptChunk, kMaxKeptChunks);
        // The decoder reads the file where it lies, which a vector's move leaves in place.
        if (status == 0)
            status = spng_set_png_buffer(png.get(), file.data(), file.size());
        spng_ihdr header{};
        if (status == 0)
            status = spng_get_ihdr(png.get(), &header);
        interlaced = status == 0 && header.interlace_method != SPNG_INTERLACE_NONE;
        if (status == 0 && !interlaced)
            status =
                spng_decode_image(png.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
        if (status != 0 || interlaced) {
            reason = spng_strerror(status);
            return nullptr;
        }
        return std::make_unique<PngRows>(std::move(file), std::move(png), static_cast<int>(header.width),
                                         static_cast<int>(header.height), name);
    }

private:
    bool read(std::span<ColorRGBA> row, const char*& reason) override {
        // The last row ends the image, which the decoder says with its own code.
        const int status = spng_decode_row(png_.get(), row.data(), row.size_bytes());
        if (status != 0 && status != SPNG_EOI) {
            reason = spng_strerror(status);
            return false;
        }
        premultiply(row);
        return true;
    }

    Bytes file_;
    PngContext png_;
};

/// A JPEG as the image library decodes it, made RGBA a row at a time.
class JpegRows final : public ImageRows {
public:
    JpegRows(Surface surface, std::string_view name)
        : ImageRows(surface->w, surface->h, name), surface_(std::move(surface)) {}

private:
    bool read(std::span<ColorRGBA> row, const char*& reason) override {
        const auto* line = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y_++) * surface_->pitch;
        if (SDL_ConvertPixels(width(), 1, surface_->format->format, line, surface_->pitch, SDL_PIXELFORMAT_RGBA32,
                              row.data(), static_cast<int>(row.size_bytes())) != 0) {
            reason = SDL_GetError();
            return false;
        }
        premultiply(row);
        return true;
    }

    Surface surface_;
    int y_ = 0;
};

/// A picture that had to be decoded whole.
class DecodedRows final : public ImageRows {
public:
    DecodedRows(Image image, std::string_view name)
        : ImageRows(image.width(), image.height(), name), image_(std::move(image)) {}

private:
    bool read(std::span<ColorRGBA> row, const char*&) override {
        const auto pixels = image_.pixels().subspan(static_cast<size_t>(y_++) * width(), width());
        std::ranges::copy(pixels, row.begin());
        return true;
    }

    Image image_;
    int y_ = 0;
};

} // namespace

std::unique_ptr<ImageRows> ImageRows::open(Bytes file, std::string_view name) {
    const std::optional<ImageHeader> header = readImageHeader(file);
    if (!header || !isValidSize(header->width, header->height)) {
        logError("image {}: not a PNG or JPEG of at most {} pixels a side", name, Image::kMaxSide);
        return nullptr;
    }
    const char* reason = "its pixels do not match its size";
    std::unique_ptr<ImageRows> rows;
    if (header->format == ImageFormat::Png) {
        bool interlaced = false;
        rows = PngRows::open(file, name, interlaced, reason);
        if (interlaced) {
            std::optional<Image> image = Image::decode(file, name);
            return image ? std::make_unique<DecodedRows>(std::move(*image), name) : nullptr;
        }
    } else if (Surface surface = decodeJpegSurface(file); surface && isValidSize(surface->w, surface->h)) {
        rows = std::make_unique<JpegRows>(std::move(surface), name);
    } else if (!surface) {
        reason = SDL_GetError();
    }
    if (!rows)
        logError("image {}: damaged ({})", name, reason);
    return rows;
}

std::unique_ptr<ImageRows> ImageRows::load(const std::string& path) {
    std::optional<Bytes> file = FileUtils::instance().getFileData(path);
    if (!file) {
        logError("image {}: not found", path);
        return nullptr;
    }
    return open(std::move(*file), path);
}

bool ImageRows::next(std::span<ColorRGBA> row) {
    if (rowsRead_ >= height_ || !ensure(row.size() == static_cast<size_t>(width_)))
        return false;
    const char* reason = "its pixels do not match its size";
    if (!read(row, reason)) {
        logError("image {}: damaged ({})", name_, reason);
        rowsRead_ = height_;
        return false;
    }
    ++rowsRead_;
    return true;
}

} // namespace engine
