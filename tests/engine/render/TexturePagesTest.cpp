/*
 * Packs pictures into shared texture pages and checks both where they land and how they look.
 * Layout tests compare pixel rectangles, in which a picture takes its own size plus padding on
 * each side and pictures stand side by side on shelves. Drawing tests render a placed picture,
 * change the pages or drop the GL context, and render again to compare. A picture that its owner
 * draws into later comes with a callback, which has to rebuild it after the context is lost.
 */
#include "render/TexturePages.h"

#include "engine/render/Pictures.h"
#include "engine/support/EngineTest.h"
#include "render/ColorLayer.h"
#include "render/Renderer.h"
#include "render/Sprite.h"

using namespace engine;

class TexturePagesTest : public EngineTest {
protected:
    /// A sprite of `place`, magnified so that filtering at the picture's edges shows.
    Sprite* showPlaced(const TexturePages::Place& place, Vec2 position) {
        // Places are measured in pixels but frames in points, so the rectangle is divided by the
        // density: 8 pixels at density 2 are 4 points.
        const float perPixel = 1 / place.page->density();
        const Rect points = Rect::at(Vec2(place.pixels.x, place.pixels.y) * perPixel,
                                     Size(place.pixels.width, place.pixels.height) * perPixel);
        Sprite* sprite = show(Sprite::create(SpriteFrame::create(place.page, points)), position);
        sprite->setScale(kMagnified);
        return sprite;
    }

    // Makes an 8-pixel picture 48 units wide at density 1.
    static constexpr float kMagnified = 6;
};

namespace {

/// Whether the two pictures differ by no more than rounding in any channel.
bool nearlyEqual(const Image& left, const Image& right) {
    // Filtering the same texels at another spot of a larger texture may round differently, so a
    // channel may be off by 2.
    constexpr int kRounding = 2;
    const auto near = [](ColorRGBA a, ColorRGBA b) {
        return std::abs(a.r - b.r) <= kRounding && std::abs(a.g - b.g) <= kRounding &&
               std::abs(a.b - b.b) <= kRounding && std::abs(a.a - b.a) <= kRounding;
    };
    // The comparison also fails when the pixel counts differ.
    return std::ranges::equal(left.pixels(), right.pixels(), near);
}

} // namespace

TEST_F(TexturePagesTest, APackedPictureLooksAsItsOwnTextureAndPicturesShareADrawCall) {
    TexturePages pages(64, TexturePages::kDefaultPadding);
    const Image quarters = quartersImage(8);
    // The white picture goes in first to be the neighbour of the quarters. If filtering reached
    // across the padding, white would show at their edges.
    const TexturePages::Place first = pages.add(Image(8, 8, withAlpha(kWhite, kOpaque)));
    const TexturePages::Place second = pages.add(quarters);
    ASSERT_TRUE(first.page && second.page);
    EXPECT_EQ(first.page, second.page);

    show(Sprite::createWithTexture(Texture::create(quarters)), {100, 100})->setScale(kMagnified);
    const Image alone = render();
    scene().removeAllChildren();
    showPlaced(second, {100, 100});
    const Image packed = render();
    EXPECT_TRUE(nearlyEqual(alone, packed));

    // Overlapping in turn, two pictures of one page still take one call.
    scene().removeAllChildren();
    // The copies are 48 units wide and 10 apart, so they overlap and cannot be drawn out of order
    // to save calls. One call is possible because both pictures are in the same texture.
    for (int i = 0; i < 4; ++i)
        showPlaced(i % 2 ? first : second, {100.0F + 10 * i, 100});
    render();
    EXPECT_EQ(Renderer::instance().stats().drawCalls, 1);
}

TEST_F(TexturePagesTest, APageThatGrowsOrLosesItsContextKeepsWhatItShows) {
    constexpr int kSide = 2048;
    TexturePages pages(kSide, TexturePages::kDefaultPadding);
    const Texture* page = pages.add(quartersImage(16)).page;
    // Before it is drawn, a page grows by steps to what it holds.
    ASSERT_EQ(pages.add(Image(8, 200, withAlpha(kGreen, kOpaque))).page, page);
    EXPECT_EQ(page->pixelHeight(), 256);
    showPlaced(pages.add(quartersImage(16)), {200, 200});
    // This render puts the page on the card, so that the next growth has to happen there and keep
    // the pixels already in place.
    const Image before = render();
    // Taller than what is left of the page's present height, so it must grow: on the card, to the 528 rows that it
    // needs and half its side besides, rounded up to a step, which leaves the rest of its side unheld.
    ASSERT_EQ(pages.add(Image(8, 300, withAlpha(kRed, kOpaque))).page, page);
    // 528 + 1024 = 1552, and 1664 is the next multiple of 128.
    EXPECT_EQ(page->pixelHeight(), 1664);
    // Growing changes what share of the page's height a picture takes, so its texture coordinates
    // change. An unchanged version shows that the 400 further rows fitted into the room already
    // held.
    const unsigned coordinates = page->coordinatesVersion();
    ASSERT_EQ(pages.add(Image(8, 400)).page, page);
    EXPECT_EQ(page->coordinatesVersion(), coordinates) << "it grows only once";
    // It grew on the card, and the process keeps only what was put in.
    EXPECT_FALSE(page->keepsPixels());
    EXPECT_TRUE(nearlyEqual(before, render()));

    // The card's copy is gone now, so the page has to be filled again from the pictures that were
    // put in.
    loseGlContext();
    EXPECT_TRUE(nearlyEqual(before, render()));
    EXPECT_FALSE(page->keepsPixels());
}

