/*
 * Builds PNGs in memory from a small recipe and checks that the decoders turn them into the
 * premultiplied pixels worked out here by plain arithmetic. The recipe drives both sides:
 * encodePng makes the file from it, with rowsOf and appendStrips supplying the pixel data, and
 * expectedPixels computes the answer from the same straightPixel formula. The tests feed the files
 * to the general decoder, to the decoder of separately compressed strips, to its background form
 * and to the texture cache. Errors logged on the way are taken and compared, so that a refusal
 * must also name its file.
 */
#include "engine/support/EngineTest.h"
#include "render/Image.h"
#include "render/PngStrips.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"

#include <zlib.h>

#include <random>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// These values go into the file as they stand: the colour types into the header, the filter type
// in front of a row.
constexpr uint8_t kGrey = 0;
constexpr uint8_t kRgb = 2;
constexpr uint8_t kRgba = 6;
constexpr uint8_t kSubFilter = 1;

/// The straight colour of a test pixel: every pair of colour and alpha appears in a picture of 256 × 256.
ColorRGBA straightPixel(int x, int y) {
    // Pixel (3, 5) is {3, 252, 6, 5}. Red follows x and alpha follows y, which is what pairs them
    // all in 256 × 256. The casts wrap in larger pictures: x = 300 gives red 44 and green 211.
    return {static_cast<uint8_t>(x), static_cast<uint8_t>(255 - x), static_cast<uint8_t>(x ^ y),
            static_cast<uint8_t>(y)};
}

// Most significant byte first, as PNG stores its numbers: 300 becomes 0, 0, 1, 44.
void append32(Bytes& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<uint8_t>(value >> shift));
}

// Writes length, type, data and checksum. The length counts the data alone, while the checksum
// covers type and data, so `start` is taken after the length is written.
void appendChunk(Bytes& file, std::string_view type, const Bytes& data) {
    append32(file, static_cast<uint32_t>(data.size()));
    const size_t start = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), data.begin(), data.end());
    append32(file, static_cast<uint32_t>(crc32(0, &file[start], static_cast<uInt>(file.size() - start))));
}

/// What a PNG writer may choose, and what a damaged file may hold.
struct PngRecipe {
    // The defaults describe a plain RGBA picture of 256 × 256 with one data chunk, so a test names
    // just what it changes.
    uint8_t colourType = kRgba;
    int width = 256;
    int height = 256;
    /// Rows whose index this divides get the Sub filter; 0 for none.
    int filterEvery = 0;
    /// The compressed pixels in this many chunks.
    int dataChunks = 1;
    /// A transparent colour, for RGB.
    bool transparentColour = false;
    /// The rows in strips of this many, each compressed afresh into a chunk of its own; 0 for one stream.
    int rowsPerStrip = 0;
    /// What the strip chunk says, when not `rowsPerStrip`.
    int rowsPerStripClaimed = 0;
    /// The compressed data's own sum is wrong, and the chunks' checksums right.
    bool wrongStreamSum = false;
};

// Gives the uncompressed stream of a PNG: for each row one filter byte, then width × channels
// bytes. A default row is 1 + 256 × 4 = 1025 bytes.
Bytes rowsOf(const PngRecipe& recipe) {
    // The count also cuts the pixel short below: RGB leaves out alpha, and grey keeps red alone.
    const int channels = recipe.colourType == kRgba ? 4 : recipe.colourType == kRgb ? 3 : 1;
    Bytes rows;
    for (int y = 0; y < recipe.height; ++y) {
        // The first test keeps a zero `filterEvery` from dividing. Row 0 is filtered for any
        // positive value.
        const bool filtered = recipe.filterEvery > 0 && y % recipe.filterEvery == 0;
        rows.push_back(filtered ? kSubFilter : 0);
        // Past the filter byte. The filter loop below stops one pixel after this, as the first
        // pixel has nothing to its left and stays as it is. It runs from the end backwards, so
        // that the byte subtracted is still the unfiltered one.
        const size_t start = rows.size();
        for (int x = 0; x < recipe.width; ++x) {
            const ColorRGBA pixel = straightPixel(x, y);
            const uint8_t channel[] = {pixel.r, pixel.g, pixel.b, pixel.a};
            rows.insert(rows.end(), channel, channel + channels);
        }
        // The Sub filter stores each byte less the one a pixel to its left.
        for (size_t at = rows.size() - 1; filtered && at >= start + channels; --at)
            rows[at] = static_cast<uint8_t>(rows[at] - rows[at - channels]);
    }
    return rows;
}

