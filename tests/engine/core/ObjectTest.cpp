/*
 * Checks the lifetime of counted objects: a Ref keeps its object alive, a Weak turns false once it
 * is gone, and a DispatchScope puts off the deletion of what loses its last Ref inside it.
 */
#include "core/Object.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

struct Thing : Object {
    explicit Thing(bool initSucceeds = true) : initSucceeds(initSucceeds) {}
    bool init() const { return initSucceeds; }

    bool initSucceeds;
    // Lets a test see that an object's own Refs are released with it.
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

TEST(Object, WeakPointersCopiedMovedAndAssignedAllExpireAndMayOutliveTheirObject) {
    Ref<Thing> thing = make<Thing>();
    std::vector<Weak<Thing>> weaks{thing, thing};
    Weak<Thing> moved = std::move(weaks[0]);
    weaks[0] = moved;
    weaks.push_back(weaks[1]);
    { const Weak<Thing> dropped = thing; }
    // The temporary Ref dies at the end of this statement, so the Weak has expired before it is
    // first read.
    Weak<Thing> reassigned = make<Thing>();
    EXPECT_FALSE(reassigned);
    reassigned = thing;
    for (const Weak<Thing>& weak : weaks)
        EXPECT_EQ(weak.get(), thing.get());

    thing.reset();
    EXPECT_FALSE(moved);
    EXPECT_FALSE(reassigned);
    for (const Weak<Thing>& weak : weaks)
        EXPECT_FALSE(weak);
    // Destroying expired pointers must not disturb the others that watched the same object.
    weaks.clear();
    EXPECT_FALSE(moved);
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
            // The object has no Ref left here, but the scope still holds off its deletion, so a
            // new Ref can take it back.
            rescued = released.get();
        }
        // Leaving the inner scope deletes nothing; the end of the outer one does.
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
    // The object counts 1 without a Ref, so dropping the last Ref does not bring it to zero.
    EXPECT_EQ(member.referenceCount(), 1);
}

} // namespace
} // namespace engine