TEST_F(TexturePagesTest, APictureThatItsOwnerDrawsIntoIsMadeAgainByItsOwner) {
    TexturePages pages(64, TexturePages::kDefaultPadding);
    const Image patch(4, 4, withAlpha(kBlue, kOpaque));
    int made = 0;
    // The page is given an empty picture, and the callback returns it with the patch that is drawn
    // in below, at the same (2, 2). Without that match the picture after the loss would differ
    // from the one before it.
    const TexturePages::Place place = pages.add(Image(8, 8), [&] {
        ++made;
        Image picture(8, 8);
        picture.copy(2, 2, patch, {0, 0, 4, 4});
        return std::optional(picture);
    });
    showPlaced(place, {100, 100});
    render();
    place.page->updateUnused(place.pixels.x + 2, place.pixels.y + 2, patch);
    const Image drawn = render();
    EXPECT_EQ(colorAt({100, 100}), kBlue);
    // Neither adding, drawing nor updating asks the owner for the picture; only the lost context
    // does, and just once.
    EXPECT_EQ(made, 0);
    loseGlContext();
    EXPECT_TRUE(nearlyEqual(drawn, render()));
    EXPECT_EQ(made, 1);
}

TEST_F(TexturePagesTest, ReservedRoomIsClearEvenWhereAPictureWasAndItsOwnerMakesItAgain) {
    TexturePages pages(256, 1);
    // Keeps the page alive when the red picture goes, since a page without pictures is dropped.
    const TexturePages::Place kept = pages.add(Image(8, 8, withAlpha(kGreen, kOpaque)));
    const TexturePages::Place red = pages.add(Image(20, 20, withAlpha(kRed, kOpaque)));
    showPlaced(red, {100, 100});
    // The red pixels have to reach the card before the picture is removed, or there would be
    // nothing to clear.
    render();
    pages.remove(red);
    scene().removeAllChildren();

    const Image patch(8, 8, withAlpha(kBlue, kOpaque));
    int made = 0;
    const TexturePages::Place room = pages.reserve(20, 20, 1, [&] {
        ++made;
        Image picture(20, 20);
        picture.copy(6, 6, patch, {0, 0, 8, 8});
        return std::optional(picture);
    });
    ASSERT_EQ(room.page, kept.page);
    EXPECT_EQ(room.pixels, red.pixels) << "in the area that the red picture left";
    showPlaced(room, {100, 100});
    const Image empty = render();
    // Compares with a point where nothing is drawn, so clear means that the background shows
    // through.
    EXPECT_THAT(colorAt({100, 100}), IsColor(colorAt({300, 300}))) << "nothing of the red picture is left";

    room.page->updateUnused(room.pixels.x + 6, room.pixels.y + 6, patch);
    const Image drawn = render();
    EXPECT_EQ(colorAt({100, 100}), kBlue);
    // The patch covers pixels 6 to 13 of 20, or 4 to either side of the middle. Eight pixels to
    // the left is thus outside the patch but still inside the room.
    EXPECT_THAT(colorAt({100 - 8 * kMagnified, 100}), IsColor(colorAt({300, 300})));
    EXPECT_FALSE(room.page->keepsPixels());
    EXPECT_EQ(made, 0);
    loseGlContext();
    EXPECT_TRUE(nearlyEqual(drawn, render()));
    EXPECT_EQ(made, 1);

    // Room that the page must grow for is clear as well.
    const int height = kept.page->pixelHeight();
    const TexturePages::Place below = pages.reserve(40, 120, 1, [] { return std::optional(Image(40, 120)); });
    ASSERT_EQ(below.page, kept.page);
    EXPECT_GT(kept.page->pixelHeight(), height);
    // Both renders show nothing but a clear room, so they must match although the rooms differ in
    // size.
    scene().removeAllChildren();
    showPlaced(below, {100, 100});
    EXPECT_TRUE(nearlyEqual(empty, render()));
}

