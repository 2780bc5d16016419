/*
 * Draws sprites and related nodes, then reads pixels back to check their geometry, blending,
 * texture wrapping, progress, grid and particle effects. A test builds nodes, puts them in the
 * scene with `show`, renders a frame and asks `colorAt` for chosen points, often just inside and
 * just outside an expected edge. The scene keeps what was shown, so a change made through the
 * returned pointer takes effect at the next render. Tests that depend on time advance it with
 * `runFor` before they look.
 */
#include "render/Sprite.h"

#include "engine/render/Pictures.h"
#include "engine/support/EngineTest.h"
#include "render/GridAction.h"
#include "render/NineSliceSprite.h"
#include "render/ParticleSystem.h"
#include "render/ProgressTimer.h"
#include "render/QuadAtlas.h"
#include "render/Renderer.h"

using namespace engine;

class SpriteTest : public EngineTest {};

// The 20-unit square is centred on (100, 50), so it covers x from 90 up to 110 and y from 40 up to
// 60. The upper bounds are excluded: y = 59 is lit and y = 60 is not.
TEST_F(SpriteTest, ShowsItsPictureUprightAroundItsPosition) {
    show(Sprite::createWithTexture(Texture::create(quartersImage(20))), {100, 50});
    show(Sprite::create(), {300, 50});
    render();
    EXPECT_EQ(colorAt({90, 59}), kRed);
    EXPECT_EQ(colorAt({109, 59}), kGreen);
    EXPECT_EQ(colorAt({90, 40}), kBlue);
    EXPECT_EQ(colorAt({109, 40}), kYellow);
    EXPECT_EQ(colorAt({89, 50}), kBlack);
    EXPECT_EQ(colorAt({100, 60}), kBlack);
    // The sprite without a texture is in the scene too, yet it must add no quad.
    EXPECT_EQ(Renderer::instance().stats().quadsDrawn, 1);
}

TEST_F(SpriteTest, FlippingMirrorsThePictureAndItsOffset) {
    // A 20 x 10 piece that sits (30, 20) off the centre of a 100 x 60 picture. With the sprite at
    // (200, 200) the piece is centred on (230, 220), red to the left of that and green to the
    // right.
    const auto topHalf = SpriteFrame::create(Texture::create(quartersImage(20)), {0, 0, 20, 10}, {30, 20}, {100, 60});
    Sprite* sprite = show(Sprite::create(topHalf), {200, 200});
    EXPECT_EQ(sprite->contentSize(), (Size{100, 60}));
    render();
    EXPECT_EQ(colorAt({225, 220}), kRed);
    EXPECT_EQ(colorAt({235, 220}), kGreen);

    // The flips negate the offset as well, so the piece moves to (170, 180) and its red half is
    // now on the right.
    sprite->setFlipX(true);
    sprite->setFlipY(true);
    render();
    EXPECT_EQ(colorAt({175, 180}), kRed);
    EXPECT_EQ(colorAt({165, 180}), kGreen);
    EXPECT_EQ(colorAt({225, 220}), kBlack);
}

TEST_F(SpriteTest, NeitherOpacityNorTintPassesToChildrenAndAFrameSetLaterSizesTheSprite) {
    Sprite* parent = show(cornerSprite(plainTexture(kRed, 10)));
    parent->setOpacity(0);
    parent->setColor(kBlack);
    // The child starts without a picture and so without a size; `setFrame` has to supply both.
    const Ref<Sprite> child = Sprite::create();
    child->setAnchor(kAnchorBottomLeft);
    child->setPosition({20, 0});
    child->setFrame(SpriteFrame::create(plainTexture(kWhite, 10)));
    parent->addChild(child);
    EXPECT_EQ(child->contentSize(), (Size{10, 10}));
    render();
    EXPECT_THAT(colorAt({5, 5}), IsColor(kBlack));
    EXPECT_THAT(colorAt({25, 5}), IsColor(kWhite));
}

// Channels multiply: yellow (255, 255, 0) tinted with (255, 0, 255) leaves pure red. Texture alpha
// and opacity multiply too, so 128 with 128 gives about 64 and lets 191 of the blue through.
// Additive blending keeps all of the blue, while copying drops it but still scales the red by the
// opacity.
TEST_F(SpriteTest, TintOpacityAndBlendFactorsMixWithTheBackground) {
    const struct {
        uint8_t textureAlpha;
        uint8_t opacity;
        Blend blend;
        Color expected;
    } cases[] = {
        {255, 255, kBlendNormal, {255, 0, 0}},     {255, 128, kBlendNormal, {128, 0, 127}},
        {128, 255, kBlendNormal, {128, 0, 127}},   {128, 128, kBlendNormal, {64, 0, 191}},
        {255, 128, kBlendAdditive, {128, 0, 255}}, {255, 128, kBlendCopy, {128, 0, 0}},
    };
    for (const auto& [textureAlpha, opacity, blend, expected] : cases) {
        // Nothing is removed between cases, so a fresh blue square has to cover what the earlier
        // ones left in this corner.
        show(cornerSprite(plainTexture(kBlue, 10)));
        Sprite* sprite = show(cornerSprite(plainTexture(kYellow, 10, textureAlpha)));
        sprite->setColor({255, 0, 255});
        sprite->setOpacity(opacity);
        sprite->setBlend(blend);
        render();
        EXPECT_THAT(colorAt({5, 5}), IsColor(expected));
    }
}

