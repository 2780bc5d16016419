/*
 * Draws small scenes through the renderer and checks the resulting pixels together with its counts
 * of draw calls, quads and flushes. Most tests put sprites, layers or a Canvas into the scene,
 * call render() and read back colours at chosen points; the Canvas lets a test call the renderer
 * directly in the middle of a frame. Batching, clipping, texture filtering, queued patches and
 * render textures are covered. Several tests then throw the GL context away and require the next
 * picture to equal the one before.
 */
#include "render/Renderer.h"

#include "engine/render/Pictures.h"
#include "engine/support/EngineTest.h"
#include "render/ClipNode.h"
#include "render/ColorLayer.h"
#include "render/QuadAtlas.h"
#include "render/RenderTexture.h"
#include "render/ShaderCache.h"
#include "render/TextureCache.h"

#include <GLES2/gl2.h>

#include <random>
#include <string_view>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Runs a given function whenever the node is drawn, with the node's position and scale in effect.
// What the function captures by reference must outlive the node's last draw.
class Canvas : public Node {
public:
    explicit Canvas(std::function<void()> paint) : paint_(std::move(paint)) {}
    void draw() override { paint_(); }

private:
    std::function<void()> paint_;
};

// Red texels come out blue and blue ones red, while green stays, so a look at one red texture
// tells whether the shader was used.
constexpr std::string_view kSwapRedAndBlue = R"(
    uniform sampler2D u_texture;
    varying vec2 v_texCoord;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord).bgra; })";

class RendererTest : public EngineTest {
protected:
    // An opaque rectangle of one colour, the usual background or marker in these tests.
    static Ref<ColorLayer> fill(Color color, Size size) { return ColorLayer::create(withAlpha(color, kOpaque), size); }

    Renderer& renderer = Renderer::instance();
};

TEST_F(RendererTest, AThousandSpritesOfOneSheetAreOneDrawCallAndThoseOffScreenAreCulled) {
    // The frames below take the left or the right half of the sheet in turn, so the sprites differ
    // in their texture coordinates but not in their texture.
    const Ref<Texture> sheet = Texture::create(quartersImage(16));
    for (int i = 0; i < 1000; ++i)
        show(Sprite::create(SpriteFrame::create(sheet, {i % 2 * 8.0F, 0, 8, 8})), {i % 40 * 20, i / 40 * 19});
    // Each lies just beyond one side of the 800 × 480 screen: 16 wide at -20 ends at -4. The last
    // has no usable position and must be culled as well. All five have textures of their own, so
    // one that slipped through would add a draw call.
    for (const Vec2& away : {Vec2(-20, 10), Vec2(801, 10), Vec2(10, -20), Vec2(10, 481), Vec2(NAN, 0)})
        show(cornerSprite(plainTexture(kRed, 16)), away);
    render();
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    EXPECT_EQ(renderer.stats().quadsDrawn, 1000);
    EXPECT_EQ(renderer.stats().quadsCulled, 5);
}

TEST_F(RendererTest, SpritesThatDoNotOverlapShareDrawCallsWhateverTheirOrder) {
    const Ref<Texture> body = plainTexture(kRed, 30);
    const Ref<Texture> name = plainTexture(kGreen, 10);
    // Each pair overlaps, but the pairs stand 70 apart and are 30 wide. All bodies can therefore
    // go first and all names after them, which takes two calls instead of twenty.
    for (int i = 0; i < 10; ++i) {
        show(cornerSprite(body), {i * 70, 0});
        show(cornerSprite(name), {i * 70, 0});
    }
    render();
    EXPECT_EQ(renderer.stats().drawCalls, 2);
    // Inside the last pair, which starts at x = 630: the name must still lie over its body.
    EXPECT_EQ(colorAt({635, 5}), kGreen);
}

