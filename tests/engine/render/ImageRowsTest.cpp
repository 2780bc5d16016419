#include "render/ImageRows.h"

#include "engine/support/EngineTest.h"
#include "platform/FileUtils.h"
#include "render/Image.h"

#include <SDL_image.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// 9 × 7 pixels of every kind of alpha, in seven passes.
const Bytes kInterlacedPng{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
                           0x52, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x07, 0x08, 0x06, 0x00, 0x00, 0x00, 0xDA,
                           0x9B, 0x67, 0x60, 0x00, 0x00, 0x00, 0x30, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x64,
                           0x60, 0x60, 0x60, 0x90, 0x61, 0x10, 0x94, 0xC7, 0x87, 0x59, 0x18, 0x54, 0x04, 0x4D, 0x19,
                           0x18, 0x04, 0xE5, 0xF1, 0x61, 0x42, 0x8A, 0x4C, 0xF1, 0x29, 0x32, 0x25, 0x64, 0x12, 0x86,
                           0x26, 0x64, 0x45, 0x38, 0xAD, 0x25, 0xC6, 0xE1, 0xA6, 0x00, 0x6E, 0x35, 0x0E, 0x64, 0xBE,
                           0x4B, 0x80, 0x09, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

/// 6 × 5 pixels of grey, 16 bits each.
const Bytes kGrey16Png{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
                       0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x05, 0x10, 0x00, 0x00, 0x00, 0x00, 0x13, 0xA3, 0x1E,
                       0x79, 0x00, 0x00, 0x00, 0x32, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x35, 0xCA, 0xB1, 0x0D, 0x00,
                       0x30, 0x0C, 0x02, 0x41, 0x47, 0xA2, 0x83, 0x2D, 0xD2, 0xB0, 0x7F, 0xC5, 0x38, 0x8C, 0x92, 0x22,
                       0xB2, 0xBE, 0x3B, 0xFD, 0x99, 0xB9, 0xDE, 0xC0, 0xD0, 0xB2, 0xAA, 0xAA, 0x50, 0xD4, 0x05, 0x28,
                       0x5F, 0x19, 0x1A, 0xCC, 0x4E, 0xEA, 0x03, 0xF1, 0x55, 0x12, 0x62, 0xFB, 0x4E, 0x85, 0x90, 0x00,
                       0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Straight RGB or RGBA bytes whose colours change along both sides and whose alpha takes many values.
Surface gradient(int width, int height, SDL_PixelFormatEnum format) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), SDL_FreeSurface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            row[x] = SDL_MapRGBA(surface->format, static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 11),
                                 static_cast<uint8_t>((x + y) * 3), static_cast<uint8_t>(x * 13 + y * 5));
        }
    }
    return surface;
}

class ImageRowsTest : public EngineTest {
protected:
    /// The file that the image library writes of a surface.
    Bytes saved(SDL_Surface* surface, std::string_view name) {
        const std::string path = platform.addWritable(std::string(name), "");
        if (name.ends_with(".jpg"))
            IMG_SaveJPG(surface, path.c_str(), kJpegQuality);
        else
            IMG_SavePNG(surface, path.c_str());
        return readFile(path).value();
    }

    /// One of each kind: RGBA, a palette with transparency, 16-bit grey, interlaced, and a colour JPEG of blocks that
    /// the decoder must put together across the edges of its 16-pixel units.
    std::vector<std::pair<std::string, Bytes>> pictures() {
        const Surface rgba = gradient(37, 21, SDL_PIXELFORMAT_RGBA32);
        Surface palette(SDL_CreateRGBSurfaceWithFormat(0, 7, 4, 8, SDL_PIXELFORMAT_INDEX8), SDL_FreeSurface);
        const SDL_Color colours[] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {255, 255, 0, 64}};
        SDL_SetPaletteColors(palette->format->palette, colours, 0, std::size(colours));
        for (int y = 0; y < palette->h; ++y) {
            for (int x = 0; x < palette->w; ++x)
                static_cast<uint8_t*>(palette->pixels)[y * palette->pitch + x] = static_cast<uint8_t>((x + y) % 4);
        }
        const Surface rgb = gradient(45, 29, SDL_PIXELFORMAT_RGBX8888);
        return {{"rgba.png", saved(rgba.get(), "rgba.png")},
                {"palette.png", saved(palette.get(), "palette.png")},
                {"grey16.png", kGrey16Png},
                {"interlaced.png", kInterlacedPng},
                {"colour.jpg", saved(rgb.get(), "colour.jpg")}};
    }

    /// Every row, read one after another; nothing where one failed.
    static std::optional<Image> readRows(ImageRows& rows) {
        Image image(rows.width(), rows.height());
        for (int y = 0; y < rows.height(); ++y) {
            if (!rows.next(image.row(y)))
                return std::nullopt;
        }
        return image;
    }

    static constexpr int kJpegQuality = 75;
};

TEST_F(ImageRowsTest, RowByRowThePixelsAreThoseOfTheWholePicture) {
    for (const auto& [name, file] : pictures()) {
        SCOPED_TRACE(name);
        const std::optional<Image> whole = Image::decode(file, name);
        ASSERT_TRUE(whole);
        const std::unique_ptr<ImageRows> rows = ImageRows::open(file, name);
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->width(), whole->width());
        EXPECT_EQ(rows->height(), whole->height());
        const std::optional<Image> read = readRows(*rows);
        ASSERT_TRUE(read);
        EXPECT_TRUE(std::ranges::equal(read->pixels(), whole->pixels()));
        // There is no row after the last, and asking for one is no error.
        ColorRGBA beyond[64];
        EXPECT_FALSE(rows->next(std::span(beyond).first(rows->width())));
        EXPECT_THAT(takeErrors(), ElementsAre());
    }
}

TEST_F(ImageRowsTest, ADamagedOrCutFileFailsWithOneLineAndNothingIsReadBeyondIt) {
    for (const auto& [name, file] : pictures()) {
        SCOPED_TRACE(name);
        const Image whole = Image::decode(file, name).value();
        int refused = 0;
        const size_t step = file.size() / 60 + 1;
        for (size_t length = 0; length < file.size(); length += step) {
            for (const bool flipped : {false, true}) {
                // Cut here, or whole but with this byte changed. Each copy is exactly as long as it is, so that the
                // sanitizer catches a read beyond it.
                Bytes damaged(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(flipped ? file.size() : length));
                if (flipped)
                    damaged[length] ^= 0x5A;
                const std::unique_ptr<ImageRows> rows = ImageRows::open(std::move(damaged), name);
                const std::optional<Image> read = rows ? readRows(*rows) : std::nullopt;
                const std::vector<std::string> errors = takeErrors();
                if (!read) {
                    ++refused;
                    EXPECT_THAT(errors, ElementsAre(HasSubstr(name))) << length;
                } else if (!flipped && name.ends_with(".png")) {
                    // A PNG cut only in what follows its pixels still gives all of them. (A JPEG cut short is decoded
                    // with its missing part made up, by the image library for the whole picture too.)
                    EXPECT_TRUE(std::ranges::equal(read->pixels(), whole.pixels())) << length;
                }
            }
        }
        EXPECT_GT(refused, 0);
    }
}

} // namespace