TEST_F(TexturePagesTest, ReservedRoomIsClearInEveryKindOfAreaThatAPictureLeft) {
    TexturePages pages(256, 1);
    const ColorRGBA red = withAlpha(kRed, kOpaque);
    // One shelf 42 rows high: a tall picture, a low one with room below it, a picture in that room, and one more
    // tall picture that keeps the shelf from emptying.
    const TexturePages::Place tall = pages.add(Image(20, 40, red));
    // The low picture takes 12 of the shelf's 42 rows with its padding. The 30 left below it hold
    // the next picture, which needs 22, so the two share the same x.
    const TexturePages::Place low = pages.add(Image(20, 10, red));
    const TexturePages::Place inRoomBelow = pages.add(Image(20, 20, red));
    const TexturePages::Place last = pages.add(Image(20, 40, red));
    ASSERT_EQ(inRoomBelow.pixels.x, low.pixels.x);
    ASSERT_GT(inRoomBelow.pixels.y, low.pixels.y);
    // Drawn once so that all four areas really hold red on the card.
    for (const TexturePages::Place& place : {tall, low, inRoomBelow, last})
        showPlaced(place, {100, 100});
    render();
    scene().removeAllChildren();
    pages.remove(tall);
    pages.remove(inRoomBelow);

    const auto reserve = [&](int width, int height) {
        return pages.reserve(width, height, 1, [=] { return std::optional(Image(width, height)); });
    };
    // The order matters: the 40-high room uses up the tall picture's area, the next one takes the
    // area below the low picture, and with no freed area left the third goes to the unused end of
    // the shelf.
    const TexturePages::Place whereTallWas = reserve(20, 40);
    const TexturePages::Place whereTheRoomBelowWasTaken = reserve(20, 20);
    const TexturePages::Place neverTaken = reserve(20, 20);
    EXPECT_EQ(whereTallWas.pixels, tall.pixels);
    EXPECT_EQ(whereTheRoomBelowWasTaken.pixels, inRoomBelow.pixels);
    EXPECT_GT(neverTaken.pixels.x, last.pixels.x);
    for (const TexturePages::Place& room : {whereTallWas, whereTheRoomBelowWasTaken, neverTaken}) {
        ASSERT_EQ(room.page, low.page);
        scene().removeAllChildren();
        showPlaced(room, {100, 100});
        render();
        EXPECT_THAT(colorAt({100, 100}), IsColor(colorAt({300, 300}))) << room.pixels.x << ", " << room.pixels.y;
    }
}

TEST_F(TexturePagesTest, AreasAreReusedPagesGoWhenEmptyAndWhatDoesNotFitIsRefused) {
    TexturePages pages(64, 1);
    // 63 pixels and a padding of 1 on each side make 65, one more than the page has.
    EXPECT_FALSE(pages.add(Image(63, 10)).page) << "too wide with its padding";
    EXPECT_FALSE(pages.add(Image()).page);

    const TexturePages::Place big = pages.add(Image(40, 40));
    const TexturePages::Place small = pages.add(Image(10, 10));
    EXPECT_EQ((PixelRect{1, 1, 40, 40}), big.pixels);
    // x = 43 follows from the first picture's 1 + 40, its right padding and the left padding of
    // this one.
    EXPECT_EQ((PixelRect{43, 1, 10, 10}), small.pixels);
    // 30 pixels need 32 with padding, but only 10 columns are left beside the two pictures and 22
    // rows below the shelf.
    EXPECT_NE(pages.add(Image(30, 30)).page, big.page) << "no room left beside or below";
    EXPECT_EQ(pages.pageCount(), 2);

    pages.remove(big);
    // This takes 22 of the 42 columns that the big picture left. The other 20 are just enough for
    // the next one, 18 wide with its padding.
    const TexturePages::Place reused = pages.add(Image(20, 20));
    EXPECT_EQ(reused.page, big.page);
    EXPECT_EQ((PixelRect{1, 1, 20, 20}), reused.pixels);
    const TexturePages::Place beside = pages.add(Image(18, 40));
    EXPECT_EQ((PixelRect{23, 1, 18, 40}), beside.pixels) << "in what the reused area left";

    // The first page still holds `beside`, so both pages stay until that goes as well.
    pages.remove(small);
    pages.remove(reused);
    EXPECT_EQ(pages.pictureCount(), 2);
    EXPECT_EQ(pages.pageCount(), 2);
    pages.remove(beside);
    EXPECT_EQ(pages.pageCount(), 1);
}

