/*
 * Checks which layers get a touch, in what order and for how long. Every Listener appends to the
 * one trace string of the fixture, so the order of the calls can be read off as text. Layers are
 * shown with a priority and a mode, a touch is played, and the trace is compared.
 */
#include "engine/support/EngineTest.h"
#include "scene/Layer.h"

namespace engine {
namespace {

/// Writes its name and a sign for each event: ? began, ~ moved, . ended, x cancelled.
struct Listener : Layer {
    Listener(std::string& trace, std::string name) : trace(trace), name(std::move(name)) {}

    bool ccTouchBegan(const Touch&) override {
        trace += name + "?";
        if (whenTouched)
            whenTouched();
        return claims;
    }
    void ccTouchMoved(const Touch& touch) override {
        trace += name + "~";
        lastMove = touch;
    }
    void ccTouchEnded(const Touch&) override { trace += name + "."; }
    void ccTouchCancelled(const Touch&) override { trace += name + "x"; }
    void touchesBegan(std::span<const Touch> touches) override {
        for (const Touch& touch : touches)
            trace += name + std::to_string(touch.id);
    }

    std::string& trace;
    std::string name;
    bool claims = true;
    std::function<void()> whenTouched;
    Touch lastMove;
};

class TouchTest : public EngineTest {
protected:
    // Sets priority and mode before the layer enters the scene. The returned pointer does not own
    // the layer; it is good while the scene or another reference keeps it.
    Listener* listen(const char* name, int priority, TouchMode mode = TouchMode::Swallowing) {
        const Ref<Listener> listener = make<Listener>(trace, name);
        listener->enableTouch(priority, mode);
        return show(listener);
    }
    std::string traceOfTap() {
        trace.clear();
        tap({1, 1});
        return trace;
    }

    std::string trace;
};

TEST_F(TouchTest, AsksByPriorityAndLatestFirstUntilOneSwallows) {
    listen("e", 2);
    listen("d", 1)->setVisible(false);
    listen("c", 1, TouchMode::Sharing);
    Listener* a = listen("a", -1);
    a->claims = false;
    // The lowest number is asked first, and "a" declines. Of the two at 1, "c" came later and goes
    // first; it shares, so "d" is asked too. "d" swallows although it is invisible, so "e" at 2
    // hears nothing.
    EXPECT_EQ(traceOfTap(), "a?c?d?c.d.");

    a->setTouchPriority(5);
    EXPECT_EQ(traceOfTap(), "c?d?c.d.");
}

TEST_F(TouchTest, ALayerListensInTheSceneOrWhenToldTo) {
    const Ref<Listener> layer = listen("a", 0);
    layer->removeFromParent();
    EXPECT_EQ(traceOfTap(), "");
    scene().addChild(layer);
    EXPECT_EQ(traceOfTap(), "a?a.");

    // Not in the scene at all; it listens until its last reference is dropped.
    Ref<Listener> outside = make<Listener>(trace, "b");
    outside->listenForTouches(-1);
    EXPECT_EQ(traceOfTap(), "b?b.");
    outside.reset();
    EXPECT_EQ(traceOfTap(), "a?a.");
}

TEST_F(TouchTest, DelegatesComeAndGoDuringADispatch) {
    listen("c", 2);
    Listener* b = listen("b", 1);
    Listener* a = listen("a", 0, TouchMode::Sharing);
    a->whenTouched = [&] {
        a->removeFromParent();
        b->removeFromParent();
        listen("n", 1);
    };
    // "b" is gone before its turn, "n" came too late for this touch, and "a" claimed it but left,
    // so it gets no end. The next tap stops at "n", which swallows ahead of "c".
    EXPECT_EQ(traceOfTap(), "a?c?c.");
    EXPECT_EQ(traceOfTap(), "n?n.");
}

TEST_F(TouchTest, AWindowThatClosesOnATouchStillSwallowsIt) {
    listen("b", 1);
    Listener* a = listen("a", 0);
    a->whenTouched = [a] { a->removeFromParent(); };
    EXPECT_EQ(traceOfTap(), "a?");
}

TEST_F(TouchTest, FollowsEachFingerAndGivesTheUnswallowedOnesToAllAtOnceLayers) {
    Listener* a = listen("a", 0);
    listen("all", -1, TouchMode::AllAtOnce);
    // "a" claims finger 4 and refuses 9, so only 9 reaches "all", and moves of 9 leave no mark in
    // "a". The unknown finger 77 is ignored.
    touchDown({10, 10}, 4);
    a->claims = false;
    touchDown({50, 50}, 9);
    touchMove({60, 60}, 9);
    touchMove({12, 10}, 4);
    touchMove({15, 14}, 4);
    touchUp({0, 0}, 77);
    EXPECT_EQ(trace, "a?a?all9a~a~");
    EXPECT_EQ(a->lastMove.startLocation, Vec2(10, 10));
    // Counts from the previous move, (15, 14) less (12, 10), while the start location stays that
    // of the first contact.
    EXPECT_EQ(a->lastMove.delta(), Vec2(3, 4));
}

TEST_F(TouchTest, ATouchIsCancelledWhenItsEndIsLostOrTheGamePauses) {
    listen("a", 0);
    touchDown({1, 1});
    // The same finger goes down again with no end between, so the first touch is cancelled before
    // the second begins. The pause cancels the second, which leaves the late end without a
    // receiver.
    touchDown({2, 2});
    director().pause();
    director().resume();
    touchUp({2, 2});
    EXPECT_EQ(trace, "a?axa?ax");
}

TEST_F(TouchTest, NoTouchBeginsDuringAFade) {
    listen("a", 0);
    director().replaceScene(Scene::create(), 1);
    step();
    EXPECT_EQ(traceOfTap(), "");
}

} // namespace
} // namespace engine