// Writes the strip chunk and then one data chunk for each strip, all from a single deflate stream.
// Needs `rowsPerStrip` above zero, or the loop would not advance.
void appendStrips(Bytes& file, const PngRecipe& recipe, const Bytes& rows) {
    Bytes rowsPerStrip;
    append32(rowsPerStrip,
             static_cast<uint32_t>(recipe.rowsPerStripClaimed ? recipe.rowsPerStripClaimed : recipe.rowsPerStrip));
    appendChunk(file, kStripChunk, rowsPerStrip);
    // Zeroed, so that zlib uses its own allocation functions.
    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    // Bytes of a row with its filter byte, times the rows. For 256 RGBA rows in strips of 60 this
    // is 61,500 bytes, which makes four whole strips and a last one of 16 rows.
    const size_t stripSize = rows.size() / recipe.height * recipe.rowsPerStrip;
    for (size_t at = 0; at < rows.size(); at += stripSize) {
        const size_t size = std::min(stripSize, rows.size() - at);
        const bool last = at + size == rows.size();
        // The bound is meant for a finished stream. A full flush also writes an empty block, so
        // there is some room to spare and one call to deflate takes the whole strip.
        Bytes strip(compressBound(static_cast<uLong>(size)) + 16);
        // The cast is for zlib's interface, whose input pointer is not const by default; deflate
        // does not write through it.
        stream.next_in = const_cast<Bytef*>(&rows[at]);
        stream.avail_in = static_cast<uInt>(size);
        stream.next_out = strip.data();
        stream.avail_out = static_cast<uInt>(strip.size());
        // A full flush ends the strip on a whole byte and forgets the history, so the next strip
        // refers to nothing before it and can be inflated alone. The last call finishes the stream
        // and appends the sum of all rows.
        deflate(&stream, last ? Z_FINISH : Z_FULL_FLUSH);
        // Erased rather than resized: at some optimisation levels GCC takes a resize here for one that may grow.
        strip.erase(strip.end() - stream.avail_out, strip.end());
        // The stream's last byte belongs to its Adler-32 sum. It is changed before the chunk is
        // written, so the chunk's checksum is computed over the changed byte and still agrees.
        if (last && recipe.wrongStreamSum)
            ++strip.back();
        appendChunk(file, "IDAT", strip);
    }
    deflateEnd(&stream);
}

// Puts the chunks in the order PNG asks for: header, then the ancillary chunks, then the pixels,
// then the end. With `rowsPerStrip` set, `dataChunks` has no effect.
Bytes encodePng(const PngRecipe& recipe) {
    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    append32(header, static_cast<uint32_t>(recipe.width));
    append32(header, static_cast<uint32_t>(recipe.height));
    // Eight bits a channel, the colour type, then the standard compression and filter methods and
    // no interlacing.
    header.insert(header.end(), {8, recipe.colourType, 0, 0, 0});
    appendChunk(file, "IHDR", header);
    // An ancillary chunk that changes no pixel, which the quick decoder skips.
    appendChunk(file, "tEXt", Bytes{'d', 'e', 'n', 's', 'i', 't', 'y', 0, '2'});
    // Three 16-bit samples, naming the colour (0, 255, 0). Red is 0 only where x is 0, and there
    // blue equals y, so in the default picture this is just the top left pixel.
    if (recipe.transparentColour)
        appendChunk(file, "tRNS", Bytes{0, 0, 0, 255, 0, 0});

    const Bytes rows = rowsOf(recipe);
    if (recipe.rowsPerStrip > 0) {
        appendStrips(file, recipe, rows);
        appendChunk(file, "IEND", {});
        return file;
    }
    Bytes stream(compressBound(static_cast<uLong>(rows.size())));
    // compress2 reads this as the room available and overwrites it with the bytes used, to which
    // the buffer is then cut.
    uLongf size = stream.size();
    compress2(stream.data(), &size, rows.data(), rows.size(), Z_BEST_SPEED);
    stream.resize(size);
    // Rounded up so that there are never more chunks than asked for: 1000 bytes in 5 chunks give
    // four of 201 and one of 196. A very short stream may give fewer.
    const size_t part = stream.size() / recipe.dataChunks + 1;
    for (size_t at = 0; at < stream.size(); at += part)
        appendChunk(file, "IDAT", Bytes(stream.begin() + at, stream.begin() + std::min(at + part, stream.size())));
    appendChunk(file, "IEND", {});
    return file;
}