// The wide picture needs 62 columns, more than either removed picture had. It fits only because
// the emptied shelf counts as one free area again; below the shelf just 10 rows are left, so
// otherwise a second page would open.
TEST_F(TexturePagesTest, AShelfWhosePicturesAreAllGoneTakesAWidePictureAgain) {
    TexturePages pages(64, 1);
    const TexturePages::Place kept = pages.add(Image(60, 10));
    const TexturePages::Place tall = pages.add(Image(20, 40));
    const TexturePages::Place small = pages.add(Image(10, 10));
    EXPECT_EQ((PixelRect{1, 13, 20, 40}), tall.pixels);
    EXPECT_EQ((PixelRect{23, 13, 10, 10}), small.pixels);
    pages.remove(tall);
    pages.remove(small);

    const TexturePages::Place wide = pages.add(Image(60, 40));
    EXPECT_EQ(wide.page, kept.page);
    EXPECT_EQ((PixelRect{1, 13, 60, 40}), wide.pixels);
    EXPECT_EQ(pages.pageCount(), 1);
}

// The sprites cover 8 to 12 and 10 to 14 on both axes and the plain quad 9 to 13, so the three
// have to be drawn in turn. One call for all of them means that the plain quad needs no other
// texture than the page.
TEST_F(TexturePagesTest, PlainQuadsShareADrawCallWithThePicturesOfTheSharedPages) {
    const TexturePages::Place place = TexturePages::shared().add(quartersImage(8), 1);
    ASSERT_TRUE(place.page);
    const Rect red = Rect::at(Vec2(place.pixels.x, place.pixels.y), Size(4, 4));
    // Overlapping in turn: a picture, a plain quad over it, and the picture again over that.
    show(Sprite::create(SpriteFrame::create(place.page, red)), {10, 10});
    show(ColorLayer::create(withAlpha(kGreen, kOpaque), {4, 4}), {9, 9});
    show(Sprite::create(SpriteFrame::create(place.page, red)), {12, 12});
    render();
    EXPECT_EQ(Renderer::instance().stats().drawCalls, 1);
    EXPECT_EQ(colorAt({8.5F, 8.5F}), kRed);
    EXPECT_EQ(colorAt({9.5F, 9.5F}), kGreen);
    EXPECT_EQ(colorAt({13.5F, 13.5F}), kRed);
    // The shared pages are not this test's own, so the picture is given back.
    TexturePages::shared().remove(place);
}

TEST_F(TexturePagesTest, PicturesOfAnyDensityShareAPageUnlessTheyWouldFillMuchOfIt) {
    TexturePages pages(64, 1);
    const auto remake = [] { return std::optional(quartersImage(8)); };
    const TexturePages::Place anywhere = pages.addToAnyPage(quartersImage(8), remake);
    EXPECT_EQ(anywhere.page->density(), 1) << "a page opened for any density is measured in its pixels";
    EXPECT_EQ(pages.add(Image(8, 8), 1).page, anywhere.page);
    // At density 2 the picture cannot join a page of density 1, hence the second page and the
    // second draw call below.
    const TexturePages::Place dense = pages.add(quartersImage(8), 2);
    EXPECT_NE(dense.page, anywhere.page);
    // Every page comes back after a lost context.
    showPlaced(anywhere, {100, 100});
    showPlaced(dense, {200, 100});
    const Image drawn = render();
    EXPECT_EQ(Renderer::instance().stats().drawCalls, 2);
    loseGlContext();
    EXPECT_TRUE(nearlyEqual(drawn, render()));
    // This picture is 48 units wide, but the dense one only 8 / 2 x 6 = 24, from 188 to 212, so
    // (190, 90) is just inside its lower left corner.
    EXPECT_EQ(colorAt({110, 110}), kGreen);
    EXPECT_EQ(colorAt({190, 90}), kBlue);
    EXPECT_TRUE(pages.holds(anywhere.page));
    EXPECT_FALSE(pages.holds(Texture::create(8, 8)));
    // An eighth of the page is the most that a picture of any density takes there.
    EXPECT_TRUE(pages.addToAnyPage(Image(16, 32), remake).page);
    // The page has 64 x 64 = 4096 pixels and an eighth is 512. 16 x 32 is exactly that, while 17 x
    // 32 = 544 is over it.
    EXPECT_FALSE(pages.addToAnyPage(Image(17, 32), remake).page);

    // A frame that lies in the pages already is its own copy.
    const Ref<SpriteFrame> frame = SpriteFrame::create(anywhere.page, {1, 1, 8, 8});
    EXPECT_EQ(pages.addFrame(*frame), frame);
}
