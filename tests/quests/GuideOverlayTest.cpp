// The darkened screen of the new-player guide: four bands around a hole that is clamped into the covered area.
#include "engine/support/EngineTest.h"
#include "quests/guide/ScreenMaskNode.h"
#include "render/ColorLayer.h"

namespace {

using GuideOverlayTest = EngineTest;

struct Bands {
    Rect left, right, top, bottom, hole;
};

Rect areaOf(const engine::Quad& quad) {
    return Rect::between(quad.bottomLeft.position, quad.topRight.position);
}

Bands bandsOf(const ScreenMaskNode& mask) {
    const auto& q = mask.quads();
    return {areaOf(q[0]), areaOf(q[1]), areaOf(q[2]), areaOf(q[3]), areaOf(q[4])};
}

TEST_F(GuideOverlayTest, TheBandsSurroundTheHoleClampedIntoTheArea) {
    addImage("Art/UI/player_guide_mask.png", engine::Image(320, 160));
    const Ref<ScreenMaskNode> mask = ScreenMaskNode::create();
    ASSERT_TRUE(mask);
    ASSERT_EQ(mask->quads().size(), ScreenMaskNode::kQuadCount);
    // The hole shows the picture's left part, every band its right part, all in opaque white.
    EXPECT_LT(mask->quads()[4].topRight.uv.x, 0.5F);
    EXPECT_GT(mask->quads()[0].topLeft.uv.x, 0.5F);
    EXPECT_EQ(mask->quads()[2].bottomLeft.color, engine::ColorRGBA{});

    const Rect screen{0, 0, 800, 480};
    struct Case {
        Rect hole;
        Bands expected;
    };
    const Case cases[] = {
        {{100, 200, 60, 40},
         {{0, 0, 100, 480}, {160, 0, 640, 480}, {100, 240, 60, 240}, {100, 0, 60, 200}, {100, 200, 60, 40}}},
        // Partly off the screen: the hole stops at the edge.
        {{760, 450, 80, 60},
         {{0, 0, 760, 480}, {800, 0, 0, 480}, {760, 480, 40, 0}, {760, 0, 40, 450}, {760, 450, 40, 30}}},
        // Wholly off the screen: a band of no width, and everything else dark.
        {{-200, -100, 50, 50}, {{0, 0, 0, 480}, {0, 0, 800, 480}, {0, 0, 0, 480}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        mask->setSpaceRect(c.hole, screen);
        EXPECT_TRUE(mask->isChanged());
        mask->rebuildQuads();
        EXPECT_FALSE(mask->isChanged()) << "the quads are rebuilt only after a change";
        const Bands bands = bandsOf(*mask);
        EXPECT_EQ(bands.left, c.expected.left);
        EXPECT_EQ(bands.right, c.expected.right);
        EXPECT_EQ(bands.top, c.expected.top);
        EXPECT_EQ(bands.bottom, c.expected.bottom);
        EXPECT_EQ(bands.hole, c.expected.hole);
    }
}

TEST_F(GuideOverlayTest, AMaskOverPartOfTheScreenDarkensOnlyThatPart) {
    // Clear on the left, where the hole's part of the picture is, and dark on the right.
    engine::Image picture(320, 160);
    for (int y = 0; y < 160; ++y) {
        for (int x = 160; x < 320; ++x)
            picture.row(y)[static_cast<size_t>(x)] = {0, 0, 0, 255};
    }
    addImage("Art/UI/player_guide_mask.png", picture);
    show(engine::ColorLayer::create({255, 255, 255, 255}, {800, 480}));
    const Ref<ScreenMaskNode> mask = ScreenMaskNode::create();
    ASSERT_TRUE(mask);
    show(mask);
    mask->setSpaceRect({500, 100, 50, 50}, {400, 0, 400, 480});
    render();
    const Bands bands = bandsOf(*mask);
    EXPECT_EQ(bands.left, Rect(400, 0, 100, 480));
    EXPECT_EQ(bands.right, Rect(550, 0, 250, 480));
    EXPECT_EQ(bands.hole, Rect(500, 100, 50, 50));
    EXPECT_FALSE(mask->isChanged());
    EXPECT_THAT(colorAt({200, 240}), IsColor({255, 255, 255})) << "outside the area";
    EXPECT_THAT(colorAt({450, 240}), IsColor({0, 0, 0})) << "a band";
    EXPECT_THAT(colorAt({525, 125}), IsColor({255, 255, 255})) << "the hole";
}

} // namespace