TEST_F(RendererTest, BatchingNeverChangesThePicture) {
    // The smaller of 1000 / 800 and 700 / 480 is 1.25 pixels a point, so quad edges often fall
    // between pixels.
    setScreen({1000, 700}, {800, 480});
    // Two of the three are translucent, so drawing overlapping quads in another order would change
    // the colours.
    const std::array textures{plainTexture(kRed, 2, 200), plainTexture(kGreen, 2, 100), plainTexture(kBlue, 2)};
    bool flushEachQuad = false;
    show(make<Canvas>([&] {
        // Created afresh for every draw, so both frames get the same sequence and thus the same
        // quads.
        std::minstd_rand random;
        // A number from 0 up to but not including `limit`, in steps of a tenth.
        const auto below = [&](int limit) { return static_cast<float>(random() % (limit * 10)) / 10; };
        for (int i = 0; i < 1500; ++i) {
            const Quad quad = Quad::of({below(900) - 50, below(580) - 50, below(60), below(60)});
            // Every fifth quad is cut to a smaller area, so clips change in the midst of the
            // batches.
            renderer.pushClip(i % 5 == 0 ? Rect{100, 100, 300, 200} : Rect{0, 0, 800, 480});
            renderer.drawQuad(quad, {textures[random() % textures.size()]});
            renderer.popClip();
            if (flushEachQuad)
                renderer.flush();
        }
    }));
    const Image batched = render();
    // Far fewer calls than the 1500 quads: without this the comparison could pass with no batching
    // at all.
    EXPECT_LT(renderer.stats().drawCalls, 150);
    // The second frame is the reference, in which nothing waits to be joined with anything else.
    flushEachQuad = true;
    EXPECT_TRUE(std::ranges::equal(batched.pixels(), render().pixels()));
}

TEST_F(RendererTest, MoreQuadsAndBatchesThanFitAtOnceAreAllDrawn) {
    show(fill(kBlue, {10, 10}), {0, 100});
    QuadAtlas* atlas = show(QuadAtlas::create(plainTexture(kRed, 2), 20000));
    // Fills 25 rows of 800, one point each; the last quad lands at (799, 24).
    for (int i = 0; i < 20000; ++i)
        atlas->quads()[i] = Quad::of(Rect::at({i % 800, i / 800}, {1, 1}));
    // Sprites on one spot with alternating textures cannot be joined, so each needs a batch of its
    // own. The last, number 1199, is odd and leaves green on top.
    const std::array textures{plainTexture(kYellow, 4), plainTexture(kGreen, 4)};
    for (int i = 0; i < 1200; ++i)
        show(cornerSprite(textures[i % 2]), {0, 200});
    render();
    EXPECT_EQ(colorAt({0, 0}), kRed);
    EXPECT_EQ(colorAt({799, 24}), kRed);
    // Drawn before the many quads, and must not get lost when they overflow what fits at once.
    EXPECT_EQ(colorAt({5, 105}), kBlue);
    EXPECT_EQ(colorAt({1, 201}), kGreen);
}

/// Mesa's llvmpipe, which the tests run on, starts rasterising only when flushed.
bool driverRasterizesOnFlush() {
    // glGetString may return null, which must not reach the string_view below.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos;
}

TEST_F(RendererTest, ALargeFrameIsFlushedOnceBetweenItsBatchesInEveryContextAndLooksTheSame) {
    // `earlyFlushes` is the count expected where the driver starts rasterising on a flush. The
    // first case has one, and making either of its batches smaller takes it away.
    struct Case {
        int redQuads;
        int greenQuads;
        int earlyFlushes;
    };
    for (const auto [redQuads, greenQuads, earlyFlushes] :
         {Case{600, 1100, 1}, Case{400, 1100, 0}, Case{600, 900, 0}}) {
        SCOPED_TRACE(testing::Message() << redQuads << " and " << greenQuads);
        const std::array layers{std::pair{plainTexture(kRed, 2), redQuads},
                                std::pair{plainTexture(kGreen, 2), greenQuads}};
        const Ref<Canvas> canvas = make<Canvas>([&] {
            // The green quads cover half of each red one, so they cannot join its batch.
            for (size_t layer = 0; layer < layers.size(); ++layer) {
                const auto& [texture, quads] = layers[layer];
                for (int i = 0; i < quads; ++i) {
                    // Forty quads a row, ten points apart. The second layer is shifted by five, so
                    // green quad 0 spans x from 5 to 15 and covers the right half of red quad 0
                    // and the left half of red quad 1.
                    const Vec2 corner(i % 40 * 10 + layer * 5, i / 40 * 10);
                    renderer.drawQuad(Quad::of(Rect::at(corner, {10, 10})), {texture});
                }
            }
        });
        show(canvas);
        for (int round = 0; round < 2; ++round) {
            render();
            EXPECT_EQ(renderer.stats().drawCalls, 2);
            // On other drivers no early flush is expected, whatever the sizes.
            EXPECT_EQ(renderer.stats().earlyFlushes, driverRasterizesOnFlush() ? earlyFlushes : 0);
            EXPECT_EQ(colorAt({2, 2}), kRed);
            EXPECT_EQ(colorAt({7, 2}), kGreen);
            EXPECT_EQ(colorAt({12, 2}), kGreen);
            // The second round thus starts in a new context and must give the same counts and
            // colours.
            loseGlContext();
        }
        // The canvas refers to the layers of this round, so it has to leave the scene before they
        // go.
        canvas->removeFromParent();
    }
}

