/*
 * Checks the shared queue of delayed calls by the values that a target notes, with newsUpdate as
 * the clock.
 */
#include "app/NewsBackOff.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct Target : engine::Object {
    void note(int value) { noted.push_back(value); }
    void noteAndAddAnother(int value) {
        note(value);
        NewsBackOff::getInstance()->newsFonc(value + 1, this, &Target::note, 0);
    }

    std::vector<int> noted;
};

} // namespace

TEST(NewsBackOff, DueCallsFireInOrderAndEachCallIsCountedOnceAFrame) {
    NewsBackOff* calls = NewsBackOff::getInstance();
    Target target;
    calls->newsFonc(10, &target, &Target::noteAndAddAnother, 0.5F);
    calls->newsFonc(20, &target, &Target::note, 1);
    calls->newsFonc(30, &target, &Target::note, 0.25F);
    calls->newsUpdate(0.5F);
    // A call is due once its delay is reached, and due calls run in the order they were added, so
    // 10 comes before 30 despite its longer delay. The 11 that the first call adds with a delay of
    // 0 waits for a later update.
    EXPECT_THAT(target.noted, ElementsAre(10, 30));
    calls->newsUpdate(0.5F);
    calls->newsUpdate(0.5F);
    EXPECT_THAT(target.noted, ElementsAre(10, 30, 20, 11));
}

TEST(NewsBackOff, NullAndVanishedTargetsAreSkipped) {
    NewsBackOff* calls = NewsBackOff::getInstance();
    Target target;
    calls->newsFonc(1, nullptr, &Target::note, 0);
    // The only reference dies at the end of this statement, so the target is gone before the
    // update.
    calls->newsFonc(2, make<Target>().get(), &Target::note, 0);
    calls->newsFonc(3, &target, &Target::note, 0);
    calls->newsUpdate(1);
    EXPECT_THAT(target.noted, ElementsAre(3));
}
