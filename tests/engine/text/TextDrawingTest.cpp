/*
 * Draws text and checks the pixels, the draw calls and the pages of the glyph atlas. Many tests
 * keep one frame as the reference, change the way the same text comes about, and demand an
 * identical frame. Draw call counts belong to the latest render(), so they are read straight after
 * it. The atlas belongs to the shared font cache, and its page count shows how much room the
 * glyphs took.
 */
#include "engine/text/TextTest.h"
#include "platform/FileUtils.h"
#include "render/ColorLayer.h"
#include "render/Renderer.h"
#include "text/BitmapLabel.h"
#include "text/GlyphAtlas.h"

#include <utf8/unchecked.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using TextDrawingTest = TextTest;

std::vector<ColorRGBA> pixelsOf(const Image& image) {
    // A copy, so that it stays as it was when the next render() replaces the frame.
    return {image.pixels().begin(), image.pixels().end()};
}

std::string distinctCharacters(int count) {
    std::string text;
    // Takes consecutive code points, so a longer text starts with all the characters of a shorter
    // one.
    for (int i = 0; i < count; ++i)
        utf8::unchecked::append(U'一' + i, std::back_inserter(text));
    return text;
}

TEST_F(TextDrawingTest, DrawsColouredGlyphsInsideADarkOutline) {
    show(ColorLayer::create(withAlpha(kBlue, kOpaque), {100, 100}));
    RichLabel* label =
        show(RichLabel::create("<font color='#FF0000'>国</font><font color='#00ff00ff'>国</font>"), {20, 20});
    render();
    const Rect first{20, 20, 20, 24};
    const Rect second{40, 20, 20, 24};
    EXPECT_GT(countPixels(first, kRed), 30);
    EXPECT_GT(countPixels(first, kBlack), 30);
    // Both glyphs are the same character, so a different colour must fill the same number of
    // pixels.
    EXPECT_EQ(countPixels(second, kGreen), countPixels(first, kRed));
    EXPECT_EQ(countPixels({0, 0, 100, 19}, kBlue), 100 * 19);

    label->setOpacity(0);
    render();
    // At zero opacity the outline has to vanish along with the fill, leaving 20 x 24 pixels of
    // background.
    EXPECT_EQ(countPixels(first, kBlue), 20 * 24);
}

TEST_F(TextDrawingTest, IsSharpAtTheScaleAtWhichItAppears) {
    setScreen({200, 120}, {200, 120});
    FontCache::instance().add("plain40", {.file = kFontFile, .size = 40});
    FontCache::instance().add("plain20", {.file = kFontFile, .size = 20});
    RichLabel* label = show(RichLabel::create("<font face='plain40'>清晰 sharp</font>"), {10, 10});
    const std::vector<ColorRGBA> large = pixelsOf(render());

    label->setMarkup("<font face='plain20'>清晰 sharp</font>");
    label->setScale(2);
    // The position is a fraction off on purpose: the text must land on whole pixels, at 10 and 10,
    // to match the reference.
    label->setPosition({10.3F, 9.8F});
    render();
    // This compares the second frame at the new scale; the one before it is drawn and not looked
    // at.
    EXPECT_TRUE(pixelsOf(render()) == large) << "a scaled node";

    label->setScale(1);
    // With two pixels to a point, (5, 5) is pixel (10, 10) and size 20 is again 40 pixels high.
    label->setPosition({5, 5});
    setScreen({200, 120}, {100, 60});
    EXPECT_TRUE(pixelsOf(render()) == large) << "a dense screen";
}

TEST_F(TextDrawingTest, ComesBackAfterALostContext) {
    show(RichLabel::create("回来"), {10, 10});
    const std::vector<ColorRGBA> before = pixelsOf(render());
    // Without this check, two frames with no text at all would count as equal.
    ASSERT_GT(countPixels({10, 10, 40, 24}, kWhite), 0);
    loseGlContext();
    EXPECT_TRUE(pixelsOf(render()) == before);
}

