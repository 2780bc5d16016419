/*
 * Checks image decoding, the texture cache, sprite sheets with their shared pages, and textures
 * filled by a callback, judged by return values, logged error lines and pixels read back from a
 * rendered scene. Most tests put pictures and sheet texts on the platform as assets, load them by
 * name, then show sprites and sample colours. Caches and pages are singletons, so the order of
 * adding, removing and purging is part of what is tested. Rects in a sheet count rows downwards
 * from the top, while scene positions grow upwards, so a picture's top row is drawn at the larger
 * y.
 */
#include "engine/render/Pictures.h"
#include "engine/support/EngineTest.h"
#include "platform/FileUtils.h"
#include "render/ColorLayer.h"
#include "render/NineSliceSprite.h"
#include "render/Renderer.h"
#include "render/SpriteFrameCache.h"
#include "render/SpriteSheet.h"
#include "render/TextureCache.h"
#include "render/TexturePages.h"

#include <SDL_image.h>

#include <future>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Two pixels of a palette, red and transparent green, with a density of 2.
const Bytes kPalettePng{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
                        0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x03, 0x00, 0x00, 0x00, 0xC3, 0xFC, 0x8F,
                        0xB8, 0x00, 0x00, 0x00, 0x06, 0x50, 0x4C, 0x54, 0x45, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xD2,
                        0x87, 0xEF, 0x71, 0x00, 0x00, 0x00, 0x02, 0x74, 0x52, 0x4E, 0x53, 0xFF, 0x00, 0xE5, 0xB7, 0x30,
                        0x4A, 0x00, 0x00, 0x00, 0x09, 0x74, 0x45, 0x58, 0x74, 0x64, 0x65, 0x6E, 0x73, 0x69, 0x74, 0x79,
                        0x00, 0x32, 0xCC, 0x15, 0x9F, 0xFB, 0x00, 0x00, 0x00, 0x0B, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C,
                        0x63, 0x60, 0x60, 0x04, 0x00, 0x00, 0x04, 0x00, 0x02, 0xBF, 0x7A, 0x3F, 0x4A, 0x00, 0x00, 0x00,
                        0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
// A PNG opens with 8 signature bytes, followed by the 4-byte length and 4-byte type of its header
// chunk, which puts the big-endian width at byte 16.
constexpr size_t kPngWidthOffset = 16;

/// A valid 8 x 8 header, then an empty text chunk whose checksum the file ends before. A decoder that reads on past
/// the end of its data takes this for an endless run of empty chunks.
const Bytes kEndlessPng{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
                        0x44, 0x52, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x06, 0x00, 0x00,
                        0x00, 0xC4, 0x0F, 0xBE, 0x8B, 0x00, 0x00, 0x00, 0x00, 0x74, 0x45, 0x58, 0x74};

// The rect reads "x y width height" in pixels of the picture, from its top left corner. Extra keys
// in `more` land inside the frame's own dict. Nothing is escaped or checked, which lets the tests
// pass malformed values through.
std::string frameEntry(std::string_view name, std::string_view rect, std::string_view more = "") {
    return fmt::format("<key>{}</key><dict><key>rect</key><string>{}</string>{}</dict>", name, rect, more);
}

// `more` holds keys of the whole sheet, such as texture or density, and is written ahead of the
// frames although it is the second parameter. Where a test leaves the texture key out, it supplies
// a picture with the sheet's base name, such as a.png for a.plist.
std::string sheet(std::string_view frames, std::string_view more = "") {
    return fmt::format("<plist><dict>{}<key>frames</key><dict>{}</dict></dict></plist>", more, frames);
}

class ResourceTest : public EngineTest {
protected:
    // The JPEG is encoded at run time: an empty writable file gives SDL_image a real path to save
    // to, and the bytes are then read back from it. The surface is one flat gray, so lossy
    // compression has no edges to blur.
    Bytes grayJpeg() {
        const std::string path = platform.addWritable("gray.jpg", "");
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 9, 5, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 100, 100, 100));
        IMG_SaveJPG(surface, path.c_str(), 90);
        SDL_FreeSurface(surface);
        return readFile(path).value();
    }

    // Each test runs on a fresh fixture object, but these references lead to the same two
    // process-wide caches every time.
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    TextureCache& textures = TextureCache::instance();
};

