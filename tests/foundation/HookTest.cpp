#include "foundation/Hook.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Hook, AnUnfilledOrResetHookGivesItsFallbackAndAFilledOneItsAnswer) {
    Hook<int(int)> plain;
    Hook<std::string(int)> named{"none"};
    EXPECT_FALSE(plain.isFilled());
    EXPECT_EQ(plain(3), 0);
    EXPECT_EQ(named(3), "none");

    plain.fill([](int value) { return value * 2; });
    named.fill([](int value) { return std::to_string(value); });
    EXPECT_TRUE(plain.isFilled());
    EXPECT_EQ(plain(3), 6);
    EXPECT_EQ(named(3), "3");

    named.fill([](int value) { return std::to_string(-value); });
    EXPECT_EQ(named(3), "-3") << "a second fill takes the place of the first";

    plain.reset();
    named.reset();
    EXPECT_EQ(plain(3), 0);
    EXPECT_EQ(named(3), "none");
}

TEST(Hook, AVoidHookCallsOnlyOnceFilledAndPassesItsArgumentsOn) {
    Hook<void(int&, int)> add;
    int total = 1;
    add(total, 5);
    EXPECT_EQ(total, 1);
    add.fill([](int& sum, int amount) { sum += amount; });
    add(total, 5);
    EXPECT_EQ(total, 6);
}

} // namespace
