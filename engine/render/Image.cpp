#include "render/Image.h"

#include "core/Log.h"
#include "platform/FileUtils.h"
#include "render/ImageHeader.h"
#include "render/JpegSurface.h"
#include "render/PngStrips.h"

#include <SDL_image.h>
#include <spng.h>

#include <algorithm>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr int kBytesPerPixel = sizeof(ColorRGBA);
constexpr int kBitsPerPixel = 8 * kBytesPerPixel;

bool isValidSize(int width, int height) {
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide;
}

bool fits(int width, int height, const RawBytes& rgba) {
    return isValidSize(width, height) && rgba.size() == static_cast<size_t>(width) * height * kBytesPerPixel;
}

/// Decodes a JPEG into a surface of RGBA bytes, or gives null with SDL's reason.
Surface decodeJpeg(ByteView encoded) {
    Surface surface = decodeJpegSurface(encoded);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return surface;
}

/// The pixels of a PNG as straight RGBA bytes, row after row from the top.
struct DecodedPng {
    int width = 0;
    int height = 0;
    RawBytes rgba;
};

/// A chunk that the decoder keeps (text, profiles) may be this large, and all of them together this large; pixel
/// data is not bounded by this, only by the image's sides.
constexpr size_t kMaxKeptChunk = size_t{1} << 20;
constexpr size_t kMaxKeptChunks = size_t{4} << 20;

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

