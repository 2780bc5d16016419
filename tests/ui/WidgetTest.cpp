/*
 * Puts each widget into a small scene, drives it with simulated touches and checks what it
 * reports, how it looks or which pixels it draws. Some widgets come from layout text that passes
 * through the layout reader, others are built directly. Callbacks and sounds land in one event
 * list, which takeEvents() hands over and empties, so each expectation covers what has happened
 * since the previous call. Tests move time themselves with runFor() or step(), and call render()
 * before they read a colour.
 */
#include "controls/Slider.h"
#include "render/ProgressTimer.h"
#include "render/SpriteFrameCache.h"
#include "render/Texture.h"
#include "ui/support/UiTest.h"
#include "ui/widgets/CDButton.h"
#include "ui/widgets/CheckButton.h"
#include "ui/widgets/ClippingNode.h"
#include "ui/widgets/DrawNode.h"
#include "ui/widgets/FrameSprite.h"
#include "ui/widgets/MaskRenderNode.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/SliderControl.h"
#include "ui/widgets/TouchWidgets.h"

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Widgets : public UiTest {
protected:
    /// Shows the children, written as in a layout file, and returns their parent.
    Node* showLayout(std::string_view children) {
        // The reader is given the short name and finds the text under this path, so the two have
        // to match.
        platform.addAsset("Art/UI/test.ccbi", fmt::format("<layout><node>{}</node></layout>", children));
        return show(readUiFromCCBI("test"));
    }

    CDButton* showCdButton() {
        auto* button = childOf<CDButton>(
            showLayout("<node tag='0' class='CDButton' pos='100 100' btnSprite='kit_round_n' cdSprite='kit_round_d'/>"),
            0);
        button->clickSignal.connect([this] { note("click"); });
        return button;
    }

    void slide(Vec2 from, Vec2 to) {
        touchDown(from);
        touchUp(to);
    }
};