TEST_F(RendererTest, TheDesignAreaIsScaledCentredAndBarredOff) {
    // The scales would be 1000 / 400 = 2.5 and 480 / 240 = 2. The smaller one counts, so the
    // design area is 800 pixels wide with 100 left over on either side.
    setScreen({1000, 480}, {400, 240});
    // Reaches beyond the design area on all sides, so the black bars must come from the renderer.
    show(fill(kRed, {600, 400}), {-100, -100});
    const Image& frame = render();
    EXPECT_EQ(renderer.pixelsPerPoint(), 2);
    EXPECT_EQ(frame.pixel(99, 0).rgb(), kBlack);
    EXPECT_EQ(frame.pixel(100, 0).rgb(), kRed);
    EXPECT_EQ(frame.pixel(899, 479).rgb(), kRed);
    EXPECT_EQ(frame.pixel(900, 479).rgb(), kBlack);
}

TEST_F(RendererTest, NestedClipsIntersectFollowTheirParentAndEnd) {
    // One and a half pixels a point, so clip edges have to be converted from points to pixels.
    setScreen({1200, 720}, {800, 480});
    ClipNode* outer = show(ClipNode::create({100, 100}), {-20, 0});
    const Ref<ClipNode> inner = ClipNode::create({100, 100});
    // Reaches to 150 in its parent, which ends at 100, so just the common part from 50 to 100 may
    // show.
    inner->setPosition({50, 50});
    inner->addChild(fill(kRed, {500, 500}));
    outer->addChild(fill(kBlue, {500, 500}));
    outer->addChild(inner);
    // Drawn after the inner clip has ended: it must be cut by the outer one again, and by nothing
    // narrower.
    outer->addChild(fill(kGreen, {500, 10}));
    show(fill(kYellow, {10, 10}), {700, 400});
    // The first position puts the left edge of the clip off the screen, where the visible part
    // must not shift or grow.
    for (const float x : {-20, 200}) {
        outer->setPositionX(x);
        render();
        EXPECT_EQ(colorAt({x + 49, 60}), kBlue);
        EXPECT_EQ(colorAt({x + 50, 60}), kRed);
        // Half a point inside the corner, in the last pixel that belongs to both clips.
        EXPECT_EQ(colorAt({x + 99.5F, 99.5F}), kRed);
        EXPECT_EQ(colorAt({x + 100, 60}), kBlack);
        EXPECT_EQ(colorAt({x + 60, 100}), kBlack);
        EXPECT_EQ(colorAt({x + 30, 5}), kGreen);
        EXPECT_EQ(colorAt({x + 101, 5}), kBlack);
        // Outside both clips, so it shows that clipping ends with the nodes that asked for it.
        EXPECT_EQ(colorAt({705, 405}), kYellow);
    }
}

TEST_F(RendererTest, LinesHaveTheirWidthAndPointsSnapToPixels) {
    Vec2 snapped;
    const auto paint = [&] {
        renderer.drawLine({0, 0}, {50, 50}, 4, withAlpha(kRed, kOpaque));
        // Without length there is no direction to widen the line in; this must not disturb the
        // rest of the frame.
        renderer.drawLine({5, 5}, {5, 5}, 4, {});
        // Snapping works on screen pixels: at scale 2 the point lies at (2.4, 2.6) from the node,
        // rounds to (2, 3) and comes back as (1, 1.5).
        snapped = renderer.snapToPixel({1.2F, 1.3F});
    };
    show(make<Canvas>(paint), {100, 100})->setScale(2);
    render();
    // The scale applies to the width too, giving 8, or 4 on either side. Four points above the
    // diagonal is a distance of about 2.8, inside; seven above is about 4.9, outside.
    EXPECT_EQ(colorAt({150, 154}), kRed);
    EXPECT_EQ(colorAt({150, 157}), kBlack);
    EXPECT_NEAR(glm::distance(snapped, Vec2(1, 1.5F)), 0, 1e-4);
}

