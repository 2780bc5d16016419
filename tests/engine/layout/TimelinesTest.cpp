/*
 * Checks timelines that animate the properties of a loaded layout by keys. The fixture builds a
 * root with two sprites, attaches the given timelines and counts completions. Tests start a
 * timeline, move the clock by fixed steps and compare the nodes with values worked out from the
 * keys.
 */
#include "layout/Timelines.h"

#include "engine/layout/LayoutTest.h"
#include "render/Sprite.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TimelinesTest : public LayoutTest {
protected:
    /// A root with two sprites of the id "pair", tags 0 and 1, that is not yet in the scene.
    void load(const std::string& timelineElements) {
        root =
            read(R"(<node><repeat count="2" step="100 0"><sprite id="pair" tag="0" frame="small"/></repeat></node>)" +
                 timelineElements);
        // The weak reference does not keep the timelines alive, so a test can see them go with
        // their root.
        timelines = Timelines::of(root);
        timelines->setCompletionCallback([this] { ++completions; });
    }

    Ref<Node> root;
    Weak<Timelines> timelines;
    int completions = 0;
};

TEST_F(TimelinesTest, GlidesAndSwitchesBetweenKeysAndEndsExactly) {
    load(R"(<timeline name="in">
        <track node="pair" offset="0: 0 40; 1: 0 0" frame="0: small; 0.5: wide" opacity="0.5: 10; 1: 110"/>
        <track rotation="0: 0; 1: 80 ease-in" color="0: #000000; 1: #c80000" visible="0: false; 1: true"/></timeline>)");
    // A track without a node name drives the root. Offsets add to each sprite's own place, so this
    // one starts from x 100.
    const auto* second = show(root)->childByTag<Sprite>(1);
    timelines->play("in");
    EXPECT_EQ(second->position(), Vec2(100, 40));

    step(0.25F);
    EXPECT_EQ(second->position(), Vec2(100, 30));
    EXPECT_EQ(second->contentSize().width, 10);
    // Before its first key at 0.5 a track already holds that key's value.
    EXPECT_EQ(second->opacity(), 10);
    step(0.25F);
    EXPECT_EQ(second->contentSize().width, 40);
    // Easing in gives a quarter of 80 at half the time, while the colour is halfway from 0 to 200.
    // Frame and visibility do not glide; they switch when a key is reached.
    EXPECT_EQ(root->rotation(), 20);
    EXPECT_EQ(root->color(), (Color{100, 0, 0}));
    EXPECT_FALSE(root->isVisible());
    EXPECT_EQ(completions, 0);

    runFor(2);
    EXPECT_EQ(root->childByTag(0)->position(), Vec2(0, 0));
    EXPECT_EQ(second->opacity(), 110);
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(timelines->playing(), "");
}

TEST_F(TimelinesTest, AutoplayWaitsForTheSceneAndMayRemoveItsRoot) {
    load(R"(<timeline name="once" autoplay="true" length="0.5"/>)");
    runFor(1);
    EXPECT_EQ(completions, 0);

    // Gives up the fixture's own reference, so removal from the scene destroys the root together
    // with its timelines.
    const Weak<Node> shown = show(std::move(root));
    shown->cleanup();
    timelines->setCompletionCallback([&] { shown->removeFromParent(); });
    runFor(0.4F);
    EXPECT_TRUE(shown);
    runFor(0.2F);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(timelines);
}

TEST_F(TimelinesTest, EmptyAndMissingTimelinesStillComplete) {
    load(R"(<timeline name="empty"/>)");
    show(root);
    for (const char* name : {"empty", "missing"}) {
        completions = 0;
        timelines->play(name);
        // Completion comes with a later step and not from inside play, even if there is nothing to
        // play.
        EXPECT_EQ(completions, 0);
        runFor(0.1F);
        EXPECT_EQ(completions, 1) << name;
    }
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("missing")));
}

TEST_F(TimelinesTest, ChainsLoopsAndPlaysFromItsCallback) {
    load(R"(<timeline name="intro" length="0.25" next="idle"/><timeline name="out" length="0.25"/>
        <timeline name="idle" loop="true"><track rotation="0: 0; 0.5: 100"/></timeline>)");
    show(root);
    timelines->play("intro");
    step(0.25F);
    EXPECT_EQ(timelines->playing(), "idle");
    for (int i = 0; i < 3; ++i)
        step(0.25F);
    // Three steps are 0.75 into a loop of 0.5, so the second pass is halfway to 100. The end of
    // "intro" and of the first pass make two completions.
    EXPECT_EQ(root->rotation(), 50);
    EXPECT_EQ(completions, 2);

    timelines->play("out");
    timelines->setCompletionCallback([this] { timelines->play("intro"); });
    step(0.25F);
    // What the callback starts must still be playing after the ended timeline is wound up.
    EXPECT_EQ(timelines->playing(), "intro");
}

} // namespace