TEST_F(ResourceTest, PngAndJpegDecodeOnOtherThreads) {
    // The capture runs grayJpeg() on the test's own thread before the task starts, so the worker
    // does nothing but decode. The async policy forces a real thread; the default policy could
    // defer the work until get().
    auto jpegTask = std::async(std::launch::async, [file = grayJpeg()] { return Image::decode(file, "jpeg"); });
    auto pngTask = std::async(std::launch::async, [] { return Image::decode(kPalettePng, "png"); });
    const Image png = pngTask.get().value();
    // A fully transparent pixel comes out with its colour cleared too: the green entry is expected
    // as all zeros.
    EXPECT_THAT(png.pixels(), ElementsAre(ColorRGBA{255, 0, 0, 255}, ColorRGBA{0, 0, 0, 0}));
    // Sizes are in points, pixels divided by density: 2 x 1 pixels at density 2 make 1 x 0.5.
    EXPECT_EQ(Texture::create(png)->size(), (Size{1, 0.5F}));

    const Image jpeg = jpegTask.get().value();
    EXPECT_EQ(jpeg.width(), 9);
    // (8, 4) is the last pixel of the 9 x 5 picture. A row is 27 bytes of RGB, not a multiple of
    // four, so a decoder that mistook the row stride would go wrong by here.
    EXPECT_THAT(jpeg.pixel(8, 4).rgb(), IsColor({100, 100, 100}));
    EXPECT_EQ(jpeg.pixel(8, 4).a, kOpaque);
}

TEST_F(ResourceTest, ABadImageGivesOneLineWithItsName) {
    Bytes huge = kPalettePng;
    // Setting the highest byte of the width makes the picture claim more than two billion pixels
    // per row, while the data stays as short as before.
    huge[kPngWidthOffset] = 0x7F;
    platform.addAsset("huge.png", huge);
    // The closing chunk of a PNG takes 12 bytes, so dropping 24 also removes the last 12 bytes of
    // what precedes it.
    platform.addAsset("cut.png", ByteView(kPalettePng).first(kPalettePng.size() - 24));
    platform.addAsset("cut.jpg", ByteView(grayJpeg()).first(40));
    platform.addAsset("empty.png", "");
    platform.addAsset("text.png", "no picture");
    platform.addAsset("endless.png", kEndlessPng);
    for (const char* name : {"huge.png", "cut.png", "cut.jpg", "empty.png", "text.png", "endless.png", "missing.png"}) {
        EXPECT_FALSE(Sprite::createFromFile(name)) << name;
        // Taking the errors within the loop ties them to this name: one failure must log exactly
        // one line, neither none nor a second from an outer layer.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(name)));
    }
    // 2 x 2 pixels of four bytes need 16, so 15 is one byte short.
    EXPECT_FALSE(Image::fromRgba(2, 2, Bytes(15)));
}