/// Decodes a PNG with a reader that fails on any short, damaged or oversized input instead of reading on, so that no
/// file can keep it busy. Gives the reason on failure.
std::optional<DecodedPng> decodePng(ByteView encoded, const char*& reason) {
    const PngContext context(spng_ctx_new(0), spng_ctx_free);
    if (!context) {
        reason = "out of memory";
        return std::nullopt;
    }
    spng_ctx* png = context.get();
    int status = spng_set_image_limits(png, Image::kMaxSide, Image::kMaxSide);
    if (status == 0)
        status = spng_set_chunk_limits(png, kMaxKeptChunk, kMaxKeptChunks);
    if (status == 0)
        status = spng_set_png_buffer(png, encoded.data(), encoded.size());
    spng_ihdr header{};
    if (status == 0)
        status = spng_get_ihdr(png, &header);
    size_t size = 0;
    if (status == 0)
        status = spng_decoded_image_size(png, SPNG_FMT_RGBA8, &size);
    DecodedPng decoded;
    if (status == 0) {
        decoded.width = static_cast<int>(header.width);
        decoded.height = static_cast<int>(header.height);
        decoded.rgba.resize(size);
        status = spng_decode_image(png, decoded.rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    }
    if (status != 0) {
        reason = spng_strerror(status);
        return std::nullopt;
    }
    return decoded;
}

/// Decodes either format into an image of premultiplied pixels, or gives null with the reason.
std::optional<Image> decodeToImage(ByteView encoded, ImageFormat format, const char*& reason) {
    if (format == ImageFormat::Png) {
        // The asset builder's larger pictures come in strips that several threads inflate and premultiply at once.
        if (std::optional<StripPixels> strips = decodePngStrips(encoded, Image::kMaxSide))
            return Image::fromPremultiplied(strips->width, strips->height, std::move(strips->rgba));
        std::optional<DecodedPng> png = decodePng(encoded, reason);
        if (!png)
            return std::nullopt;
        return Image::fromRgba(png->width, png->height, std::move(png->rgba));
    }
    const Surface surface = decodeJpeg(encoded);
    if (!surface) {
        reason = IMG_GetError();
        return std::nullopt;
    }
    const ByteView rgba(static_cast<const uint8_t*>(surface->pixels), static_cast<size_t>(surface->pitch) * surface->h);
    return Image::fromRgba(surface->w, surface->h, rgba);
}

/// c × a ÷ 255 rounded down. With v = c × a + 1, (v + (v >> 8)) >> 8 is exactly that for every pair of bytes, without
/// dividing.
uint8_t timesAlpha(unsigned channel, unsigned alpha) {
    const unsigned product = channel * alpha + 1;
    return static_cast<uint8_t>((product + (product >> 8)) >> 8);
}

void premultiplyEachPixel(std::span<uint8_t> rgba) {
    constexpr size_t kAlpha = 3;
    for (size_t at = 0; at < rgba.size(); at += kBytesPerPixel) {
        const uint8_t alpha = rgba[at + kAlpha];
        for (size_t channel = 0; channel < kAlpha; ++channel)
            rgba[at + channel] = timesAlpha(rgba[at + channel], alpha);
    }
}

#if defined(__SSE2__)

/// Premultiplies four pixels at once, each colour in a lane of 16 bits, where c × a + 1 and the rounding after it fit.
/// Most pixels of a picture are opaque and stay as they are, and many are wholly clear and become zero. Gives how many
/// bytes it did not reach.
size_t premultiplyFourAtOnce(std::span<uint8_t> rgba) {
    constexpr size_t kFour = 4 * kBytesPerPixel;
    constexpr int kAllLanes = 0xFFFF;
    constexpr int kHalfLaneBits = 8;
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000U));
    const __m128i colourLanes = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    // The alpha is multiplied by 255 over 255, which gives it back as it was.
    const __m128i alphaTimesOpaque = _mm_setr_epi16(0, 0, 0, kOpaque, 0, 0, 0, kOpaque);
    const __m128i one = _mm_set1_epi16(1);
    const auto timesTheirAlpha = [&](__m128i twoPixels) {
        const __m128i alpha =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(twoPixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i factor = _mm_or_si128(_mm_and_si128(alpha, colourLanes), alphaTimesOpaque);
        const __m128i product = _mm_add_epi16(_mm_mullo_epi16(twoPixels, factor), one);
        return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, kHalfLaneBits)), kHalfLaneBits);
    };
    size_t at = 0;
    for (; at + kFour <= rgba.size(); at += kFour) {
        auto* place = reinterpret_cast<__m128i*>(rgba.data() + at);
        const __m128i pixels = _mm_loadu_si128(place);
        const __m128i alphas = _mm_and_si128(pixels, alphaBytes);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, alphaBytes)) == kAllLanes)
            continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == kAllLanes) {
            _mm_storeu_si128(place, zero);
            continue;
        }
        _mm_storeu_si128(place, _mm_packus_epi16(timesTheirAlpha(_mm_unpacklo_epi8(pixels, zero)),
                                                 timesTheirAlpha(_mm_unpackhi_epi8(pixels, zero))));
    }
    return rgba.size() - at;
}

#else

/// Looks at the alphas of four pixels at a time, which passes opaque pixels quickly. Gives how many bytes it did not
/// reach.
size_t premultiplyFourAtOnce(std::span<uint8_t> rgba) {
    constexpr size_t kAlpha = 3;
    constexpr size_t kFour = 4 * kBytesPerPixel;
    size_t at = 0;
    for (; at + kFour <= rgba.size(); at += kFour) {
        const uint8_t all = rgba[at + kAlpha] & rgba[at + kBytesPerPixel + kAlpha] &
                            rgba[at + 2 * kBytesPerPixel + kAlpha] & rgba[at + 3 * kBytesPerPixel + kAlpha];
        if (all != kOpaque)
            premultiplyEachPixel(rgba.subspan(at, kFour));
    }
    return rgba.size() - at;
}

#endif

ColorRGBA unpremultiplied(ColorRGBA color) {
    if (color.a == 0 || color.a == kOpaque)
        return color;
    const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>(std::min(channel * 255 / color.a, 255)); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

} // namespace

void premultiplyRgba(std::span<uint8_t> rgba) {
    const size_t left = premultiplyFourAtOnce(rgba);
    premultiplyEachPixel(rgba.last(left));
}

