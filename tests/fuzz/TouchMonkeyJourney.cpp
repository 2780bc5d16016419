// A monkey in the world: random taps, drags, long presses, second fingers, cancelled touches, back keys and dropped
// lines against the stand-in server. Whatever it opens, closes or breaks, the client must keep drawing and answering.
#include "app/ClientUpdate.h"
#include "fuzz/Hostile.h"
#include "journeys/WorldJourney.h"

#include <fmt/core.h>

namespace {

using engine::TouchPhase;

/// 20,000 in all, in shards that run side by side.
constexpr int kShards = 4;
constexpr int kEventsPerShard = 5000;
/// One event in so many drops the line.
constexpr size_t kOneDropIn = 2500;

enum class Act { Tap, Drag, LongPress, TwoFingers, Cancelled, Back, Wait, kCount };

class TouchMonkey : public WorldJourney, public testing::WithParamInterface<int> {
protected:
    Vec2 anywhere() {
        return {static_cast<float>(mischief_.below(kScreenWidth)), static_cast<float>(mischief_.below(kScreenHeight))};
    }

    void frames() {
        for (size_t frame = 0, count = 1 + mischief_.below(3); frame < count; ++frame)
            step();
    }

    /// One finger's way: down at `from`, on in a few moves, and up or cancelled at `to`.
    void stroke(Vec2 from, Vec2 to, int moves, TouchPhase last, int finger = 0) {
        touch(TouchPhase::Began, from, finger);
        for (int move = 1; move <= moves; ++move)
            touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)),
                  finger);
        touch(last, to, finger);
    }

    void act(Act act) {
        const Vec2 point = anywhere();
        switch (act) {
        case Act::Tap:
            return stroke(point, point, 0, TouchPhase::Ended);
        case Act::Drag:
            return stroke(point, anywhere(), 2 + static_cast<int>(mischief_.below(6)), TouchPhase::Ended);
        case Act::LongPress:
            touch(TouchPhase::Began, point);
            wait(0.6F + static_cast<float>(mischief_.below(10)) / 10);
            return touch(TouchPhase::Ended, point);
        case Act::TwoFingers:
            touch(TouchPhase::Began, point, 0);
            stroke(anywhere(), anywhere(), 2, TouchPhase::Ended, 1);
            return touch(TouchPhase::Ended, point, 0);
        case Act::Cancelled:
            return stroke(point, anywhere(), 2, TouchPhase::Cancelled);
        case Act::Back:
            back();
            return;
        case Act::Wait:
            wait(static_cast<float>(mischief_.below(20)) / 10);
            return;
        case Act::kCount:
            return;
        }
    }

    void seed(uint64_t value) { mischief_ = hostile::Mischief(value); }
    Act nextAct() { return static_cast<Act>(mischief_.below(static_cast<size_t>(Act::kCount))); }
    bool dropsTheLine() { return mischief_.below(kOneDropIn) == 0; }

private:
    static constexpr size_t kScreenWidth = 800;
    static constexpr size_t kScreenHeight = 480;

    hostile::Mischief mischief_{0};
};

TEST_P(TouchMonkey, LeavesTheClientRunning) {
    seed(hostile::seed(testing::UnitTest::GetInstance()->current_test_info()->name(),
                       static_cast<uint64_t>(GetParam()) + 1));
    enterWorld();
    // Whatever a player can do, so an error line is a fault here, as in any journey.
    int drops = 0;
    for (int event = 0; event < kEventsPerShard && !hasFailed(); ++event) {
        if (dropsTheLine()) {
            server().dropLine();
            ++drops;
        }
        act(nextAct());
        frames();
    }
    fmt::print(stderr, "{} events, {} dropped lines, ending in state {}\n", kEventsPerShard, drops,
               static_cast<int>(ClientUpdate::getInstance()->currentState()));
    wait(1);
    EXPECT_FALSE(hasFailed());
}

INSTANTIATE_TEST_SUITE_P(Shard, TouchMonkey, testing::Range(0, kShards));

} // namespace
