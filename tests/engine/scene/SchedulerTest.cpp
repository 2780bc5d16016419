/*
 * Calls `update` with made-up frame times and checks which callbacks run, in what order and with
 * how many seconds. Callbacks made by `note` append a letter to `trace`, and `runFrame` returns
 * and empties it, so a frame is judged by one string.
 */
#include "scene/Scheduler.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

struct Owner : Object {};

class SchedulerTest : public testing::Test {
protected:
    Scheduler::Callback note(const char* text) {
        return [this, text](float) { trace += text; };
    }
    std::string runFrame(float seconds) {
        scheduler.update(seconds);
        return std::exchange(trace, {});
    }

    Scheduler scheduler;
    Ref<Owner> owner = make<Owner>();
    std::string trace;
};

TEST_F(SchedulerTest, RunsUpdatesByPriorityAndThenTimers) {
    const Ref<Owner> second = make<Owner>();
    const Ref<Owner> third = make<Owner>();
    scheduler.schedule(owner, "timer", 0, note("t"));
    scheduler.scheduleUpdate(owner, note("a"), 1);
    scheduler.scheduleUpdate(second, note("b"), -1);
    scheduler.scheduleUpdate(third, note("c"), 1);
    EXPECT_EQ(runFrame(1), "bact");

    // Scheduling the same owner again replaces its update, so `c` moves to the front and runs
    // once.
    scheduler.scheduleUpdate(third, note("c"), -2);
    scheduler.unscheduleAll(owner);
    EXPECT_EQ(runFrame(1), "cb");
}

TEST_F(SchedulerTest, ATimerWaitsOneIntervalKeepsItsBeatAndIsNeverDoubled) {
    std::vector<float> calls;
    for (int frame = 0; frame < 8; ++frame) {
        // Repeated in each frame to show that this does not restart the wait. At 0.375 a frame the
        // interval passes at 1.125, 2.25 and 3.0 seconds; the overshoot is carried over, so the
        // third call comes after only 0.75.
        scheduler.schedule(owner, "timer", 1, [&](float seconds) { calls.push_back(seconds); });
        scheduler.update(0.375F);
    }
    EXPECT_THAT(calls, ElementsAre(1.125F, 1.125F, 0.75F));

    // A hundred intervals in one frame make a single call, and none is owed to the next frame.
    scheduler.update(100);
    scheduler.update(0.25F);
    EXPECT_EQ(calls.size(), 4U);
}

TEST_F(SchedulerTest, ASecondCallOnceStartsTheDelayAgainAndCallsOnce) {
    scheduler.scheduleOnce(owner, "once", 1, [&] { trace += "a"; });
    EXPECT_EQ(runFrame(0.75F), "");
    // Replaces the callback and its delay, so the 0.75 seconds already waited are lost.
    scheduler.scheduleOnce(owner, "once", 1, [&] { trace += "b"; });
    EXPECT_EQ(runFrame(0.75F), "");
    EXPECT_EQ(runFrame(0.25F), "b");
    EXPECT_EQ(runFrame(5), "");
}

TEST_F(SchedulerTest, ACallbackMayStopOrRestartAnything) {
    scheduler.scheduleOnce(owner, "once", 1, [&] {
        trace += "1";
        scheduler.unschedule(owner, "victim");
        // Scheduled under the name that is just running, even without a delay it has to wait for
        // the next frame.
        scheduler.scheduleOnce(owner, "once", 0, [&] { trace += "2"; });
    });
    scheduler.schedule(owner, "victim", 1, note("v"));
    // 40 characters are too long for the usual storage inside a string, so the text is on the
    // heap. Reading it after `unschedule` shows that the callback lives until it returns.
    scheduler.schedule(owner, "self", 0, [&, text = std::string(40, 's')](float) {
        scheduler.unschedule(owner, "self");
        trace += text.front();
    });

    EXPECT_EQ(runFrame(1), "1s");
    EXPECT_EQ(runFrame(1), "2");
    EXPECT_EQ(runFrame(1), "");
    EXPECT_FALSE(scheduler.isScheduled(owner, "once"));
}

TEST_F(SchedulerTest, EverythingEndsWithItsOwner) {
    scheduler.scheduleUpdate(owner, note("u"));
    scheduler.schedule(owner, "timer", 0, note("t"));
    // Drops the last reference, which works only because the scheduler holds none of its own.
    owner.reset();
    EXPECT_EQ(runFrame(1), "");
}

} // namespace
} // namespace engine