TEST_F(Widgets, ATapIsShortAndEndsInside) {
    auto* node = show(nodeAt<TouchNode>({100, 100, 50, 50}));
    node->notifyTouchOutside = true;
    node->touchSignal.connect([this](TouchNode*, bool inside) { note("{}", inside); });

    // A tap must move less than 10 units: 9.9 still counts, while 110 to 120 is already too far.
    // The slide from 148 to 152 is short enough but leaves the node at its right edge of 150, so
    // it reports neither true nor false.
    slide({110, 110}, {119.9F, 110});
    tap({300, 300});
    EXPECT_THAT(takeEvents(), ElementsAre("true", "false"));

    slide({110, 110}, {120, 110});
    slide({148, 110}, {152, 110});
    node->setVisible(false);
    tap({110, 110});
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(Widgets, TheLayoutDecidesWhichOfOverlappingWidgetsIsTapped) {
    addMap();
    Node* root =
        showLayout("<label tag='0' class='TouchLabel' pos='100 100' touchPriority='-1'>字</label>"
                   "<sprite tag='1' class='TouchSprite' frame='kit_cell_n' pos='100 100' scale='2'/>"
                   "<sprite tag='2' class='FrameSprite' frame='kit_cell_n' pos='400 100' touchPriority='-2'/>");
    childOf<TouchLabel>(root, 0)->touchSignal.connect([this](TouchLabel*, bool) { note("label"); });
    childOf<TouchSprite>(root, 1)->touchSignal.connect([this](TouchSprite*, bool) { note("sprite"); });
    // At 100 the label lies over the sprite and wins by its priority of -1. At 150 the sprite is
    // hit, thanks to its doubled size. At 170 there is no widget, and at 400 the frame is not
    // enabled for touches yet, so both taps get down to the map.
    for (const float x : {100, 150, 170, 400})
        tap({x, 100});
    EXPECT_THAT(takeEvents(), ElementsAre("label", "sprite", "map", "map"));

    auto* frame = childOf<FrameSprite>(root, 2);
    // With priority -2 the frame is asked before the label. While swallowAll is set it takes even
    // the tap at 100, far from its own place. Afterwards it still keeps the tap at 400 from the
    // map, but lets the one at 150 through to the sprite.
    frame->setTouchEnable(true);
    tap({100, 100});
    frame->swallowAll = false;
    tap({400, 100});
    tap({150, 100});
    EXPECT_THAT(takeEvents(), ElementsAre("sprite"));
}

TEST_F(Widgets, ACoolingButtonTakesPressesButDoesNotClick) {
    CDButton* button = showCdButton();
    button->visibleWhenReady = false;
    // Two seconds remain of a cooldown of four. One second later the sweep stands at 1 / 4 = 25
    // percent, and a second run() is refused.
    button->setCDTime(2, 4);
    EXPECT_TRUE(button->run());
    runFor(1);
    EXPECT_FALSE(button->run());
    EXPECT_NEAR(button->sweepPercentage(), 25, 1);

    touchDown({100, 100});
    runFor(0.2F);
    EXPECT_FLOAT_EQ(button->scaleX(), 1.1F);
    touchUp({100, 100});
    EXPECT_THAT(takeEvents(), IsEmpty());

    // This brings the time to 1 + 0.2 + 0.9 = 2.1 seconds, just past the two that remained. Being
    // ready now hides the button, because visibleWhenReady is false.
    runFor(0.9F);
    EXPECT_TRUE(button->isReady());
    EXPECT_FALSE(button->isVisible());

    button->setCDTime(0);
    button->run();
    EXPECT_TRUE(button->isReady());
    EXPECT_EQ(button->sweepPercentage(), 0);
}

TEST_F(Widgets, AHeldButtonRepeatsUntilItsTouchIsCancelled) {
    CDButton* button = showCdButton();
    button->setLoop(true, 0.5F);
    touchDown({80, 80});
    // Only two intervals of 0.5 fit into 1.2 seconds, so one of the three events does not wait for
    // an interval.
    runFor(1.2F);
    EXPECT_THAT(takeEvents(), SizeIs(3));
    cancelTouch({80, 80});
    runFor(1);
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(button->scaleX(), 1);
}

TEST_F(Widgets, ARadioGroupAlwaysHasOneBoxOn) {
    Node* root = showLayout("<repeat count='3' step='50 0'><sprite tag='1' class='CheckButton' frame='kit_check_box' "
                            "signSprite='kit_tick' check='0' pos='100 100'/></repeat>");
    const auto marks = [root] {
        std::string shown;
        for (const int tag : {1, 2, 3})
            shown += childOf<CheckButton>(root, tag)->getCheckSignSprite()->isVisible() ? 'x' : '-';
        return shown;
    };
    // The layout leaves every box off, so the first mark comes from joining the group. The group
    // is held by pointer so that it can go before its boxes do.
    auto group = std::make_unique<MutexCheckButtonGroup>();
    for (const int tag : {1, 2, 3})
        group->addCheckButton(childOf<CheckButton>(root, tag));
    group->selectSignal.connect([this](CheckButton* box, bool on) { note("{} {}", box->tag(), on); });
    EXPECT_EQ(marks(), "x--");
    takeEvents();

    tap({100, 100});
    slide({145, 100}, {155, 100});
    EXPECT_EQ(marks(), "x--");
    EXPECT_THAT(takeEvents(), Each("check"));

    // The old box goes off before the new one comes on, and listeners hear of both in that order.
    tap({200, 100});
    EXPECT_EQ(marks(), "--x");
    EXPECT_THAT(takeEvents(), ElementsAre("check", "1 false", "3 true"));

    group.reset();
    // Without the group the boxes no longer affect each other: the first comes on and the third
    // stays on.
    tap({100, 100});
    EXPECT_EQ(marks(), "x-x");
}

TEST_F(Widgets, ABarShowsItsShareOfAnyMaximum) {
    struct Case {
        bool forward;
        int current;
        int maximum;
        float percent;
    };
    // A backward bar shows the rest: 100 - 25 = 75. A maximum of zero or below gives 0 in both
    // directions. In the last case 1,000,000,000 * 100 would overflow a 32-bit int, so the share
    // cannot be worked out that way.
    for (const Case& test : std::vector<Case>{{true, 30, 120, 25},
                                              {false, 30, 120, 75},
                                              {true, 5, 0, 0},
                                              {false, 5, -1, 0},
                                              {true, 1'000'000'000, 2'000'000'000, 50}}) {
        ProgressBar bar;
        bar.initWithSprite(Sprite::createWithFrameName("kit_bar_red"), test.forward, true);
        EXPECT_EQ(bar.bar()->percentage(), 0);
        bar.setProgress(test.current, test.maximum);
        EXPECT_EQ(bar.bar()->percentage(), test.percent);
        EXPECT_EQ(bar.label()->getString(), fmt::format(" {}/{} ", test.current, test.maximum));
    }
}

TEST_F(Widgets, ASliderReportsUntilItsWrapperGoes) {
    {
        // The trough runs from x 100 to 300, so a tap at 200 is halfway: 10 + 80 / 2 = 50.
        // setValue() reports too, hence the 20. The block ends the wrapper's life, after which the
        // tap at 250 must reach no callback.
        SliderControl slider;
        slider.init(10, 90, "kit_trough", "kit_bar_red", "kit_knob", nodeAt({100, 100, 200, 16}));
        slider.addToParent(&scene());
        slider.valueSignal.connect([this](float value) { note("{:.0f}", value); });
        slider.setValue(20);
        tap({200, 108});
    }
    tap({250, 108});
    EXPECT_THAT(takeEvents(), ElementsAre("20", "50"));
}

TEST_F(Widgets, ClippingFollowsTheNodeUntilItLeavesTheScreen) {
    auto* clip = childOf<ClippingNode>(
        showLayout("<node tag='0' class='ClippingNode' size='100 100'><color color='#ff0000' size='300 300'/></node>"),
        0);
    const auto isRedAt = [&](Vec2 position, Vec2 point) {
        clip->setPosition(position);
        render();
        return colorAt(point) == engine::kRed;
    };
    EXPECT_FALSE(isRedAt({10, 10}, {150, 50}));
    EXPECT_TRUE(isRedAt({100, 10}, {150, 50}));
    // A box 100 wide that starts left of the screen cannot reach x 150. Red there means that the
    // child, 300 wide, is drawn unclipped once the node is partly off the screen.
    EXPECT_TRUE(isRedAt({-10, 10}, {150, 50}));
}

TEST_F(Widgets, ALineIsTwiceItsWidthThick) {
    DrawNode* lines = show(DrawNode::create(0xFF00FF00));
    lines->drawLine({100, 300}, {200, 300}, 5);
    lines->clear();
    // The width counts to each side of the line, so this one covers y 95 to 105. The first line
    // was cleared and must leave nothing at y 300.
    lines->drawLine({100, 100}, {200, 100}, 5);
    render();
    EXPECT_THAT(colorAt({150, 96}), IsColor(engine::kGreen));
    EXPECT_THAT(colorAt({150, 104}), IsColor(engine::kGreen));
    EXPECT_THAT(colorAt({150, 107}), IsColor(engine::kBlack));
    EXPECT_THAT(colorAt({150, 300}), IsColor(engine::kBlack));
}

TEST_F(Widgets, AMaskLetsThePictureThroughOnlyWhereItIsOpaque) {
    engine::Image topHalf(40, 40);
    topHalf.copy(0, 0, engine::Image(40, 20, {}), {0, 0, 40, 20});
    auto& frames = engine::SpriteFrameCache::instance();
    frames.add("mask", SpriteFrame::create(engine::Texture::create(topHalf)));
    frames.add("picture", SpriteFrame::create(engine::Texture::create(40, 40, {255, 0, 0, 255})));

    requireGl();
    show(MaskRenderNode::createWithSpriteFrameName("mask", "picture"), {100, 100})->setSpriteOffset({0, 0});
    step();
    render();
    // The node covers y 100 to 140, so 130 lies in the upper half of the mask and 110 in the
    // lower.
    EXPECT_THAT(colorAt({120, 130}), IsColor(engine::kRed));
    EXPECT_THAT(colorAt({120, 110}), IsColor(engine::kBlack));
}

} // namespace