TEST_F(TextDrawingTest, GlyphsTakeRoomInTheSharedPagesAPartAtATimeAndComeBackAfterALostContext) {
    setScreen({1000, 1000}, {1000, 1000});
    GlyphAtlas& atlas = FontCache::instance().atlas();
    show(RichLabel::create("<font face='font20'>一</font>"), {10, 980});
    render();
    // Holding the page itself lets the test see the same texture grow later.
    const Ref<Texture> page = atlas.glyph(*FontCache::instance().find("font20"), U'一', 20).page;
    ASSERT_TRUE(page);
    const int firstHeight = page->pixelHeight();
    EXPECT_LT(firstHeight, GlyphAtlas::kPageSide) << "the first glyph takes a part, not a page";

    // Several parts' worth, more than lie beside the first.
    constexpr int kLines = 10;
    constexpr int kPerLine = 20;
    constexpr int kBytesPerCharacter = 3;
    const std::string text = distinctCharacters(kLines * kPerLine);
    for (int line = 0; line < kLines; ++line) {
        const std::string part = text.substr(line * kPerLine * kBytesPerCharacter, kPerLine * kBytesPerCharacter);
        show(RichLabel::create("<font face='font44'>" + part + "</font>"), Vec2(0, 20 + 48 * line));
    }
    render();
    // The 200 larger glyphs must enlarge the page that exists; the page count below shows that no
    // second one was started.
    EXPECT_GT(page->pixelHeight(), firstHeight);
    // The frame in which the page grew drew what came before the growth in a call of its own.
    const std::vector<ColorRGBA> before = pixelsOf(render());
    EXPECT_EQ(Renderer::instance().stats().drawCalls, 1);
    EXPECT_EQ(atlas.pageCount(), 1U);
    loseGlContext();
    EXPECT_TRUE(pixelsOf(render()) == before);
}

TEST_F(TextDrawingTest, LabelsOfAnySizeAndColourShareOneDrawCall) {
    for (int i = 0; i < 200; ++i) {
        // Sizes run from 12 to 16 and the green channel differs in every label, so neither may
        // split the batch.
        const std::string markup =
            fmt::format("<font face='font{}' color='#ff{:02x}00'>玩家{}</font>", 12 + i % 5, i, i);
        show(RichLabel::create(markup), Vec2(i % 10 * 70, i / 10 * 20));
    }
    render();
    EXPECT_EQ(Renderer::instance().stats().drawCalls, 1);
}

TEST_F(TextDrawingTest, ALabelIsOneDrawCallForEachPageAndOutlivesAFullAtlas) {
    const GlyphAtlas& atlas = FontCache::instance().atlas();
    // The text is shown twice in a row, so its glyphs return to the first page after the second.
    // Two calls therefore mean one for each page, not one for each change of page.
    const std::string text = distinctCharacters(100);
    RichLabel* label = show(RichLabel::create("<font face='font120'>" + text + text, {120 * 67, 0}));
    // Lines of 67 characters are 8040 points wide; at this scale they take about 724 and fit on
    // the screen.
    label->setScaleX(0.09F);
    const std::vector<ColorRGBA> before = pixelsOf(render());
    ASSERT_EQ(atlas.pageCount(), 2U);
    EXPECT_EQ(Renderer::instance().stats().drawCalls, 2);

    // Enough large glyphs to fill the atlas, after which the first label must still draw as
    // before.
    RichLabel* flood = show(RichLabel::create("<font face='font128'>" + distinctCharacters(400)));
    render();
    flood->removeFromParent();
    EXPECT_LE(atlas.pageCount(), GlyphAtlas::kMaxPages);
    EXPECT_TRUE(pixelsOf(render()) == before);
}

TEST_F(TextDrawingTest, ScalingAnimationsAndLabelsOutOfSightMakeNoGlyphs) {
    // At y 500 this label lies above the screen, which is 480 high, so its large glyphs must take
    // no room.
    show(RichLabel::create("<font face='font128'>" + distinctCharacters(100)), {0, 500});
    RichLabel* label = show(RichLabel::create("<font face='font60'>" + distinctCharacters(12)));
    for (int frame = 0; frame < 20; ++frame) {
        // The scale changes in every frame, from 1 to 1.95; making glyphs for each step would need
        // more pages.
        label->setScale(1 + static_cast<float>(frame) / 20);
        render();
    }
    EXPECT_EQ(FontCache::instance().atlas().pageCount(), 1U);
}