TEST_F(ResourceTest, ADenseSheetIsMeasuredInPointsAndDrawnSharp) {
    // At density 2 the 40 pixel picture measures 20 x 20 points, and all the sheet's numbers are
    // halved alike: insets 2 4 6 8 become 1 2 3 4, and the offset -4 6 becomes -2 3.
    addImage("ui/pictures.png", quartersImage(40));
    platform.addAsset("ui/main.plist",
                      sheet(frameEntry("panel", "0 0 40 40", "<key>insets</key><string>2 4 6 8</string>") +
                                frameEntry("trimmed", "20 0 20 10",
                                           "<key>size</key><string>60 40</string>"
                                           "<key>offset</key><string>-4 6</string>"),
                            "<key>texture</key><string>pictures.png</string><key>density</key><real>2</real>"));
    ASSERT_TRUE(frames.addSheet("ui/main.plist"));
    // The picture lies in a shared page that is measured in its own pixels, so the frames keep their own size apart.
    const SpriteFrame& trimmed = *frames.find("trimmed");
    EXPECT_TRUE(TexturePages::shared().holds(trimmed.texture()));
    // Three sizes of one frame: the trimmed picture in points (20 x 10 pixels become 10 x 5), its
    // rect in page pixels (20 x 10), and the untrimmed size that layout sees (60 x 40 become 30 x
    // 20).
    EXPECT_EQ(trimmed.pictureSize(), (Size{10, 5}));
    EXPECT_EQ(trimmed.rect().size(), (Size{20, 10}));
    EXPECT_EQ(trimmed.size(), (Size{30, 20}));
    EXPECT_EQ(trimmed.offset(), Vec2(-2, 3));
    EXPECT_EQ(frames.rectInFile("trimmed"), (Rect{10, 0, 10, 5}));
    EXPECT_FALSE(frames.rectInFile("missing"));
    EXPECT_EQ(NineSliceSprite::createWithFrameName("panel")->insets(), (Insets{1, 2, 3, 4}));

    // Two screen pixels per point match the sheet's density. The panel covers 0 to 20 on both
    // axes, so samples half a point from its centre lie one pixel from the colour seam and would
    // show any blur; x = 20 is just past its edge.
    setScreen({1600, 960}, {800, 480});
    show(Sprite::createWithFrameName("panel"), {10, 10});
    render();
    EXPECT_EQ(colorAt({9.5F, 10}), kRed);
    EXPECT_EQ(colorAt({10, 9.5F}), kYellow);
    EXPECT_EQ(colorAt({20, 5}), kBlack);

    // Stretched, it slices as the same frame does in a texture of its own density.
    scene().removeAllChildren();
    // Each call leaves the scene empty again, so two drawings differ by nothing but the frame
    // passed in. The target size of 70 x 45 differs from the panel's 20 x 20 on both axes, so both
    // stretch.
    const auto stretched = [&](SpriteFrame* frame) {
        const Ref<NineSliceSprite> panel = NineSliceSprite::create(frame);
        panel->setContentSize({70, 45});
        show(panel, {50, 40});
        const Image drawn = render();
        scene().removeAllChildren();
        return drawn;
    };
    const Image inThePages = stretched(frames.find("panel"));
    textures.clear();
    Texture* own = textures.load("ui/pictures.png");
    EXPECT_EQ(own->size(), (Size{20, 20}));
    // This frame comes from a bare texture rather than a sheet, so the insets are given by hand,
    // already in points.
    const Ref<SpriteFrame> alone = SpriteFrame::create(own, Rect::at({}, own->size()));
    alone->setInsets({1, 2, 3, 4});
    EXPECT_EQ(inThePages.pixels().size(), stretched(alone).pixels().size());
    EXPECT_TRUE(std::ranges::equal(inThePages.pixels(), stretched(alone).pixels()));
}

