/*
 * Drives the joystick and the world gestures with simulated fingers and checks which calls reach
 * the player. The fixture is the WorldControls behind both: callbacks become notes, while two
 * plain fields hold whether the player may steer and the current scale. Touches change state at
 * once, but steering is reported per frame, so tests let frames pass before reading the notes.
 */
#include "ui/gestures/Gesture.h"
#include "ui/gestures/Joystick.h"
#include "ui/gestures/WorldControls.h"
#include "ui/support/UiTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Gestures : public UiTest, WorldControls {
protected:
    Gestures() {
        registry().addUi<JoyStickUi>(kUiJoystick, {eUiArea::Resident});
        JoyStickUi::open();
        notifyUi(&JoyStickUi::setActivity, true);
        show(Gesture::create());
    }

    WorldControls* worldControls() override { return this; }
    bool canSteer() override { return free; }
    void onSteeringRefused() override { note("refused"); }
    void onSteeringByHand() override { note("by hand"); }
    void steer(Vec2 direction) override { note("steer {:.1f} {:.1f}", direction.x, direction.y); }
    void stopSteering() override { note("stop"); }
    void onSwipeUp() override { note("swipe"); }
    int roleScaleLevel() override { return level; }
    void setRoleScaleLevel(int newLevel) override { level = newLevel; }

    bool free = true;
    int level = 1;
};

TEST_F(Gestures, TheStickSteersEveryFrameFromWhereItWasTaken) {
    // The stick takes touches up to x = 200 and y = 160. One point beyond either limit is ignored,
    // while the corner itself, touched next, is accepted.
    tap({201, 50});
    tap({50, 161});
    EXPECT_THAT(takeEvents(), IsEmpty());

    touchDown({200, 160});
    step();
    touchDown({50, 50}, 1);
    // The finger moves by (-60, 80), a length of 100, hence the direction (-0.6, 0.8). The
    // velocity stays at 62 although the finger is 100 away, and the second finger neither steers
    // nor stops.
    touchMove({140, 240});
    step();
    EXPECT_FLOAT_EQ(JoyStickUi::layer()->getVelocity(), 62);
    touchUp({50, 50}, 1);
    touchUp({140, 240});
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("steer 1.0 0.0", "by hand", "steer -0.6 0.8", "stop"));
    EXPECT_EQ(topmost<Sprite>()->position(), Vec2(90, 90));
}

TEST_F(Gestures, ABusyPlayerCannotSteerEvenByHoldingStill) {
    free = false;
    touchDown({90, 90});
    // Many frames pass, yet one touch is refused only once. Being free again after the cancel does
    // not revive it.
    runFor(0.2F);
    touchMove({150, 90});
    cancelTouch({150, 90});
    free = true;
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("refused", "stop"));
}

TEST_F(Gestures, AHiddenStickTakesNoTouches) {
    notifyUi(&JoyStickUi::showUi, false);
    runFor(0.3F);
    EXPECT_FALSE(topmost<Sprite>());
    tap({90, 90});
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(Gestures, ASwipeIsQuickUpwardAndStartsInTheMiddle) {
    // Comparing the whole list demands exactly one swipe and no other note, and empties the notes
    // for the next call.
    const auto swipes = [this](Vec2 from, float rise, float seconds) {
        touchDown(from);
        runFor(seconds);
        touchUp(from + Vec2(0, rise));
        return takeEvents() == Strings{"swipe"};
    };
    EXPECT_TRUE(swipes({400, 200}, 31, 0.9F));
    EXPECT_FALSE(swipes({400, 200}, 30, 0));
    EXPECT_FALSE(swipes({400, 200}, -100, 0));
    EXPECT_FALSE(swipes({400, 200}, 100, 1.1F));
    EXPECT_FALSE(swipes({610, 200}, 100, 0));
    registry().setWorldGestureEnabled(false);
    EXPECT_FALSE(swipes({400, 200}, 100, 0));
}

TEST_F(Gestures, APinchChangesTheScaleByWholeSteps) {
    touchDown({300, 200}, 0);
    touchDown({400, 200}, 1);
    // Each 50 points of change in finger distance is one step, with the rest dropped, counted from
    // the distance and level at the start. From 100 apart, 149 keeps level 1 and 150 gives 2; 51
    // returns to 1 and 50 gives 0.
    for (const auto& [x, expected] : {std::pair{449, 1}, {450, 2}, {351, 1}, {350, 0}}) {
        touchMove({x, 200}, 1);
        EXPECT_EQ(level, expected) << x;
    }
    // Both fingers leave 200 points higher, which must not count as a swipe after a pinch.
    touchUp({350, 400}, 1);
    touchUp({300, 400}, 0);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

} // namespace
