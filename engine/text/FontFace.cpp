#include "text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <atomic>
#include <cmath>

namespace engine {

namespace {

/// FreeType measures in 64ths of a pixel.
constexpr float kSubpixels = 64;
/// A damaged font may claim any size for a glyph.
constexpr unsigned kLargestGlyphSide = 512;

template <auto Free>
struct Freeing {
    void operator()(auto* handle) const { Free(handle); }
};

using GlyphHandle = std::unique_ptr<FT_GlyphRec, Freeing<FT_Done_Glyph>>;

/// How much of each pixel a shape covers.
class Coverage {
public:
    /// The glyph in the slot, or with a stroker the glyph grown by the stroker's radius.
    Coverage(FT_GlyphSlot slot, FT_Stroker stroker) {
        FT_Glyph glyph = nullptr;
        if (FT_Get_Glyph(slot, &glyph) != 0)
            return;
        // Each step frees the glyph that it replaces, and leaves it alone when it fails.
        const bool drawn = (!stroker || FT_Glyph_StrokeBorder(&glyph, stroker, false, true) == 0) &&
                           FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
        glyph_.reset(glyph);
        if (!drawn)
            return;
        const auto& result = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        if (result.bitmap.width > kLargestGlyphSide || result.bitmap.rows > kLargestGlyphSide)
            return;
        left = result.left;
        top = result.top;
        width = static_cast<int>(result.bitmap.width);
        height = static_cast<int>(result.bitmap.rows);
        pitch_ = result.bitmap.pitch;
        pixels_ = result.bitmap.buffer;
    }

    /// Measured from the pen, y up.
    unsigned at(int x, int y) const {
        const int column = x - left;
        const int row = top - y;
        return column >= 0 && column < width && row >= 0 && row < height ? pixels_[row * pitch_ + column] : 0;
    }

    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

private:
    GlyphHandle glyph_;
    const uint8_t* pixels_ = nullptr;
    int pitch_ = 0;
};

/// Brightens partly covered pixels, without which thin light strokes on a dark outline look grey.
unsigned strengthened(unsigned coverage) {
    return coverage + coverage * (kOpaque - coverage) * 2 / (3 * kOpaque);
}

/// White over the outline, premultiplied.
GlyphPicture compose(const Coverage& fill, const Coverage& outline, ColorRGBA outlineColor) {
    GlyphPicture picture{Image(outline.width, outline.height), outline.left, outline.top};
    const ColorRGBA ink = premultiplied(outlineColor);
    for (int row = 0; row < outline.height; ++row) {
        ColorRGBA* pixels = picture.image.row(row).data();
        for (int column = 0; column < outline.width; ++column) {
            const unsigned white = strengthened(fill.at(outline.left + column, outline.top - row));
            const unsigned dark = outline.at(outline.left + column, outline.top - row) * (kOpaque - white) / kOpaque;
            const auto over = [&](uint8_t channel) { return static_cast<uint8_t>(white + channel * dark / kOpaque); };
            pixels[column] = {over(ink.r), over(ink.g), over(ink.b), over(ink.a)};
        }
    }
    return picture;
}

} // namespace

struct FontFace::FreeType {
    /// The face whose data a twin reads. Declared first, so that it is let go after the face that reads it.
    std::shared_ptr<const FreeType> origin;
    Bytes data;
    /// What the face reads: the file as mapped into memory, or `data`. Null when FreeType reads the file as it goes.
    const FT_Byte* memory = nullptr;
    FT_Long memorySize = 0;
    std::string path;
    std::unique_ptr<FT_LibraryRec_, Freeing<FT_Done_FreeType>> library;
    std::unique_ptr<FT_FaceRec, Freeing<FT_Done_Face>> face;
    std::unique_ptr<FT_StrokerRec_, Freeing<FT_Stroker_Done>> stroker;
    int pixelSize = 0;
};

namespace {

std::atomic<uint64_t> lastFaceId;

} // namespace

FontFace::FontFace() : freeType_(std::make_shared<FreeType>()), id_(++lastFaceId) {}

FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::open(Bytes data) {
    auto font = std::make_unique<FontFace>();
    font->freeType_->data = std::move(data);
    const Bytes& held = font->freeType_->data;
    return openWith(std::move(font), [&](FT_Library library, FT_Face* face) {
        return FT_New_Memory_Face(library, held.data(), std::ssize(held), 0, face);
    });
}

std::unique_ptr<FontFace> FontFace::openFile(const std::string& path) {
    auto font = std::make_unique<FontFace>();
    font->freeType_->path = path;
    return openWith(std::move(font),
                    [&](FT_Library library, FT_Face* face) { return FT_New_Face(library, path.c_str(), 0, face); });
}

std::unique_ptr<FontFace> FontFace::twin() const {
    const FreeType& source = *freeType_;
    auto font = std::make_unique<FontFace>();
    font->freeType_->origin = freeType_;
    if (source.memory) {
        return openWith(std::move(font), [&](FT_Library library, FT_Face* face) {
            return FT_New_Memory_Face(library, source.memory, source.memorySize, 0, face);
        });
    }
    font->freeType_->path = source.path;
    return openWith(std::move(font), [&](FT_Library library, FT_Face* face) {
        return FT_New_Face(library, source.path.c_str(), 0, face);
    });
}

std::unique_ptr<FontFace> FontFace::openWith(std::unique_ptr<FontFace> font, auto openFace) {
    FreeType& freeType = *font->freeType_;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return nullptr;
    freeType.library.reset(library);

    FT_Face face = nullptr;
    if (openFace(library, &face) != 0)
        return nullptr;
    freeType.face.reset(face);

    FT_Stroker stroker = nullptr;
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0 || FT_Stroker_New(library, &stroker) != 0)
        return nullptr;
    freeType.stroker.reset(stroker);
    // Kept while only this thread knows the face, so that a twin never reads the face's own fields.
    freeType.memory = face->stream->base;
    freeType.memorySize = static_cast<FT_Long>(face->stream->size);
    return font;
}

float FontFace::advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character, 0.0F);
    if (isNew) {
        FT_Face face = freeType_->face.get();
        FT_Fixed units = 0;
        if (FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units) == 0)
            entry->second = static_cast<float>(units) / face->units_per_EM;
    }
    return entry->second;
}

GlyphPicture FontFace::render(char32_t character, int pixelSize, float outlinePixels, ColorRGBA outlineColor) {
    FT_Face face = freeType_->face.get();
    if (pixelSize != freeType_->pixelSize && FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0)
        return {};
    freeType_->pixelSize = pixelSize;
    // Light hinting puts horizontal strokes on whole pixels and leaves the widths alone.
    if (FT_Load_Char(face, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return {};

    const Coverage fill(face->glyph, nullptr);
    if (fill.width == 0 || fill.height == 0)
        return {};
    if (outlinePixels <= 0)
        return compose(fill, fill, {0, 0, 0, 0});
    FT_Stroker stroker = freeType_->stroker.get();
    FT_Stroker_Set(stroker, std::lround(outlinePixels * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    return compose(fill, Coverage(face->glyph, stroker), outlineColor);
}

} // namespace engine