// At x = 50 the filter mixes both texels half and half. Mixing unweighted colours would give grey
// at half cover, about 191 over white. With colours weighted by alpha before filtering, 128 plus
// the remaining 127 of the background is white again.
TEST_F(SpriteTest, TransparentTexelsLeaveNoFringeWhenMagnified) {
    const Bytes whiteThenClearBlack{255, 255, 255, 255, 0, 0, 0, 0};
    show(cornerSprite(plainTexture(kWhite, 100)));
    show(cornerSprite(Texture::create(Image::fromRgba(2, 1, whiteThenClearBlack).value())))->setScale(50);
    render();
    EXPECT_THAT(colorAt({50, 10}), IsColor(kWhite));
}

TEST_F(SpriteTest, ARepeatingTextureWrapsUnderItsRectangle) {
    Sprite* sprite = show(cornerSprite(Texture::create(quartersImage(16))));
    // The rectangle starts 8 texels left of a texture 16 wide, so x = 4 reads column -4. That is
    // held at the red left edge until wrapping is on, and then becomes column 12, which is green.
    // Likewise x = 28 reads column 20, which wraps to 4.
    sprite->setTextureRect({-8, 0, 32, 8});
    render();
    EXPECT_EQ(colorAt({4, 4}), kRed);
    sprite->texture()->setWrap(TextureWrap::Repeat);
    render();
    EXPECT_EQ(colorAt({4, 4}), kGreen);
    EXPECT_EQ(colorAt({28, 4}), kRed);
}

TEST_F(SpriteTest, NineSliceKeepsItsBordersAndShrinksThemOnlyWhenTheyDoNotFit) {
    Image image(12, 12, withAlpha(kRed, kOpaque));
    // Green fills columns 2 to 7 and rows 1 to 8, leaving red borders of 2 left, 1 top, 4 right
    // and 3 bottom: the four numbers given to the panel.
    image.copy(2, 1, Image(6, 8, withAlpha(kGreen, kOpaque)), {0, 0, 6, 8});
    auto* panel = show(NineSliceSprite::create(SpriteFrame::create(Texture::create(image)), {2, 1, 4, 3}));
    panel->setAnchor(kAnchorBottomLeft);
    panel->setContentSize({300, 200});
    render();
    for (const Vec2& border : {Vec2(1, 100), Vec2(296, 100), Vec2(150, 2), Vec2(150, 199), Vec2(299, 0)})
        EXPECT_EQ(colorAt(border), kRed);
    for (const Vec2& middle : {Vec2(2, 3), Vec2(295, 198)})
        EXPECT_THAT(colorAt(middle), IsColor(kGreen));
    EXPECT_EQ(colorAt({300, 100}), kBlack);

    // The side borders need 2 + 4 = 6 units and get 3, so red fills the whole width and must not
    // spill past it.
    panel->setContentSize({3, 200});
    render();
    EXPECT_EQ(colorAt({2, 100}), kRed);
    EXPECT_EQ(colorAt({3, 100}), kBlack);
}

TEST_F(SpriteTest, AtlasQuadsCanBeRewrittenBetweenFrames) {
    QuadAtlas* atlas = show(QuadAtlas::create(Texture::create(quartersImage(16)), 2), {100, 0});
    // The second half of both texture axes selects the yellow lower right quarter, so the vertical
    // axis runs down the picture.
    atlas->quads()[1] = Quad::of({0, 0, 10, 10}, {0.5F, 0.5F, 0.5F, 0.5F});
    render();
    EXPECT_EQ(colorAt({105, 5}), kYellow);
    // The quads are edited in place, with no other call to announce the change. The green tint
    // turns yellow texels green.
    atlas->quads()[1].setArea({20, 0, 10, 10});
    atlas->quads()[1].setColor(withAlpha(kGreen, kOpaque));
    render();
    EXPECT_EQ(colorAt({105, 5}), kBlack);
    EXPECT_EQ(colorAt({125, 5}), kGreen);
}