TEST_F(TextDrawingTest, RefusesMissingAndDamagedFonts) {
    platform.addAsset("damaged.ttf", "not a font");
    platform.addAsset("damaged.fnt", "common lineHeight=x\nchar id=");
    // Packaged and writable fonts are tried separately, each once missing and once damaged.
    const std::string damagedFile = platform.addWritable("damaged.ttf", asBytes("not a font"));
    EXPECT_FALSE(FontCache::instance().add("a", {.file = "missing.ttf"}));
    EXPECT_FALSE(FontCache::instance().add("b", {.file = "damaged.ttf"}));
    EXPECT_FALSE(FontCache::instance().add("c", {.file = platform.writableFolder() + "missing.ttf"}));
    EXPECT_FALSE(FontCache::instance().add("d", {.file = damagedFile}));
    EXPECT_FALSE(BitmapLabel::create("1", "missing.fnt"));
    EXPECT_FALSE(BitmapLabel::create("1", "damaged.fnt"));
    // The errors come in the order of the calls, and taking them keeps the fixture from failing
    // the test.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("missing.ttf is missing"), HasSubstr("damaged.ttf is damaged"),
                                          HasSubstr("missing.ttf is missing"), HasSubstr("damaged.ttf is damaged"),
                                          HasSubstr("missing.fnt"), HasSubstr("damaged.fnt")));
}

TEST_F(TextDrawingTest, AFontReadFromItsFileDrawsAsTheSameFontHeldWhole) {
    platform.addAsset("packaged.ttc", readFile(kFontFile).value());
    // Size and outline have to match those of font20, or the frames would differ for that reason
    // alone.
    FontCache::instance().add("packaged", {.file = "packaged.ttc", .size = 20, .outlineWidth = 1});
    RichLabel* label = show(RichLabel::create("<font face='font20'>字形 Glyph</font>"), {10, 10});
    const std::vector<ColorRGBA> fromFile = pixelsOf(render());
    ASSERT_GT(countPixels({10, 10, 100, 24}, kWhite), 0);
    label->setMarkup("<font face='packaged'>字形 Glyph</font>");
    EXPECT_TRUE(pixelsOf(render()) == fromFile);
}

TEST_F(TextDrawingTest, DrawsBitmapFonts) {
    // The left half, for "1", is white and takes on the label's colour; the right half, for "2",
    // is green and stays green under yellow.
    Image digits(20, 10, withAlpha(kWhite, kOpaque));
    for (int y = 0; y < 10; ++y)
        std::ranges::fill(digits.row(y).subspan(10), withAlpha(kGreen, kOpaque));
    addImage("fonts/digits.png", digits);
    platform.addAsset("fonts/digits.fnt", "common lineHeight=16\r\npage id=0 file=\"digits.png\"\r\n"
                                          "char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=14\r\n"
                                          "char id=50 x=10 y=0 width=10 height=10 xoffset=1 yoffset=6 xadvance=14\r\n"
                                          "kerning first=49 second=50 amount=-2\r\n");
    BitmapLabel* label = show(BitmapLabel::create("12?", "fonts/digits.fnt"), {13, 8});
    label->setColor(kYellow);
    render();
    // 14 + 14 less 2 for kerning is 26; the "?" is not in the font and adds nothing.
    EXPECT_EQ(label->contentSize(), (Size{26, 16}));
    EXPECT_EQ(countPixels({0, 6, 10, 10}, kYellow), 100);
    // The "2" starts at 14 - 2 + 1 = 13, and its offset of 6 from the top of 16 puts it at y 0 to
    // 10.
    EXPECT_EQ(countPixels({13, 0, 10, 10}, kGreen), 100);

    label->setString("1\n1");
    // Two lines of 16, as wide as one advance.
    EXPECT_EQ(label->contentSize(), (Size{14, 32}));
}

} // namespace