/// What every decoder must give: the colour times the alpha over 255, rounded down, and black where the colour is
/// transparent.
std::vector<ColorRGBA> expectedPixels(const PngRecipe& recipe) {
    std::vector<ColorRGBA> pixels;
    for (int y = 0; y < recipe.height; ++y) {
        for (int x = 0; x < recipe.width; ++x) {
            ColorRGBA pixel = straightPixel(x, y);
            // Grey files hold the red channel alone, which a decoder must spread over all three.
            if (recipe.colourType == kGrey)
                pixel = {pixel.r, pixel.r, pixel.r, kOpaque};
            if (recipe.colourType != kRgba)
                pixel.a = kOpaque;
            // Has to follow the line that makes pixels opaque, which would otherwise undo it.
            if (recipe.transparentColour && pixel.r == 0 && pixel.g == 255 && pixel.b == 0)
                pixel.a = 0;
            // Refers to `pixel` as it is by now, with its final alpha. The product is an int, so
            // it does not wrap: 200 at alpha 100 is 20000 / 255, which gives 78.
            const auto times = [&](uint8_t channel) { return static_cast<uint8_t>(channel * pixel.a / 255); };
            pixels.push_back({times(pixel.r), times(pixel.g), times(pixel.b), pixel.a});
        }
    }
    return pixels;
}

// Adds nothing of its own; the tests use the platform, scene and error log of EngineTest.
class ImageDecodeTest : public EngineTest {};

} // namespace

TEST_F(ImageDecodeTest, EveryKindOfPngGivesItsColoursTimesItsAlphaRoundedDown) {
    const std::pair<std::string_view, PngRecipe> cases[] = {
        {"RGBA, every colour with every alpha", {}},
        {"RGB", {.colourType = kRgb}},
        {"one column", {.colourType = kRgb, .width = 1, .height = 5}},
        {"odd pixels after the last four", {.width = 7, .height = 3}},
        {"data in several chunks", {.dataChunks = 5}},
        {"filtered rows", {.filterEvery = 3}},
        {"grey", {.colourType = kGrey}},
        {"a transparent colour", {.colourType = kRgb, .transparentColour = true}},
    };
    for (const auto& [name, recipe] : cases) {
        const std::optional<Image> image = Image::decode(encodePng(recipe), name);
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->width(), recipe.width) << name;
        // The 2 is written by encodePng, as the text of its "density" chunk.
        EXPECT_EQ(image->density(), 2) << name;
        EXPECT_TRUE(std::ranges::equal(image->pixels(), expectedPixels(recipe))) << name;
    }
}