// At 30 percent the first bar shows x from 0 to 30 and the second, filled from the other side, 270
// to 300. A percentage that is not a number counts as empty, and 400 is held at 100, so the last
// bar ends at 700.
TEST_F(SpriteTest, ABarCropsItsPictureFromEitherSide) {
    const Ref<Sprite> picture = Sprite::createWithTexture(Texture::create(quartersImage(100)));
    show(ProgressTimer::createBar(picture, true), {50, 50})->setPercentage(30);
    show(ProgressTimer::createBar(picture, false), {250, 50})->setPercentage(30);
    show(ProgressTimer::createBar(picture), {450, 50})->setPercentage(NAN);
    show(ProgressTimer::createBar(picture), {650, 50})->setPercentage(400);
    render();
    EXPECT_EQ(colorAt({29, 90}), kRed);
    EXPECT_EQ(colorAt({30, 90}), kBlack);
    EXPECT_EQ(colorAt({269, 10}), kBlack);
    EXPECT_EQ(colorAt({270, 10}), kYellow);
    EXPECT_EQ(colorAt({400, 10}), kBlack);
    EXPECT_EQ(colorAt({699, 10}), kYellow);
    EXPECT_EQ(colorAt({700, 10}), kBlack);
}

TEST_F(SpriteTest, ASweepCoversItsShareOfTheTurnInEitherDirection) {
    auto* timer = show(ProgressTimer::create(Sprite::createWithTexture(plainTexture(kWhite, 100))), {50, 50});
    for (const bool reversed : {false, true}) {
        for (const int percent : {0, 10, 25, 40, 60, 90, 100}) {
            timer->setReversed(reversed);
            timer->setPercentage(percent);
            render();
            // Probes fall at 2.5, 7.5 and so on while the percentages are multiples of 5, so a
            // probe stays at least 2.5 percent of a turn from the sweep's edge. The angle runs
            // clockwise from the top, and radius 48 keeps within the half side of 50.
            for (float probe = 2.5F; probe < 100; probe += 5) {
                const float angle = probe / 100 * 2 * kPi * (reversed ? -1 : 1);
                const Vec2 point = Vec2(50, 50) + Vec2(std::sin(angle), std::cos(angle)) * 48.0F;
                EXPECT_EQ(colorAt(point), probe < percent ? kWhite : kBlack) << percent << " at " << probe;
            }
        }
    }
}

TEST_F(SpriteTest, AGridActionBendsThePictureWithNearerCellsInFront) {
    struct FoldLeftOverRight : GridAction {
        FoldLeftOverRight() : GridAction(1, 4, 4) {}
        Vec3 displace(Vec3 vertex, float progress) const override {
            // A vertex at x = 25 ends at 75 with depth 1, while those from x = 50 on stay at their
            // depth. The folded half therefore lies in front, its blue corner over the yellow one,
            // and leaves the left side empty.
            return vertex.x < 50 ? Vec3(std::lerp(vertex.x, 100 - vertex.x, progress), vertex.y, progress) : vertex;
        }
    };
    show(cornerSprite(Texture::create(quartersImage(100))))->runAction(make<FoldLeftOverRight>());
    render();
    EXPECT_EQ(colorAt({10, 90}), kRed);
    EXPECT_EQ(colorAt({90, 10}), kYellow);
    runFor(1.1F);
    render();
    EXPECT_EQ(colorAt({10, 90}), kBlack);
    EXPECT_EQ(colorAt({90, 10}), kBlue);
}

TEST_F(SpriteTest, ParticlesAreEmittedAtTheirRateUpToTheLimitAndDieAfterAStop) {
    auto* system = show(ParticleSystem::create(nullptr, {.maxParticles = 40, .emissionRate = 60}));
    // At 60 a second, 0.5 seconds give 30 particles. By 0.9 seconds 54 would have been emitted, so
    // the limit of 40 holds.
    runFor(0.5F);
    EXPECT_NEAR(system->particleCount(), 30, 1);
    runFor(0.4F);
    EXPECT_EQ(system->particleCount(), 40);
    system->stop();
    runFor(1.1F);
    EXPECT_EQ(system->particleCount(), 0);

    // An emission of 0.25 seconds at the same rate yields 15 particles, which outlive the
    // emitting.
    system->settings().duration = 0.25F;
    system->restart();
    runFor(0.5F);
    EXPECT_NEAR(system->particleCount(), 15, 1);
    EXPECT_FALSE(system->isEmitting());
}

TEST_F(SpriteTest, AParticleTrailStaysOnTheMapWhileTheMissileMovesAndTheMapScrolls) {
    // The one particle leaves almost at once and climbs 50 units in half a second, from (100, 100)
    // to (100, 150) on the map. Scrolling the map by -50 puts it at (50, 150); had it followed the
    // missile, it would be at x = 350.
    ParticleSettings settings{.maxParticles = 1, .emissionRate = 1000, .life = {10}, .angle = {90}, .speed = {100}};
    settings.startColor.base = settings.endColor.base = withAlpha(kGreen, kOpaque);
    Node* map = show(Node::create());
    const Ref<Node> missile = Node::create();
    map->addChild(missile);
    missile->setPosition({100, 100});
    missile->addChild(ParticleSystem::create(nullptr, settings));
    runFor(0.5F);
    missile->setPosition({400, 100});
    map->setPosition({-50, 0});
    render();
    EXPECT_EQ(colorAt({50, 150}), kGreen);
}
