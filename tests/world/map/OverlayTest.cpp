/*
 * Drives a snow overlay and a fog overlay with plain test pictures and reads the results back from
 * their quads. The snow is advanced by a single long update, after which its particles and quads
 * must agree. The fog is given positions in turn, and its cells keep what earlier positions
 * opened.
 */
#include "engine/support/EngineTest.h"
#include "world/map/DenseFog.h"
#include "world/map/Weather.h"

using testing::SizeIs;

using OverlayTest = EngineTest;

TEST_F(OverlayTest, SnowFallsAndAlwaysFillsTheView) {
    addImage("snow.png", engine::Image(72, 24));
    const Ref<WeatherSnow> snow = WeatherSnow::createWithFile("snow.png");
    snow->setParticleCount(100);
    // A negative count is ignored, so the 100 flakes set just before remain.
    snow->setParticleCount(-1);
    ASSERT_THAT(snow->quads(), SizeIs(100));

    // Long enough for every flake to leave, and far from where they began.
    const Rect view{5000, 3000, 800, 480};
    snow->update(view.x, view.maxX(), view.y, view.maxY(), 60);
    std::set<int> frames;
    for (size_t i = 0; i < snow->quads().size(); ++i) {
        const WeatherSnow::SnowParticle& flake = snow->particles()[i];
        EXPECT_TRUE(view.contains(flake.position));
        EXPECT_LT(flake.velocity.y, -std::abs(flake.velocity.x));
        EXPECT_EQ(snow->quads()[i].topRight.position, flake.position + flake.halfSize);
        // The half texel of inset is taken off again: a flake of the second frame has uv.x 24.5 /
        // 72, which gives 24.
        frames.insert(static_cast<int>(std::lround(flake.uv.x * 72 - 0.5F)));
    }
    EXPECT_THAT(frames, testing::ElementsAre(0, 24, 48));
}

TEST_F(OverlayTest, ThereIsNoSnowWithoutAWholeFrame) {
    addImage("uneven.png", engine::Image(70, 24));
    addImage("narrow.png", engine::Image(20, 24));
    // A width of 70 holds two whole frames of 24 with 22 left over, which is enough; 20 holds
    // none.
    EXPECT_TRUE(WeatherSnow::createWithFile("uneven.png"));
    EXPECT_FALSE(WeatherSnow::createWithFile("narrow.png"));
    EXPECT_FALSE(WeatherSnow::createWithFile("missing.png"));
    EXPECT_THAT(takeErrors(), SizeIs(3));
}

TEST_F(OverlayTest, FogLiftsCornerByCornerAndForGood) {
    addImage("Art/Scene2/densefog.png", engine::Image(256, 256));
    const Ref<DenseFogNode> fog = DenseFogNode::create();
    fog->setAreaSize({100, 130});
    ASSERT_EQ(fog->columns(), 2);
    ASSERT_EQ(fog->rows(), 3);

    fog->setRadius(64);
    // The point (64, 64) is a corner of four cells, and each cell opens it under its own bit. The
    // next corners lie exactly 64 away, the same as the radius, and stay closed.
    fog->updateContent({64, 64});
    EXPECT_EQ(fog->cornersAt(0, 0), 1);
    EXPECT_EQ(fog->cornersAt(1, 0), 2);
    EXPECT_EQ(fog->cornersAt(0, 1), 4);
    EXPECT_EQ(fog->cornersAt(1, 1), 8);
    EXPECT_EQ(fog->quads()[2].topLeft.uv, Vec2(64.5F, 0.5F) / 256.0F);

    // From the middle of cell (0, 0) each of its corners is about 45.3 away, within the radius of
    // 64. The far point that follows closes nothing again.
    fog->updateContent({32, 32});
    fog->updateContent({-1e9F, 1e9F});
    EXPECT_EQ(fog->cornersAt(0, 0), DenseFogNode::kAllCornersOpen);
    EXPECT_EQ(fog->cornersAt(1, 2), 0);
}