TEST_F(RendererTest, ACustomShaderAppliesToItsNodeOnlyAndABrokenOneIsRefused) {
    requireGl();
    ShaderCache::instance().add("swap", ShaderProgram::create(ShaderProgram::kStandardVertexSource, kSwapRedAndBlue));
    const Ref<Texture> red = plainTexture(kRed, 10);
    show(cornerSprite(red))->setShader(ShaderCache::instance().find("swap"));
    // The same texture without the shader, so a batch that joined both would show the wrong colour
    // on one.
    show(cornerSprite(red), {20, 0});
    render();
    EXPECT_EQ(colorAt({5, 5}), kBlue);
    EXPECT_EQ(colorAt({25, 5}), kRed);

    EXPECT_FALSE(ShaderProgram::create(ShaderProgram::kStandardVertexSource, "void main() { nonsense; }"));
    // The compiler's message is passed on, with the word it stumbled over.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nonsense")));
}

/// The filter of the texture that the latest draw used, which is still bound.
GLint filterOfTheLastTexture() {
    GLint filter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
    return filter;
}

TEST_F(RendererTest, TexelsShownOneToOneOnWholePixelsAreSampledWithoutFilteringAndAllOthersAreFiltered) {
    constexpr std::array kTexels{kRed, kGreen, kBlue, kYellow};
    // Four stripes, together large enough to be worth sampling without filtering.
    constexpr int kStripe = 32;
    constexpr int kSide = kStripe * kTexels.size();
    Image stripes(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            stripes.row(y)[x] = withAlpha(kTexels[x / kStripe], kOpaque);
    }
    Sprite* sprite = show(cornerSprite(Texture::create(stripes)), {10, 10});
    // One to one too, but too small to gain from it.
    Sprite* small = show(cornerSprite(plainTexture(kRed, 4)), {400, 10});
    // The filter is read from the texture bound last, so the sprite not under test has to stay
    // hidden.
    small->setVisible(false);

    struct Case {
        Sprite* sprite;
        Vec2 position;
        float scale;
        bool mirrored;
        bool texelCentres;
    };
    // Mirroring keeps texels on pixels; a shift of half or a quarter of a pixel or a scale of 2
    // does not. The sixth case repeats the first after filtered ones, to see that the filter is
    // switched back.
    for (const Case& test : {Case{sprite, {10, 10}, 1, false, true}, Case{sprite, {10, 10}, 1, true, true},
                             Case{sprite, {10.5F, 10}, 1, false, false}, Case{sprite, {10, 10.25F}, 1, false, false},
                             Case{sprite, {10, 10}, 2, false, false}, Case{sprite, {10, 10}, 1, false, true},
                             Case{small, {400, 10}, 1, false, false}}) {
        sprite->setVisible(test.sprite == sprite);
        small->setVisible(test.sprite == small);
        test.sprite->setPosition(test.position);
        test.sprite->setScale(test.scale);
        test.sprite->setFlipX(test.mirrored);
        render();
        const std::string label = fmt::format("{} at {}, {} scaled {} mirrored {}", test.sprite == small ? "small" : "",
                                              test.position.x, test.position.y, test.scale, test.mirrored);
        EXPECT_EQ(filterOfTheLastTexture(), test.texelCentres ? GL_NEAREST : GL_LINEAR) << label;
        if (!test.texelCentres)
            continue;
        for (size_t stripe = 0; stripe < kTexels.size(); ++stripe) {
            const Color expected = kTexels[test.mirrored ? kTexels.size() - 1 - stripe : stripe];
            // The outermost columns of a stripe, where a blend with the neighbouring colour would
            // show first.
            for (const int x : {0, kStripe - 1})
                EXPECT_EQ(colorAt({10.5F + stripe * kStripe + x, 10.5F}), expected) << label;
        }
    }

    // Half a pixel to the right, the pixel over two stripes takes half of each.
    sprite->setVisible(true);
    small->setVisible(false);
    sprite->setPosition({10.5F, 10});
    render();
    // The pixel centre at 42.5 is exactly 32 texels into the sprite, on the border of red and
    // green, so each gives half of 255.
    EXPECT_THAT(colorAt({10.5F + kStripe, 10.5F}), IsColor({128, 128, 0}));
}

