#include "core/Object.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Thing : Object {
    explicit Thing(bool initSucceeds = true) : initSucceeds(initSucceeds) {}
    bool init() const { return initSucceeds; }

    bool initSucceeds;
    Ref<Thing> part;
};

TEST(Object, DiesWithItsLastRefAndExpiresItsWeakPointers) {
    Ref<Thing> first = make<Thing>();
    Ref<Object> second = first;
    const Weak<Thing> weak = first;

    first.reset();
    EXPECT_TRUE(weak);
    second.reset();
    EXPECT_FALSE(weak);
}

TEST(Object, FailedInitGivesNullAndLeaksNothing) {
    const size_t before = Object::liveCount();
    EXPECT_FALSE(make<Thing>(false));
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(Object, OutlivesTheOutermostDispatchAndCanBeTakenBack) {
    Weak<Thing> dropped;
    Weak<Thing> droppedPart;
    Ref<Thing> rescued;
    {
        const DispatchScope outer;
        {
            const DispatchScope inner;
            dropped = make<Thing>();
            dropped->part = make<Thing>();
            droppedPart = dropped->part;
            const Weak<Thing> released = make<Thing>();
            rescued = released.get();
        }
        EXPECT_TRUE(dropped);
    }
    EXPECT_FALSE(dropped);
    EXPECT_FALSE(droppedPart);

    const Weak<Thing> weak = rescued;
    EXPECT_TRUE(weak);
    rescued.reset();
    EXPECT_FALSE(weak);
}

TEST(Object, RefsNeverDeleteAnObjectThatTheyDidNotCreate) {
    Thing member;
    Ref<Thing> ref = &member;
    ref.reset();
    EXPECT_EQ(member.referenceCount(), 1);
}

} // namespace
} // namespace engine