TEST_F(ResourceTest, ARemovedSheetLivesOnInItsSpritesAndGivesBackItsAreaAfterThem) {
    TexturePages& pages = TexturePages::shared();
    // The shared pages may hold pictures from elsewhere, so every later count is relative to this
    // one.
    const size_t before = pages.pictureCount();
    for (const std::string name : {"a", "b"}) {
        addImage(name + ".png", quartersImage(8));
        // Both sheets define a frame named "shared", which lets the test see that removing one
        // sheet leaves the other's frame of that name in place.
        platform.addAsset(name + ".plist", sheet(frameEntry(name, "0 0 4 4") + frameEntry("shared", "0 4 8 4")));
        ASSERT_TRUE(frames.addSheet(name + ".plist"));
    }
    EXPECT_EQ(pages.pictureCount(), before + 2);
    // The files' own textures went once their pictures were in the pages.
    EXPECT_EQ(textures.size(), 0);
    Ref<Sprite> sprite = Sprite::createWithFrameName("a");
    const SpriteFrame* shown = sprite->frame();
    frames.removeSheet("a.plist");
    // Removing a sheet a second time does nothing and logs nothing: the single error expected
    // below comes from setFrameName.
    frames.removeSheet("a.plist");
    EXPECT_FALSE(frames.find("a"));
    ASSERT_TRUE(frames.find("shared"));
    EXPECT_FALSE(sprite->setFrameName("a"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("frame a")));
    // Loaded again while the sprite shows it, the sheet comes back as it was, without being read again.
    ASSERT_TRUE(frames.addSheet("a.plist"));
    // Comparing addresses is sound because the sprite has held its frame throughout, so the
    // address cannot have been reused by a new one.
    EXPECT_EQ(frames.find("a"), shown);
    EXPECT_EQ(pages.pictureCount(), before + 2);
    frames.removeSheet("a.plist");

    // A sheet that arrives meanwhile cannot take the area that the sprite still shows.
    addImage("c.png", Image(8, 8, withAlpha(kBlue, kOpaque)));
    platform.addAsset("c.plist", sheet(frameEntry("c", "0 0 8 8")));
    ASSERT_TRUE(frames.addSheet("c.plist"));
    // Three areas are in use: b, c, and a, whose sheet is removed but whose frame the sprite still
    // holds. Had c been given a's area, the sample below would be blue instead of red.
    EXPECT_EQ(pages.pictureCount(), before + 3);
    show(sprite, {10, 10});
    render();
    EXPECT_EQ(colorAt({9, 11}), kRed);

    // The scene and the local reference both hold the sprite, so both must let go before
    // purgeUnused can free the area.
    sprite->removeFromParent();
    sprite.reset();
    frames.purgeUnused();
    EXPECT_EQ(pages.pictureCount(), before + 2);
    frames.removeSheet("c.plist");
    EXPECT_EQ(pages.pictureCount(), before + 1);
    frames.clear();
    EXPECT_EQ(pages.pictureCount(), before);
}

TEST_F(ResourceTest, NoDecodedSheetWaitsWhileADispatchKeepsItsFramesAlive) {
    // A sheet too large for the pages: it keeps its texture, and its pixels until they are drawn, so that drawing it
    // does not decode it again.
    const int largeSide = TexturePages::kDefaultSide / 2;
    addImage("large.png", Image(largeSide, largeSide, withAlpha(kBlue, kOpaque)));
    platform.addAsset("large.plist", sheet(frameEntry("large", fmt::format("0 0 {0} {0}", largeSide))));
    addImage("small.png", quartersImage(8));
    platform.addAsset("small.plist", sheet(frameEntry("small", "0 0 4 4")));
    Ref<Sprite> shown;
    {
        // Objects released during a dispatch may live until it ends, so the checks inside this
        // block see the caches while the first frames still exist. `shown` is declared outside to
        // outlast it.
        const DispatchScope dispatch;
        ASSERT_TRUE(frames.addSheet("small.plist"));
        ASSERT_TRUE(frames.addSheet("large.plist"));
        // The small sheet's file texture outlives the call with its first frames, but not its decoded pixels.
        ASSERT_TRUE(textures.find("small.png"));
        EXPECT_FALSE(textures.find("small.png")->keepsPixels());
        EXPECT_TRUE(textures.find("large.png")->keepsPixels());
        EXPECT_NE(frames.textureOf("large.plist"), frames.textureOf("small.plist"));

        // Once removed, a sheet's own texture leaves the cache at once unless a sprite shows it.
        frames.removeSheet("large.plist");
        EXPECT_FALSE(textures.find("large.png"));
        ASSERT_TRUE(frames.addSheet("large.plist"));
        shown = Sprite::createWithFrameName("large");
        frames.removeSheet("large.plist");
        EXPECT_TRUE(textures.find("large.png"));
    }
    shown.reset();
    // With the dispatch over and the sprite gone, nothing holds the large texture, and the purge
    // drops it.
    textures.purgeUnused();
    EXPECT_FALSE(textures.find("large.png"));
}