Image::Image(int width, int height, ColorRGBA fill) {
    if (!isValidSize(width, height))
        return;
    width_ = width;
    height_ = height;
    pixels_.assign(offsetOf(0, height), 0);
    if (fill.a == 0)
        return;
    std::ranges::fill(row(0), premultiplied(fill));
    for (int y = 1; y < height; ++y)
        copy(0, y, *this, {0, 0, width, 1});
}

Image Image::withoutPixels(int width, int height) {
    Image image;
    image.width_ = width;
    image.height_ = height;
    return image;
}

std::optional<Image> Image::decode(ByteView encoded, std::string_view name) {
    std::optional<Image> image = decodePixels(encoded, name);
    if (image)
        image->encoded_.assign(encoded.begin(), encoded.end());
    return image;
}

std::optional<Image> Image::decodePixels(ByteView encoded, std::string_view name) {
    const std::optional<ImageHeader> header = readImageHeader(encoded);
    if (!header || !isValidSize(header->width, header->height)) {
        logError("image {}: not a PNG or JPEG of at most {} pixels a side", name, kMaxSide);
        return std::nullopt;
    }
    const char* reason = "its pixels do not match its size";
    std::optional<Image> image = decodeToImage(encoded, header->format, reason);
    if (!image) {
        logError("image {}: damaged ({})", name, reason);
        return std::nullopt;
    }
    image->density_ = header->density;
    return image;
}

std::optional<Image> Image::load(const std::string& path) {
    std::optional<Bytes> file = FileUtils::instance().getFileData(path);
    if (!file) {
        logError("image {}: not found", path);
        return std::nullopt;
    }
    // The file read here is the one the image keeps, rather than a copy of it.
    std::optional<Image> image = decodePixels(*file, path);
    if (image)
        image->encoded_ = std::move(*file);
    return image;
}

std::optional<Image> Image::fromRgba(int width, int height, ByteView rgba) {
    return fromRgba(width, height, RawBytes(rgba.begin(), rgba.end()));
}

std::optional<Image> Image::fromRgba(int width, int height, RawBytes rgba) {
    if (!fits(width, height, rgba))
        return std::nullopt;
    premultiplyRgba(rgba);
    return fromPremultiplied(width, height, std::move(rgba));
}

std::optional<Image> Image::fromPremultiplied(int width, int height, RawBytes rgba) {
    if (!fits(width, height, rgba))
        return std::nullopt;
    Image image;
    image.width_ = width;
    image.height_ = height;
    image.pixels_ = std::move(rgba);
    return image;
}

std::span<const ColorRGBA> Image::pixels() const {
    return {reinterpret_cast<const ColorRGBA*>(pixels_.data()), pixels_.size() / kBytesPerPixel};
}

std::span<ColorRGBA> Image::row(int y) {
    encoded_.clear();
    return {reinterpret_cast<ColorRGBA*>(&pixels_[offsetOf(0, y)]), static_cast<size_t>(width_)};
}

bool Image::contains(const PixelRect& rect) const {
    return rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 && rect.width <= width_ - rect.x &&
           rect.height <= height_ - rect.y;
}

void Image::copy(int x, int y, const Image& source, const PixelRect& from) {
    if (!ensure(source.contains(from) && contains({x, y, from.width, from.height})))
        return;
    encoded_.clear();
    for (int line = 0; line < from.height; ++line) {
        std::memmove(pixels_.data() + offsetOf(x, y + line),
                     source.pixels_.data() + source.offsetOf(from.x, from.y + line), offsetOf(from.width, 0));
    }
}

void Image::flipVertically() {
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom)
        std::ranges::swap_ranges(row(top), row(bottom));
    encoded_.clear();
}

bool Image::savePng(const std::string& path) const {
    std::vector<ColorRGBA> straight(pixels().size());
    std::ranges::transform(pixels(), straight.begin(), unpremultiplied);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width_, height_, kBitsPerPixel,
                                                             width_ * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0)
        return true;
    logError("image {}: cannot be written ({})", path, IMG_GetError());
    return false;
}

} // namespace engine
