/*
 * Drives a ScrollView with simulated touches and frames and checks where its content offset ends
 * up. The fixture puts a list 1000 high in a view of 200, so the offset runs from 200 - 1000 =
 * -800, with the top in sight, to 0 at the bottom. A pull leaves the finger down, and the test
 * then lifts it, at once for a fling or after a rest.
 */
#include "controls/ScrollView.h"

#include "actions/Actions.h"
#include "controls/Button.h"
#include "engine/support/EngineTest.h"
#include "render/ColorLayer.h"

namespace engine {
namespace {

struct Window : Layer {
    bool ccTouchBegan(const Touch&) override { return true; }
};

/// A 200 x 200 view at (100, 100), inside a window that swallows every touch first, on a list 1000 high.
class ScrollViewTest : public EngineTest {
protected:
    ScrollViewTest() {
        Window* window = show(make<Window>());
        window->enableTouch(-1);
        window->addChild(view);
        view->setPosition({100, 100});
        view->setContainer(ColorLayer::create(withAlpha(kRed, kOpaque), {200, 1000}));
        view->scrollToTop();
    }

    float offset() const { return view->contentOffset().y; }

    /// Drags upwards from the middle of the view, 20 points a frame, and keeps the finger down.
    void pull(int frames, float direction = 1) {
        finger = {200, 200};
        touchDown(finger);
        for (int frame = 0; frame < frames; ++frame) {
            // The 3 points sideways let a test see that drift across the axis leaves the x offset
            // at 0.
            finger += Vec2(3, 20 * direction);
            touchMove(finger);
            step();
        }
    }

    Ref<ScrollView> view = ScrollView::create({200, 200});
    Vec2 finger;
};

TEST_F(ScrollViewTest, TheMinimumOffsetShowsTheTopAlsoOfAShortList) {
    EXPECT_EQ(view->contentOffset(), Vec2(0, -800));
    view->container()->setContentSize({50, 50});
    view->scrollToBottom();
    // 200 - 50 = 150: a list shorter than the view hangs from the top, even when scrolled to its
    // bottom.
    EXPECT_EQ(view->contentOffset(), Vec2(0, 150));
}

TEST_F(ScrollViewTest, ClipsItsContainer) {
    render();
    EXPECT_THAT(colorAt({200, 105}), IsColor(kRed));
    // The list reaches down to y = 100 - 800 = -700, so without clipping this point would be red
    // too.
    EXPECT_THAT(colorAt({200, 95}), IsColor(kBlack));
}

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsAxisAndStaysIfTheFingerRested) {
    pull(5);
    // The rest uses up the finger's speed, so the list stays at -800 + 5 * 20 = -700.
    runFor(0.3F);
    touchUp(finger);
    runFor(1);
    EXPECT_EQ(view->contentOffset().x, 0);
    EXPECT_NEAR(offset(), -700, 0.1);
}

TEST_F(ScrollViewTest, AFlingGoesOnAndComesToRestWithinTheLimits) {
    pull(5);
    touchUp(finger);
    runFor(3);
    const float rested = offset();
    EXPECT_GT(rested, -500);
    step();
    EXPECT_EQ(offset(), rested);

    // The pull ends at -50, which leaves the fling 50 points before the limit at 0.
    view->setContentOffset({0, -150});
    pull(5);
    touchUp(finger);
    runFor(3);
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, ResistsAndSpringsBackPastItsEndUnlessBouncingIsOff) {
    pull(5, -1);
    // Past the end the list gives way less than the finger moves: 40 points for 100.
    EXPECT_NEAR(offset(), -840, 0.1);
    touchUp(finger);
    runFor(1);
    EXPECT_EQ(offset(), -800);

    view->setBounces(false);
    pull(5, -1);
    EXPECT_EQ(offset(), -800);
}

TEST_F(ScrollViewTest, AnActionOrAnAnimatedScrollTakesOverFromAFling) {
    pull(5);
    // Left alone, the fling from -700 would pass -500, as the fling test shows.
    view->container()->runAction(moveTo(0.1F, {0, -600}));
    touchUp(finger);
    runFor(1);
    EXPECT_EQ(offset(), -600);

    int reports = 0;
    view->setOnScroll([&] { ++reports; });
    view->setContentOffset({0, -100}, true);
    runFor(1);
    EXPECT_EQ(offset(), -100);
    EXPECT_GT(reports, 1);
}

TEST_F(ScrollViewTest, DragsAgainAfterBeingSwitchedOffInMidDrag) {
    pull(2);
    view->setTouchEnabled(false);
    // The view is off when the finger lifts, yet the next pull must start afresh from -760.
    touchUp(finger);
    view->setTouchEnabled(true);
    pull(2);
    EXPECT_NEAR(offset(), -720, 0.1);
}

TEST_F(ScrollViewTest, ADialogOverItBlocksIt) {
    show(make<Window>())->enableTouch(-1);
    pull(5);
    EXPECT_EQ(offset(), -800);
}

TEST_F(ScrollViewTest, AButtonInsideClicksOnlyWhereItShowsAndNotAfterADrag) {
    int clicks = 0;
    const Ref<Button> button = Button::create();
    button->setContentSize({200, 1000});
    button->setAnchor(kAnchorBottomLeft);
    button->setTouchPriority(-2);
    button->setOnClick([&] { ++clicks; });
    view->container()->addChild(button);

    // The button spans y from -700 to 300 and so covers this point, but the view ends at 100.
    tap({200, 50});
    pull(2);
    EXPECT_NEAR(offset(), -760, 0.1);
    touchUp(finger);
    EXPECT_EQ(clicks, 0);
    tap({200, 200});
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace engine