TEST_F(RendererTest, QuadsShowTheTextureAsItWasWhenTheyWereSubmitted) {
    show(make<Canvas>([&] {
        // Held by this function alone, so its last reference here goes before the frame has ended.
        const Ref<Texture> texture = plainTexture(kRed, 10);
        renderer.drawQuad(Quad::of({0, 0, 10, 10}), {texture});
        // Covers the top right quarter, which includes the point checked in the first quad; that
        // quad was submitted earlier and must stay red there.
        texture->update(5, 0, Image(5, 5, withAlpha(kGreen, kOpaque)));
        renderer.drawQuad(Quad::of({20, 0, 10, 10}), {texture});
        // Columns 6 to 10 do not fit into a texture 10 wide, so the patch is refused with an error
        // and changes nothing.
        texture->update(6, 0, Image(5, 5));
    }));
    render();
    EXPECT_EQ(colorAt({7, 7}), kRed);
    EXPECT_EQ(colorAt({27, 7}), kGreen);
    EXPECT_EQ(colorAt({27, 2}), kRed);
    EXPECT_EQ(takeErrors().size(), 1) << "the patch that does not fit";
}

TEST_F(RendererTest, QueuedPatchesReachTheCardInTheirOrderBeforeTheTextureIsDrawnFromAndOutliveALostContext) {
    const Ref<Texture> texture = plainTexture(kRed, 16);
    show(cornerSprite(texture));
    // Draws the texture once, so that what follows are patches to one already in use.
    render();
    texture->queueUnused(0, 0, Image(4, 4, withAlpha(kGreen, kOpaque)));
    texture->queueUnused(4, 2, Image(4, 4, withAlpha(kBlue, kOpaque)));
    // Beside the first, so that it would join it, but over the second, which it must cover.
    texture->queueUnused(4, 0, Image(4, 4, withAlpha(kWhite, kOpaque)));
    // Next to the white patch but taller, from row 0 to row 9.
    texture->queueUnused(8, 0, Image(4, 10, withAlpha(kGreen, kOpaque)));
    const Image queued = render();
    // Texture pixel (x, y) shows at (x, 15 - y).
    const std::vector<std::pair<Vec2, Color>> expected{{{1, 14}, kGreen}, {{5, 14}, kWhite}, {{5, 12}, kWhite},
                                                       {{5, 10}, kBlue},  {{9, 6}, kGreen},  {{13, 14}, kRed}};
    // The third point is where order counts: texture row 3 at column 5 lies in both the blue and
    // the white patch, and the later white must win.
    for (const auto& [point, color] : expected)
        EXPECT_EQ(colorAt(point), color) << point.x << ", " << point.y;
    EXPECT_TRUE(takeErrors().empty());

    loseGlContext();
    EXPECT_TRUE(std::ranges::equal(queued.pixels(), render().pixels()));
}