TEST_F(ResourceTest, SheetsShareADrawCallWithPlainQuadsAndAreReadAgainAfterALostContext) {
    addImage("one.png", quartersImage(8));
    addImage("two.png", quartersImage(8));
    platform.addAsset("one.plist", sheet(frameEntry("red", "0 0 4 4")));
    // Density 2 turns this 4 x 4 pixel frame into 2 x 2 points, so sheets of different densities
    // are drawn from one page.
    platform.addAsset("two.plist", sheet(frameEntry("yellow", "4 4 4 4"), "<key>density</key><real>2</real>"));
    ASSERT_TRUE(frames.addSheet("one.plist"));
    ASSERT_TRUE(frames.addSheet("two.plist"));
    EXPECT_EQ(frames.textureOf("one.plist"), frames.textureOf("two.plist"));
    // Overlapping in turn, with a plain quad between them.
    show(Sprite::createWithFrameName("red"), {10, 10});
    show(Sprite::createWithFrameName("yellow"), {12, 12});
    show(ColorLayer::create(withAlpha(kGreen, kOpaque), {2, 2}), {12, 8});
    show(Sprite::createWithFrameName("red"), {14, 14});
    const Image drawn = render();
    // One draw call needs both sheets on the same page and the plain quad in the same batch. A
    // batch that reordered quads to get there would fail the next checks: (11.5, 11.5) lies in
    // both the first red sprite and the yellow one drawn over it.
    EXPECT_EQ(Renderer::instance().stats().drawCalls, 1);
    EXPECT_EQ(colorAt({8.5F, 8.5F}), kRed);
    EXPECT_EQ(colorAt({11.5F, 11.5F}), kYellow);
    EXPECT_EQ(colorAt({12.5F, 9}), kGreen);
    EXPECT_EQ(colorAt({15.5F, 15.5F}), kRed);
    EXPECT_FALSE(frames.textureOf("one.plist")->keepsPixels());

    loseGlContext();
    // No pixels were kept in memory, so an equal picture after the loss means that the page was
    // filled again from the files.
    EXPECT_TRUE(std::ranges::equal(drawn.pixels(), render().pixels()));
    EXPECT_FALSE(frames.textureOf("one.plist")->keepsPixels());
}

TEST_F(ResourceTest, ABadSheetGivesOneLineWithItsNameAndAddsNoFrame) {
    addImage("bad.png", quartersImage(8));
    // This valid frame comes first in the sheets that fail on a later entry, so a loader that
    // added frames while still parsing would leave it behind.
    const std::string good = frameEntry("good", "0 0 4 4");
    for (const std::string& text : {
             std::string(),
             std::string("<plist><dict>"),
             std::string("<plist/>"),
             sheet(good + "<key>dangling</key>"),
             sheet(good + frameEntry("short", "0 0 4")),
             sheet(good + frameEntry("outside", "6 0 4 4")),
             sheet(good + frameEntry("nan", "0 0 nan 4")),
             sheet(good + frameEntry("insets", "0 0 4 4", "<key>insets</key><string>x</string>")),
             sheet(good, "<key>density</key><real>0</real>"),
             sheet(good, "<key>texture</key><string>bad.missing.png</string>"),
         }) {
        platform.addAsset("bad.plist", text);
        EXPECT_FALSE(frames.addSheet("bad.plist")) << text;
        // "bad." matches both bad.plist and bad.missing.png, since the line may name either the
        // sheet or the picture it could not load.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("bad."))) << text;
        EXPECT_FALSE(frames.find("good"));
    }
}

TEST_F(ResourceTest, ASheetsNamesAreReadWithoutItsPicture) {
    platform.addAsset("named.plist", sheet(frameEntry("first", "0 0 4 4") + frameEntry("second", "4 0 4 4"),
                                           "<key>texture</key><string>absent.png</string>"));
    // The picture was never added, so success with no error logged shows that reading the names
    // does not try to load it.
    EXPECT_THAT(readSpriteSheetNames("named.plist"), testing::Optional(ElementsAre("first", "second")));
    EXPECT_FALSE(textures.find("absent.png"));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());

    for (const std::string& text : {std::string(), std::string("<plist><dict>"), std::string("<plist/>")}) {
        platform.addAsset("bad.plist", text);
        // A sheet that cannot be read gives nullopt, which callers can tell apart from a list of
        // names.
        EXPECT_EQ(readSpriteSheetNames("bad.plist"), std::nullopt) << text;
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("bad.plist"))) << text;
    }
    EXPECT_EQ(readSpriteSheetNames("missing.plist"), std::nullopt);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("missing.plist")));
}

