/*
 * Runs actions on scene nodes and compares the state they leave with values worked out by hand. A
 * test usually starts an action with runAction, advances time with step or runFor and then reads
 * the node, so the size of each step is part of what is tested. Callbacks append to the shared
 * trace string, which records both their order and their number.
 */
#include "actions/Actions.h"

#include "engine/support/EngineTest.h"
#include "render/ProgressTimer.h"
#include "render/Texture.h"

namespace engine {
namespace {

class ActionsTest : public EngineTest {
protected:
    ActionRef note(const char* text) {
        return call([this, text] { trace += text; });
    }

    Ref<Node> node = show(Node::create(), {10, 20});
    std::string trace;
};

TEST_F(ActionsTest, PathsPassTheirMiddleAndEndExactlyOnTheirTarget) {
    // Rows start at (10, 20) and are read after 0.5 and 1 seconds. easeIn with rate 2 has then
    // covered 0.5 squared, a quarter of 100, so x is 10 + 25 = 35. The reversed easeInOut lasts 2
    // seconds, so its end column is only its halfway point: 10 - 40 = -30.
    const struct {
        const char* name;
        ActionRef action;
        Vec2 middle;
        Vec2 end;
    } cases[] = {
        {"moveTo", moveTo(1, {0.1F, 0.3F}), {5.05F, 10.15F}, {0.1F, 0.3F}},
        {"moveBy", moveBy(1, {10, -10}), {15, 15}, {20, 10}},
        {"jumpTo", jumpTo(1, {30, 20}, 50), {20, 70}, {30, 20}},
        {"jumpBy", jumpBy(1, {20, 0}, 50, 2), {20, 20}, {30, 20}},
        {"bezierTo", bezierTo(1, {{10, 100}, {90, 100}, {90, 20}}), {50, 80}, {90, 20}},
        {"bezierBy", bezierBy(1, {{0, 80}, {80, 80}, {80, 0}}), {50, 80}, {90, 20}},
        {"easeIn", easeIn(moveBy(1, {100, 0}), 2), {35, 20}, {110, 20}},
        {"easeOut", easeOut(moveBy(1, {100, 0}), 0.5F), {35, 20}, {110, 20}},
        {"easeInOut", easeInOut(moveBy(2, {80, 0}), 2)->reversed(), {0, 20}, {-30, 20}},
        {"spawn", spawn({moveBy(1, {10, 0}), moveBy(0.25F, {0, 10})}), {15, 30}, {20, 30}},
        {"reversed", sequence({moveBy(0.5F, {4, 0}), moveBy(0.5F, {0, 4})})->reversed(), {10, 16}, {6, 16}},
        {"repeat", repeat(moveBy(0.125F, {1, 0}), 8), {14, 20}, {18, 20}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        node->stopAllActions();
        node->setPosition({10, 20});
        node->runAction(test.action);
        step(0.5F);
        EXPECT_LT(glm::distance(node->position(), test.middle), 1e-3);
        step(0.5F);
        // Compared exactly: the last step has to land on the target itself, not within a rounding
        // error of it.
        EXPECT_EQ(node->position(), test.end);
    }
}

TEST_F(ActionsTest, RotateToTakesTheShortWayAndRotateByAllOfIt) {
    node->setRotation(350);
    // The short way from 350 to 30 is 40 degrees forward, so halfway reads 10. rotateBy then adds
    // both full turns: 30 + 720 = 750.
    node->runAction(sequence({rotateTo(1, 30), rotateBy(1, 720)}));
    step(0.5F);
    EXPECT_FLOAT_EQ(node->rotation(), 10);
    step(1.5F);
    EXPECT_FLOAT_EQ(node->rotation(), 750);
}

TEST_F(ActionsTest, ChangesScaleColourAndOpacity) {
    node->setScale(2);
    node->runAction(spawn({scaleBy(1, 3), tintTo(1, {55, 255, 155}), fadeTo(1, 55)}));
    step(0.5F);
    EXPECT_EQ(node->scale(), Vec2(4, 4));
    EXPECT_EQ(node->color(), (Color{155, 255, 205}));
    EXPECT_EQ(node->opacity(), 155);
}

TEST_F(ActionsTest, PlaceShowAndHideActInTheirFrameAndHideReversedShows) {
    // Place and hide take no time and finish in the first frame; only the delay holds back show.
    node->runAction(sequence({place({3, 4}), hide(), delay(1), engine::show()}));
    step();
    EXPECT_EQ(node->position(), Vec2(3, 4));
    EXPECT_FALSE(node->isVisible());
    step(1);
    EXPECT_TRUE(node->isVisible());

    node->setVisible(false);
    node->runAction(hide()->reversed());
    step();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionsTest, ABlinkThatIsStoppedLeavesTheNodeVisible) {
    node->runAction(blink(4, 2), 5);
    // Two blinks in 4 seconds take 2 seconds each, hidden first: hidden at 0.75, visible at 1.5,
    // hidden at 2.25. The stop below therefore finds the node hidden.
    for (const bool visible : {false, true, false}) {
        step(0.75F);
        EXPECT_EQ(node->isVisible(), visible);
    }
    node->stopActionByTag(5);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->runningActionCount(), 0U);
}

TEST_F(ActionsTest, DrivesSpritesAndProgressTimersAndNothingElse) {
    const Ref<Texture> texture = Texture::create(2, 2);
    const std::vector frames{SpriteFrame::create(texture), SpriteFrame::create(texture)};
    Sprite* sprite = show(Sprite::create());
    ProgressTimer* timer = show(ProgressTimer::create(Sprite::create()));
    sprite->runAction(animate({frames[0], nullptr, frames[1]}, 1));
    timer->runAction(progressFromTo(2, 100, 0));
    node->runAction(spawn({animate(frames, 1), progressTo(1, 50)}));

    step(0.5F);
    EXPECT_EQ(sprite->frame(), frames[0].get());
    EXPECT_EQ(timer->percentage(), 75);
    step(5);
    EXPECT_EQ(sprite->frame(), frames[1].get());
    EXPECT_EQ(takeErrors().size(), 2U);
}

TEST_F(ActionsTest, ALongFrameSkipsNoCallbackAndRepeatsNone) {
    // The b calls fall due at 1, 1.1 and 1.2 seconds and c at 1.3, so the step from 0.5 to 1.5 has
    // to make all four in order. d waits until the spawn ends at 2.3.
    node->runAction(sequence(
        {note("a"), delay(1), repeat(sequence({note("b"), delay(0.1F)}), 3), spawn({note("c"), delay(1)}), note("d")}));
    step(0.5F);
    EXPECT_EQ(trace, "a");
    step(1);
    step(0.1F);
    EXPECT_EQ(trace, "abbbc");
    step(100);
    EXPECT_EQ(trace, "abbbcd");
    EXPECT_EQ(node->runningActionCount(), 0U);
}

TEST_F(ActionsTest, RepeatForeverKeepsItsPaceAndNeverHangs) {
    node->runAction(repeatForever(moveBy(1, {8, 0})));
    // A round of this takes no time, so repeating until the frame is used up would never end; it
    // runs once a frame instead.
    node->runAction(repeatForever(sequence({delay(0), note("x")})));
    for (int frame = 0; frame < 3; ++frame)
        step(0.75F);
    // Three frames make 2.25 rounds: 10 + 2.25 * 8 = 28. Time left over from one round has to
    // carry into the next.
    EXPECT_FLOAT_EQ(node->position().x, 28);
    EXPECT_EQ(trace, "xxx");
}

TEST_F(ActionsTest, AnActionCanBeRunAgainElsewhereAtAnotherPace) {
    const ActionRef action = sequence({moveBy(1, {10, 0}), moveBy(1, {0, 10})});
    node->runAction(action);
    step(1);

    Node* other = show(Node::create());
    action->setDuration(4);
    // Running the action here takes it away from the first node, which stays at (20, 20). Each
    // move now lasts 2 seconds, so after 3 the second is half done.
    other->runAction(action);
    step(3);
    EXPECT_EQ(node->position(), Vec2(20, 20));
    EXPECT_EQ(other->position(), Vec2(10, 5));
}

TEST_F(ActionsTest, ACallbackMayRestartItsOwnAction) {
    Action* action = nullptr;
    // Captures action by reference because it is assigned only once runAction returns. A restart
    // drops the rest of the round, so only the second round reaches the exclamation mark.
    const ActionRef again = call([&](Node* target) {
        if (trace.size() < 2)
            target->runAction(action);
    });
    action = node->runAction(sequence({delay(1), note("a"), again, note("!")}));
    runFor(3);
    EXPECT_EQ(trace, "aa!");
}

TEST_F(ActionsTest, ANodeThatRemovesItselfIsFreedAndDoesNoMore) {
    const Weak<Node> weak = node;
    node->runAction(repeatForever(sequence({delay(1), removeSelf(), note("late")})));
    node->runAction(sequence({delay(1), note("other")}));
    // Gives up the fixture's reference, so that removeSelf frees the node. The second action is
    // due in the same step and must not run either.
    node.reset();
    step(1);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(trace, "");
}

TEST_F(ActionsTest, StoppingTheActionsThatHoldTheLastReferenceToTheirNodeEndsItSafely) {
    Node* lone = nullptr;
    {
        const Ref<Node> held = Node::create();
        lone = held;
        // The callback owns the node, which owns the callback through its action. After this block
        // that cycle alone keeps the node alive, and stopping the actions breaks it, so lone must
        // not be used afterwards.
        lone->runAction(sequence({delay(1), call([held] { held->setVisible(false); })}));
    }
    const size_t live = Object::liveCount();
    lone->stopAllActions();
    EXPECT_LT(Object::liveCount(), live);
}

TEST_F(ActionsTest, AMoveAndCallGoesThroughTheSamePointsAsAMoveFollowedByACall) {
    const struct {
        float seconds;
        float frame;
    } cases[] = {{0, 1.0F / 60}, {0.3F, 1.0F / 60}, {1, 0.7F}, {2.7F, 1.0F / 30}, {1e-7F, 0.5F}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.seconds);
        Node* twin = show(Node::create());
        int calls = 0;
        int twinCalls = 0;
        node->stopAllActions();
        node->runAction(sequence({moveTo(test.seconds, {-3.3F, 71.9F}), call([&](Node*) { ++calls; })}));
        twin->runAction(moveToAndCall(test.seconds, {-3.3F, 71.9F}, [&](Node*) { ++twinCalls; }));
        // Both start from where the node is at their first step, not where it was when they were run.
        node->setPosition({10.7F, 20.1F});
        twin->setPosition({10.7F, 20.1F});
        for (float time = 0; time < test.seconds + 2 * test.frame; time += test.frame) {
            step(test.frame);
            ASSERT_EQ(twin->position(), node->position()) << time;
            ASSERT_EQ(twinCalls, calls) << time;
        }
        EXPECT_EQ(twinCalls, 1);
        EXPECT_EQ(twin->runningActionCount(), 0U);
    }
}

TEST_F(ActionsTest, AMoveAndCallCanBeStoppedFromItsCallAndRunAgain) {
    Action* walk = nullptr;
    int arrivals = 0;
    const ActionRef action = moveToAndCall(1, {30, 20}, [&](Node* target) {
        ++arrivals;
        // Stops the action from inside its own call; the local reference keeps it alive for the
        // restart.
        target->stopAllActions();
        if (arrivals < 3) {
            target->setPosition({10, 20});
            target->runAction(walk);
        }
    });
    walk = node->runAction(action);
    runFor(4);
    EXPECT_EQ(arrivals, 3);
    EXPECT_EQ(node->position(), Vec2(30, 20));
}

TEST_F(ActionsTest, FollowCentresTheLeaderWithinTheBounds) {
    Ref<Node> leader = Node::create();
    // The view is 800 wide: 400 - 1000 = -600 centres the leader, and 0 and 800 - 2000 = -1200 are
    // the limits. The bounds are lower than the view, so y stays at 100.
    node->runAction(follow(leader, {0, 0, 2000, 280}));
    for (const auto& [leaderX, mapX] : {std::pair(1000, -600), {50, 0}, {1990, -1200}}) {
        leader->setPosition({leaderX, 30});
        step();
        EXPECT_EQ(node->position(), Vec2(mapX, 100));
    }
    // Drops the leader's last owner, since the action does not keep it alive.
    leader.reset();
    step();
    EXPECT_EQ(node->runningActionCount(), 0U);
}

} // namespace
} // namespace engine