TEST_F(RendererTest, EverySurfaceIsClearedThoughNothingIsDrawnOnItAndPatchesQueuedBeforeTheClearStillShow) {
    ColorLayer* layer = show(fill(kRed, {800, 480}));
    render();
    layer->removeFromParent();
    // Nothing draws in this frame, so only the clear can remove the red.
    render();
    EXPECT_EQ(colorAt({400, 240}), kBlack);

    const Ref<Texture> patched = plainTexture(kRed, 8);
    const Ref<Sprite> patchedSprite = cornerSprite(patched);
    show(patchedSprite);
    render();
    // In the middle of a frame, before the sprite draws, with a patch waiting for the sprite's texture, a picture that
    // nothing is drawn into.
    const Ref<RenderTexture> target = RenderTexture::create({8, 8});
    show(make<Canvas>([&] {
        patched->queueUnused(0, 0, Image(4, 8, withAlpha(kBlue, kOpaque)));
        target->render([] {}, withAlpha(kGreen, kOpaque));
    }))->setZOrder(-1);
    // Shows what the target holds. Nothing was drawn into it, so the green can come only from its
    // clear colour.
    const Ref<Sprite> display = cornerSprite(target->texture());
    display->setPosition({20, 0});
    show(display);
    render();
    // The patch covers the left four columns, and the rest keeps its red.
    EXPECT_EQ(colorAt({2, 4}), kBlue);
    EXPECT_EQ(colorAt({6, 4}), kRed);
    EXPECT_EQ(colorAt({24, 4}), kGreen);
    EXPECT_EQ(colorAt({40, 4}), kBlack);
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(RendererTest, ARenderTextureMasksInTheMiddleOfAClippedFrame) {
    const Ref<RenderTexture> target = RenderTexture::create({40, 40}, 2);
    const Ref<Sprite> mask = cornerSprite(plainTexture(kWhite, 20));
    const Ref<Sprite> content = cornerSprite(plainTexture(kRed, 40));
    // Replaces what is there, alpha included, so the target becomes opaque exactly where the mask
    // lies.
    mask->setBlend(kBlendCopy);
    // The content is multiplied by the alpha already in the target and replaces the old colour, so
    // red remains inside the mask and nothing outside.
    content->setBlend({BlendFactor::DestinationAlpha, BlendFactor::Zero});
    const Ref<Sprite> display = cornerSprite(target->texture());
    // The target's first row is where drawing began, at the bottom, while a sprite shows the first
    // row at the top.
    display->setFlipY(true);

    ClipNode* clip = show(ClipNode::create({30, 30}), {100, 100});
    clip->addChild(fill(kBlue, {50, 50}));
    clip->addChild(make<Canvas>([&] {
        target->render([&] {
            mask->visit();
            content->visit();
        });
    }));
    clip->addChild(display);
    render();
    // Inside the 20 × 20 mask. The next two points are just outside it and show the blue behind,
    // and the last is beyond the clip, which must be in force again after the target was drawn.
    EXPECT_EQ(colorAt({119, 119}), kRed);
    EXPECT_EQ(colorAt({121, 110}), kBlue);
    EXPECT_EQ(colorAt({110, 121}), kBlue);
    EXPECT_EQ(colorAt({135, 110}), kBlack);

    EXPECT_FALSE(RenderTexture::create({0, NAN}));
    EXPECT_EQ(takeErrors().size(), 1);
}

TEST_F(RendererTest, EverythingComesBackAfterALostContext) {
    requireGl();
    addImage("quarters.png", quartersImage(16));
    const auto swap = ShaderProgram::create(ShaderProgram::kStandardVertexSource, kSwapRedAndBlue);
    show(cornerSprite(TextureCache::instance().load("quarters.png")))->setShader(swap);
    // Made from an image rather than by the cache, and patched below, so no file holds its final
    // pixels.
    Texture* patched = show(cornerSprite(Texture::create(Image::load("quarters.png").value())), {20, 0})->texture();
    Ref<RenderTexture> target = RenderTexture::create({16, 16});
    target->render(*fill(kGreen, {16, 8}), withAlpha(kYellow, kOpaque));
    show(cornerSprite(target->texture()), {40, 0});
    // The sprite keeps the texture, which must get its picture back though its render texture is
    // gone.
    target.reset();
    Ref<Texture> stale = plainTexture(kRed, 2);
    stale->bind();
    render();
    patched->update(0, 0, Image(4, 4, ColorRGBA()));
    const Image before = render();
    EXPECT_EQ(colorAt({2, 14}), kBlue);
    EXPECT_EQ(colorAt({22, 14}), kWhite);
    EXPECT_EQ(colorAt({34, 2}), kYellow);
    // Green was drawn along the bottom of the target but shows at the top, as the display is not
    // flipped.
    EXPECT_EQ(colorAt({42, 14}), kGreen);

    loseGlContext();
    render();
    // Its old name now belongs to another texture.
    stale.reset();
    EXPECT_TRUE(std::ranges::equal(before.pixels(), render().pixels()));
}

TEST_F(RendererTest, ARenderTextureGivesItsNewPictureAtOnceAndKeepsItThroughAPauseAndALostContext) {
    requireGl();
    const Ref<RenderTexture> target = RenderTexture::create({16, 16});
    target->render(*fill(kGreen, {16, 8}), withAlpha(kYellow, kOpaque));
    // Asked for before any frame has ended. The first row is where drawing began.
    const Image drawn = target->texture()->copyPixels({0, 0, 16, 16});
    // The lower half was filled with green, and it comes first in the copied rows.
    EXPECT_EQ(drawn.pixel(3, 0), withAlpha(kGreen, kOpaque));
    EXPECT_EQ(drawn.pixel(3, 15), withAlpha(kYellow, kOpaque));

    // Drawn again between frames, then the game goes to the background and comes back with a new context.
    target->render(*fill(kBlue, {16, 8}), withAlpha(kRed, kOpaque));
    show(cornerSprite(target->texture()));
    // The order matters: the context is lost while the game is paused, before any frame has shown
    // the new picture.
    director().pause();
    loseGlContext();
    director().resume();
    render();
    EXPECT_EQ(colorAt({2, 14}), kBlue);
    EXPECT_EQ(colorAt({2, 2}), kRed);
}

TEST_F(RendererTest, TexturesThatLetTheirPixelsGoAreMadeAgainAfterALostContext) {
    requireGl();
    addImage("quarters.png", quartersImage(16));
    addImage("patched.png", quartersImage(16));
    Texture* file = show(cornerSprite(TextureCache::instance().load("quarters.png")))->texture();
    Texture* patched = show(cornerSprite(TextureCache::instance().load("patched.png")), {20, 0})->texture();
    int made = 0;
    const Ref<Texture> followed = plainTexture(kRed, 16);
    // The source must give what the texture looks like after the update below, green corner
    // included, as it is used to rebuild it. The flag says that it follows such changes.
    followed->setSource({[&] {
                             ++made;
                             Image image(16, 16, withAlpha(kRed, kOpaque));
                             image.copy(0, 0, Image(4, 4, withAlpha(kGreen, kOpaque)), {0, 0, 4, 4});
                             return std::optional(image);
                         },
                         true});
    show(cornerSprite(followed), {40, 0});
    render();
    for (Texture* texture : {file, patched, followed.get()})
        EXPECT_FALSE(texture->keepsPixels());

    // A texture whose source does not follow changes keeps its pixels once changed; one whose source does never.
    patched->update(0, 0, Image(4, 4, withAlpha(kWhite, kOpaque)));
    followed->update(0, 0, Image(4, 4, withAlpha(kGreen, kOpaque)));
    // The file no longer matches the patched texture, so reading it again would lose the white
    // corner.
    EXPECT_TRUE(patched->keepsPixels());
    EXPECT_FALSE(followed->keepsPixels());
    const Image before = render();
    EXPECT_EQ(colorAt({2, 14}), kRed);
    EXPECT_EQ(colorAt({22, 14}), kWhite);
    EXPECT_EQ(colorAt({42, 14}), kGreen);
    EXPECT_EQ(colorAt({46, 14}), kRed);
    // Until the context is lost nothing needs the source, and afterwards one call is enough.
    EXPECT_EQ(made, 0);

    loseGlContext();
    EXPECT_TRUE(std::ranges::equal(before.pixels(), render().pixels()));
    EXPECT_EQ(made, 1);
    // Making it again from its file must not leave a copy of the pixels behind.
    EXPECT_FALSE(file->keepsPixels());
}

TEST_F(RendererTest, AWarmUpDrawsOnTheScreenAndIntoATextureAndLeavesNothingThatTheNextFrameShows) {
    show(fill(kBlue, {800, 480}));
    render();
    const Ref<Texture> red = plainTexture(kRed, 2);
    const std::array materials{Material{.texture = red.get()}, Material{.texture = red.get(), .blend = kBlendAdditive}};
    // The count goes on from the frame just drawn, so the difference is what the warm-up adds: two
    // materials on the screen and two in a texture.
    const int before = renderer.stats().drawCalls;
    renderer.warmUp(materials, materials);
    EXPECT_EQ(renderer.stats().drawCalls - before, 4);
    render();
    EXPECT_EQ(colorAt({0.5F, 0.5F}), kBlue);
    EXPECT_EQ(colorAt({400, 240}), kBlue);
}

TEST_F(RendererTest, WithoutRasterizingAFrameIsSubmittedButLeavesTheScreenAlone) {
    ColorLayer* layer = show(fill(kRed, {800, 480}));
    render();
    renderer.setRasterizing(false);
    // The layer is now green while the screen still shows red, so a frame that reached the screen
    // would be noticed.
    layer->setColor(kGreen);
    const Ref<RenderTexture> target = RenderTexture::create({16, 16});
    target->render(*layer);
    render();
    // The call is still made and counted, though no pixel of the screen changes.
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    EXPECT_EQ(colorAt({400, 240}), kRed);

    renderer.setRasterizing(true);
    layer->removeFromParent();
    show(cornerSprite(target->texture()));
    render();
    // The target was drawn while rasterising was off and must hold its picture all the same: the
    // switch spares the screen alone.
    EXPECT_EQ(colorAt({8, 8}), kGreen);
}

} // namespace