TEST_F(ResourceTest, ATextureFilledInStripsKeepsNoPixelsAndAfterALostContextIsFilledAgain) {
    const Image picture = quartersImage(8);
    constexpr int kStripRows = 2;
    int strips = 0;
    // No strip has a negative index, so -1 means that none fails.
    int failingStrip = -1;
    // The source is called again after a lost context, not just at creation, and it captures by
    // reference. The picture and counters must therefore outlive every refill, which declaring
    // them before the texture ensures here.
    const auto sendStrips = [&](const StripSink& send) {
        for (int y = 0; y < picture.height(); y += kStripRows) {
            if (y / kStripRows == failingStrip)
                return false;
            Image strip(picture.width(), kStripRows);
            strip.copy(0, 0, picture, {0, y, picture.width(), kStripRows});
            send(y, strip);
            ++strips;
        }
        return true;
    };
    const Ref<Texture> texture = Texture::fromSource(8, 8, {.makeInStrips = sendStrips});
    ASSERT_TRUE(texture);
    show(Sprite::createWithTexture(texture), {20, 20});
    // Renders first, then samples the quarters in the order top left, top right, bottom left,
    // bottom right. The 8 x 8 sprite centred on (20, 20) spans 16 to 24, so 17.5 and 22.5 fall
    // well inside its halves.
    const auto quarters = [&] {
        render();
        return std::array{colorAt({17.5F, 22.5F}), colorAt({22.5F, 22.5F}), colorAt({17.5F, 17.5F}),
                          colorAt({22.5F, 17.5F})};
    };
    EXPECT_EQ(quarters(), (std::array{kRed, kGreen, kBlue, kYellow}));
    // Eight rows in strips of two make four, so creating and first drawing the texture ran the
    // source once in total.
    EXPECT_EQ(strips, 4);
    EXPECT_FALSE(texture->keepsPixels());
    // Pixels can still be copied out although the texture keeps none, and the copy must not leave
    // any kept behind.
    EXPECT_TRUE(std::ranges::equal(texture->copyPixels({0, 0, 8, 8}).pixels(), picture.pixels()));
    EXPECT_FALSE(texture->keepsPixels());

    loseGlContext();
    EXPECT_EQ(quarters(), (std::array{kRed, kGreen, kBlue, kYellow}));
    // What a failing source leaves out is clear, not whatever the card held there.
    failingStrip = 2;
    loseGlContext();
    EXPECT_EQ(quarters(), (std::array{kRed, kGreen, kBlack, kBlack}));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(ResourceTest, AStripSourceThatFindsAFaultLateStartsOverFromTheTop) {
    const Image picture = quartersImage(8);
    const auto sendStrips = [&](const StripSink& send) {
        // The top half as it turned out to be wrong, then the whole picture afresh.
        const Image wrong(picture.width(), picture.height() / 2, ColorRGBA{255, 255, 255, 255});
        // Strips may differ in height and may return to rows already sent, the later one winning.
        // If the sink accepted rows only in rising order, the two upper samples would stay white.
        send(0, wrong);
        send(0, picture);
        return true;
    };
    const Ref<Texture> texture = Texture::fromSource(8, 8, {.makeInStrips = sendStrips});
    show(Sprite::createWithTexture(texture), {20, 20});
    render();
    EXPECT_EQ(colorAt({17.5F, 22.5F}), kRed);
    EXPECT_EQ(colorAt({22.5F, 22.5F}), kGreen);
    EXPECT_EQ(colorAt({22.5F, 17.5F}), kYellow);
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

} // namespace
