#include "foundation/base/Lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Entry {
    int id;
    std::string name;
};

TEST(Lists, FindTheFirstMatchAndEraseIt) {
    std::vector<Entry> list{{1, "a"}, {2, "b"}, {2, "c"}};
    Entry* found = findIn(list, 2, &Entry::id);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, "b");
    EXPECT_EQ(findIn(list, 3, &Entry::id), nullptr);
    EXPECT_EQ(findIf(list, [](const Entry& entry) { return entry.name == "c"; }), &list[2]);

    EXPECT_TRUE(eraseElement(list, found));
    EXPECT_FALSE(eraseElement(list, findIn(list, 3, &Entry::id)));
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[1].name, "c");
}

TEST(Lists, TakingMatchesKeepsTheOrderOfWhatStaysAndOfWhatIsAddedMeanwhile) {
    std::vector<int> list{1, 20, 3, 40, 5};
    std::vector<int> taken;
    takeMatching(
        list, [](int value) { return value >= 10; },
        [&](int value) {
            taken.push_back(value);
            list.push_back(value + 1);
        });
    EXPECT_EQ(taken, (std::vector{20, 40}));
    EXPECT_EQ(list, (std::vector{1, 21, 3, 41, 5}));
}

} // namespace
