/*
 * Drives scene changes, fades, screen mapping and pausing through the director. A new scene is
 * only noted by `replaceScene` and takes over at the next step, so the tests step before they look
 * at `scene()`. Weak references show when the old scene is freed.
 */
#include "scene/Director.h"

#include "engine/support/EngineTest.h"
#include "render/ColorLayer.h"

namespace engine {
namespace {

using DirectorTest = EngineTest;

Ref<Scene> sceneOf(Color color) {
    Ref<Scene> scene = Scene::create();
    // The layer fills the screen, so one pixel in the middle tells how far a fade has come.
    scene->addChild(ColorLayer::create(withAlpha(color, kOpaque), screenSize()));
    return scene;
}

TEST_F(DirectorTest, ReplacesTheSceneAtTheNextFrameAndFreesTheOldOne) {
    const Weak<Scene> old = &scene();
    const Ref<Scene> next = Scene::create();
    director().replaceScene(next);
    EXPECT_TRUE(old->isRunning());
    EXPECT_FALSE(next->isRunning());

    step();
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(&scene(), next.get());
    EXPECT_TRUE(next->isRunning());
}

/// Reports whether a node is gone when it is drawn.
class GoneProbe : public Node {
public:
    explicit GoneProbe(Weak<Node> watched) : watched_(std::move(watched)) {}
    void draw() override { sawItGone = watched_.get() == nullptr; }

    // Stays empty if the node was not drawn, so the check against true fails in that case too.
    std::optional<bool> sawItGone;

private:
    Weak<Node> watched_;
};

TEST_F(DirectorTest, AReplacedSceneHasGoneBeforeTheNextOneIsFirstDrawn) {
    requireGl();
    const Ref<Scene> next = Scene::create();
    const Ref<GoneProbe> probe = make<GoneProbe>(Weak<Node>(&scene()));
    next->addChild(probe);
    director().replaceScene(next);
    director().runFrame(1);
    EXPECT_EQ(probe->sawItGone, true);
}

TEST_F(DirectorTest, FadesThroughBlack) {
    director().replaceScene(sceneOf(kRed));
    step();
    const Weak<Scene> old = &scene();
    director().replaceScene(sceneOf(kBlue), 2);
    step();

    // A fade of 2 seconds spends one on darkening and one on brightening. Steps of half a second
    // therefore show half red, black, half blue and full blue.
    for (const Color expected : {Color{128, 0, 0}, kBlack, Color{0, 0, 128}, kBlue}) {
        EXPECT_TRUE(director().isFading());
        step(0.5F);
        render();
        EXPECT_THAT(colorAt({400, 240}), IsColor(expected));
    }
    EXPECT_FALSE(director().isFading());
    EXPECT_EQ(old.get(), nullptr);
}

TEST_F(DirectorTest, ASceneCanComeBackInTheMiddleOfItsOwnFadeOut) {
    // This reference keeps the scene alive once the director has let go of it.
    const Ref<Scene> first = &scene();
    const Ref<Scene> second = Scene::create();
    director().replaceScene(second, 2);
    step();
    director().replaceScene(first);
    runFor(3);
    EXPECT_TRUE(first->isRunning());
    EXPECT_FALSE(second->isRunning());
}

TEST_F(DirectorTest, MapsPixelsOntoTheCentredDesignArea) {
    // The smaller of 2000 / 800 and 960 / 480 sets the scale to 2. The area is then 1600 pixels
    // wide with 200 spare on each side, and y is flipped: (100, 80) becomes (200 + 200, 960 -
    // 160).
    setScreen({2000, 960}, {800, 480});
    EXPECT_EQ(director().frameToWorld({200, 0}), Vec2(0, 480));
    EXPECT_EQ(director().frameToWorld({1800, 960}), Vec2(800, 0));
    EXPECT_EQ(director().worldToFrame({100, 80}), Vec2(400, 800));
}

TEST_F(DirectorTest, TheTimeSpentPausedIsSkipped) {
    requireGl();
    float total = 0;
    scene().schedule("count", 0, [&](float seconds) { total += seconds; });
    director().pause();
    director().runFrame(1);
    director().resume();
    // The first frame after resuming carries the time of the pause, so its 60 seconds are not
    // passed on; only the 0.25 after it count.
    director().runFrame(60);
    director().runFrame(0.25F);
    EXPECT_EQ(total, 0.25F);
}

} // namespace
} // namespace engine