TEST_F(ImageDecodeTest, StraightPixelsArePremultipliedWhetherCopiedOrTakenOver) {
    const PngRecipe recipe{.width = 256, .height = 256};
    Bytes straight;
    for (int y = 0; y < recipe.height; ++y) {
        for (int x = 0; x < recipe.width; ++x) {
            const ColorRGBA pixel = straightPixel(x, y);
            straight.insert(straight.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    // The view leaves `straight` as it was, so the second call can start from the same bytes. That
    // one is handed a buffer of its own, which it may take over.
    const std::optional<Image> copied = Image::fromRgba(recipe.width, recipe.height, ByteView(straight));
    ASSERT_TRUE(copied);
    EXPECT_TRUE(std::ranges::equal(copied->pixels(), expectedPixels(recipe)));
    const std::optional<Image> taken =
        Image::fromRgba(recipe.width, recipe.height, RawBytes(straight.begin(), straight.end()));
    ASSERT_TRUE(taken);
    EXPECT_TRUE(std::ranges::equal(taken->pixels(), expectedPixels(recipe)));
    // Three refusals: no width, one pixel more than the longest side, and 15 bytes where 2 × 2
    // pixels need 16. The second buffer has the right size for its picture, so the side is the
    // reason.
    EXPECT_FALSE(Image::fromRgba(0, 4, RawBytes()));
    EXPECT_FALSE(Image::fromRgba(Image::kMaxSide + 1, 1, RawBytes(size_t{Image::kMaxSide + 1} * 4)));
    EXPECT_FALSE(Image::fromRgba(2, 2, RawBytes(15)));
}

// Pixels are premultiplied some at a time: every pixel must take its own alpha, whatever its neighbours' alphas are,
// opaque and clear ones among them, and however many pixels follow the last whole group.
TEST_F(ImageDecodeTest, EveryPixelIsPremultipliedByItsOwnAlphaWhateverItsNeighbours) {
    // A fixed seed, so that a failure can be repeated.
    std::mt19937 random(27);
    Bytes straight;
    for (int colour = 0; colour < 256; ++colour) {
        for (int alpha = 0; alpha < 256; ++alpha) {
            // As 7 is odd, this runs through all 256 alphas for each colour, wrapping as it goes,
            // and neighbours within a colour differ by 7 rather than by 1.
            const auto mixed = static_cast<uint8_t>(alpha * 7 + colour);
            straight.insert(straight.end(), {static_cast<uint8_t>(colour), static_cast<uint8_t>(255 - colour),
                                             static_cast<uint8_t>(colour ^ alpha), mixed});
        }
    }
    constexpr uint8_t kAlphas[] = {0, kOpaque, 1, 254};
    // Brings the total to 65,536 + 1001 = 66,537 pixels, which leaves one over after groups of
    // four or eight.
    for (int pixel = 0; pixel < 1001; ++pixel) {
        // Four pixels in five take one of the extreme alphas, so clear, opaque and nearly so stand
        // side by side; the fifth takes a random one.
        const uint8_t alpha = pixel % 5 == 0 ? static_cast<uint8_t>(random()) : kAlphas[random() % 4];
        straight.insert(straight.end(), {static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                                         static_cast<uint8_t>(random()), alpha});
    }
    // A copy, because premultiplyRgba works in place and the straight values are needed for the
    // comparison.
    RawBytes premultiplied(straight.begin(), straight.end());
    premultiplyRgba(premultiplied);
    for (size_t at = 0; at < straight.size(); at += 4) {
        const unsigned alpha = straight[at + 3];
        for (size_t channel = 0; channel < 3; ++channel)
            ASSERT_EQ(premultiplied[at + channel], straight[at + channel] * alpha / 255) << at + channel;
        ASSERT_EQ(premultiplied[at + 3], alpha) << at;
    }
}

TEST_F(ImageDecodeTest, PicturesInStripsAreInflatedOnSeveralThreadsAndAnyDoubtIsLeftToTheGeneralDecoder) {
    const std::pair<std::string_view, PngRecipe> inStrips[] = {
        {"RGBA in strips, the last one shorter", {.rowsPerStrip = 60}},
        {"RGB in strips", {.colourType = kRgb, .rowsPerStrip = 100}},
        {"one row a strip", {.width = 5, .height = 9, .rowsPerStrip = 1}},
        {"strips longer than an inflater takes at once", {.height = 300, .rowsPerStrip = 200}},
        {"rows longer than a match reaches back", {.width = Image::kMaxSide, .height = 7, .rowsPerStrip = 3}},
        {"a small picture in one strip", {.width = 6, .height = 5, .rowsPerStrip = 5}},
        {"one strip said to hold more rows than the picture has",
         {.width = 6, .height = 5, .rowsPerStrip = 5, .rowsPerStripClaimed = 1000}},
    };
    for (const auto& [name, recipe] : inStrips) {
        const Bytes file = encodePng(recipe);
        // Called directly first: Image::decode falls back on the general decoder, so its success
        // alone would not show that the strips were accepted.
        const std::optional<StripPixels> strips = decodePngStrips(file, Image::kMaxSide);
        ASSERT_TRUE(strips) << name;
        EXPECT_EQ(strips->height, recipe.height) << name;
        const std::optional<Image> image = Image::decode(file, name);
        ASSERT_TRUE(image) << name;
        EXPECT_TRUE(std::ranges::equal(image->pixels(), expectedPixels(recipe))) << name;
    }

    // Still PNGs that any decoder reads, which the strips' decoder does not take.
    const std::pair<std::string_view, PngRecipe> readOtherwise[] = {
        {"without strips", {}},
        {"a strip chunk that tells another size", {.rowsPerStrip = 60, .rowsPerStripClaimed = 50}},
        {"strips with filtered rows", {.filterEvery = 7, .rowsPerStrip = 60}},
    };
    for (const auto& [name, recipe] : readOtherwise) {
        const Bytes file = encodePng(recipe);
        // A refusal here must not cost the picture, which Image::decode has to give all the same.
        EXPECT_FALSE(decodePngStrips(file, Image::kMaxSide)) << name;
        const std::optional<Image> image = Image::decode(file, name);
        ASSERT_TRUE(image) << name;
        EXPECT_TRUE(std::ranges::equal(image->pixels(), expectedPixels(recipe))) << name;
    }

    const PngRecipe small{.width = 8, .height = 8, .rowsPerStrip = 3};
    const Bytes good = encodePng(small);
    // The limit is inclusive: a side of 8 passes a limit of 8 and fails one of 7.
    EXPECT_TRUE(decodePngStrips(good, 8));
    EXPECT_FALSE(decodePngStrips(good, 7));
    // Both have intact headers, so the damage lies where the pixels are.
    const std::pair<std::string_view, Bytes> damaged[] = {
        {"a wrong sum of the compressed data",
         encodePng({.width = 8, .height = 8, .rowsPerStrip = 3, .wrongStreamSum = true})},
        {"cut in its data", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
    };
    for (const auto& [name, file] : damaged) {
        EXPECT_FALSE(decodePngStrips(file, Image::kMaxSide)) << name;
        EXPECT_FALSE(Image::decode(file, name)) << name;
        // One error for the two calls together. It comes from Image::decode, as the strips'
        // decoder is not told the name.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(name))) << name;
    }
}

TEST_F(ImageDecodeTest, StripsInflateInTheBackgroundUntilTheirPictureIsTaken) {
    // Two in flight at once, taken in the other order, give what the decoder gives at once.
    const PngRecipe rgba{.height = 300, .rowsPerStrip = 40};
    const PngRecipe rgb{.colourType = kRgb, .rowsPerStrip = 30};
    Bytes first = encodePng(rgba);
    Bytes second = encodePng(rgb);
    const std::unique_ptr<StripDecode> firstDecode = StripDecode::start(first, Image::kMaxSide);
    const std::unique_ptr<StripDecode> secondDecode = StripDecode::start(second, Image::kMaxSide);
    ASSERT_TRUE(firstDecode && secondDecode);
    // start takes the bytes out of the caller's variable once it accepts the file.
    EXPECT_TRUE(first.empty());
    for (const auto& [decode, recipe] : {std::pair(secondDecode.get(), rgb), std::pair(firstDecode.get(), rgba)}) {
        std::optional<StripPixels> strips = decode->take();
        ASSERT_TRUE(strips);
        // The strips are already premultiplied, so they must not go through fromRgba, which would
        // multiply by alpha again.
        const std::optional<Image> image =
            Image::fromPremultiplied(strips->width, strips->height, std::move(strips->rgba));
        ASSERT_TRUE(image);
        EXPECT_TRUE(std::ranges::equal(image->pixels(), expectedPixels(recipe)));
        // The pixels are given away once; a second call has nothing left.
        EXPECT_FALSE(decode->take());
    }

    // Dropped before it is taken, while its strips may be inflating.
    for (int round = 0; round < 20; ++round) {
        // The result of start is a temporary, destroyed at the end of the next statement.
        // Repeating this lets the destruction meet the inflating at different moments.
        Bytes dropped = encodePng(rgba);
        EXPECT_TRUE(StripDecode::start(dropped, Image::kMaxSide));
    }

    // Damage found while inflating leaves the file for the general decoder; a file without strips is left as it was.
    Bytes damaged = encodePng({.width = 8, .height = 8, .rowsPerStrip = 3, .wrongStreamSum = true});
    // Kept for comparison, since start empties `damaged`. The wrong sum is not noticed there, only
    // when the pixels are taken.
    const Bytes damagedCopy = damaged;
    const std::unique_ptr<StripDecode> failing = StripDecode::start(damaged, Image::kMaxSide);
    ASSERT_TRUE(failing);
    EXPECT_FALSE(failing->take());
    // After a failed take the whole file is still at hand, byte for byte, for another decoder.
    EXPECT_EQ(failing->file(), damagedCopy);
    Bytes plain = encodePng({});
    const Bytes plainCopy = plain;
    EXPECT_FALSE(StripDecode::start(plain, Image::kMaxSide));
    EXPECT_EQ(plain, plainCopy);
}

TEST_F(ImageDecodeTest, ACachedPictureInStripsIsMeasuredAtOnceAndDecodedWhenFirstUsed) {
    const PngRecipe recipe{.rowsPerStrip = 50};
    platform.addAsset("strips.png", encodePng(recipe));
    platform.addAsset("damaged.png", encodePng({.width = 8, .height = 8, .rowsPerStrip = 3, .wrongStreamSum = true}));
    TextureCache& textures = TextureCache::instance();

    Texture* texture = textures.loadInBackground("strips.png");
    ASSERT_TRUE(texture);
    // 256 pixels at density 2 are 128 points. copyPixels below counts in pixels instead.
    EXPECT_EQ(texture->size(), (Size{128, 128}));
    EXPECT_FALSE(texture->keepsPixels());
    EXPECT_TRUE(std::ranges::equal(texture->copyPixels({0, 0, 256, 256}).pixels(), expectedPixels(recipe)));
    // Drawn, and drawn again after a lost context, which reads the file again.
    setScreen({256, 256}, {256, 256});
    show(Sprite::createWithTexture(texture), {64, 64});
    const Image drawn = render();
    EXPECT_FALSE(texture->keepsPixels());
    loseGlContext();
    EXPECT_TRUE(std::ranges::equal(render().pixels(), drawn.pixels()));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());

    // Damage inside the strips shows when the pixels are first needed: the general decoder names the file, and the
    // texture is clear, as one whose file cannot be read again is.
    Texture* damaged = textures.loadInBackground("damaged.png");
    ASSERT_TRUE(damaged);
    EXPECT_THAT(damaged->copyPixels({0, 0, 8, 8}).pixels(), testing::Each(ColorRGBA{0, 0, 0, 0}));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("damaged.png")));

    // A picture dropped before anything used it.
    textures.clear();
    ASSERT_TRUE(textures.loadInBackground("strips.png"));
    textures.clear();
    // Unlike damage inside the strips, a missing file is refused at once.
    EXPECT_FALSE(textures.loadInBackground("missing.png"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("missing.png")));
}

TEST_F(ImageDecodeTest, StripsAreGivenInOrderAsTheyAreInflatedAndOnlyOnce) {
    const PngRecipe recipe{.height = 300, .rowsPerStrip = 40};
    Bytes file = encodePng(recipe);
    const std::unique_ptr<StripDecode> decode = StripDecode::start(file, Image::kMaxSide);
    ASSERT_TRUE(decode);
    std::vector<ColorRGBA> pixels;
    std::vector<int> firstRows;
    EXPECT_TRUE(decode->takeInStrips([&](int firstRow, const PixelRows& rows) {
        EXPECT_EQ(rows.width, recipe.width);
        firstRows.push_back(firstRow);
        // Copies width × height pixels in one go, which relies on the rows lying one directly
        // after another.
        pixels.insert(pixels.end(), rows.pixels, rows.pixels + static_cast<ptrdiff_t>(rows.width) * rows.height);
    }));
    // 300 rows in strips of 40 make eight, the last starting at 280 with 20 rows.
    EXPECT_EQ(firstRows, (std::vector{0, 40, 80, 120, 160, 200, 240, 280}));
    EXPECT_EQ(pixels, expectedPixels(recipe));
    EXPECT_FALSE(decode->takeInStrips([](int, const PixelRows&) { ADD_FAILURE() << "given twice"; }));
    EXPECT_FALSE(decode->take());

    // A fault may show only once strips have gone: a filtered row stops them, a wrong sum shows after the last.
    const std::pair<std::string_view, PngRecipe> faulty[] = {
        {"a filtered row", {.filterEvery = 90, .rowsPerStrip = 40}},
        {"a wrong sum", {.width = 8, .height = 8, .rowsPerStrip = 3, .wrongStreamSum = true}},
    };
    for (const auto& [name, damaged] : faulty) {
        Bytes bytes = encodePng(damaged);
        const std::unique_ptr<StripDecode> failing = StripDecode::start(bytes, Image::kMaxSide);
        // start accepts these files, though decodePngStrips refuses such ones: the faults show
        // only in the inflated data.
        ASSERT_TRUE(failing) << name;
        int rowsGiven = 0;
        EXPECT_FALSE(failing->takeInStrips([&](int firstRow, const PixelRows& rows) {
            // Strips come without gap or repeat, even in a file that fails later.
            EXPECT_EQ(firstRow, rowsGiven) << name;
            rowsGiven += rows.height;
        })) << name;
        // How many rows came before the fault is left open, up to the full height.
        EXPECT_LT(rowsGiven, damaged.height + 1) << name;
    }
}

TEST_F(ImageDecodeTest, APictureDecodingInTheBackgroundGoesToTheCardStripByStripWhenFirstDrawn) {
    setScreen({256, 256}, {256, 256});
    // The picture that the general decoder gives, drawn from a texture that holds it whole, or nothing for damage.
    const auto drawnWhole = [&](const Bytes& file) {
        if (const std::optional<Image> image = Image::decode(file, "reference")) {
            const Ref<Texture> whole = Texture::create(*image);
            show(Sprite::createWithTexture(whole), {64, 64});
        }
        Image drawn = render();
        // Leaves an empty scene for the next picture, and the line after drops the errors of this
        // reference decode, so they are not counted for a later case.
        scene().removeAllChildren();
        takeErrors();
        return drawn;
    };
    // `named` tells whether the general decoder fails too and logs an error that names the file.
    const struct {
        std::string_view name;
        PngRecipe recipe;
        bool named;
    } cases[] = {
        {"sound strips", {.height = 300, .rowsPerStrip = 40}, false},
        {"a filtered row, which the general decoder reads from the top again",
         {.filterEvery = 90, .rowsPerStrip = 40},
         false},
        {"a wrong sum, which leaves the texture clear",
         {.width = 8, .height = 8, .rowsPerStrip = 3, .wrongStreamSum = true},
         true},
    };
    for (const auto& [name, recipe, named] : cases) {
        // A path of its own for each case, so the cache cannot answer with an earlier texture.
        const std::string path = fmt::format("{}.png", name);
        const Bytes file = encodePng(recipe);
        platform.addAsset(path, file);
        Texture* texture = TextureCache::instance().loadInBackground(path);
        ASSERT_TRUE(texture) << name;
        show(Sprite::createWithTexture(texture), {64, 64});
        const Image drawn = render();
        scene().removeAllChildren();
        EXPECT_FALSE(texture->keepsPixels()) << name;
        // Has to come before drawnWhole, which empties the error log.
        EXPECT_EQ(takeErrors().size(), named ? 1U : 0U) << name;
        EXPECT_TRUE(std::ranges::equal(drawn.pixels(), drawnWhole(file).pixels())) << name;
    }
}
