/*
 * Fills a Lottery table in memory and checks how GambleMgr builds a wheel of twelve around a prize
 * already won. Prizes are inserted before the manager is built; setLunpanData() then takes the won
 * index and the wheel's type, and leaves the result in wheel(), wonSlot() and log(). A refused
 * call must leave all three as they were.
 */
#include "quests/gamble/GambleMgr.h"

#include "foundation/db/DbManager.h"
#include "foundation/db/Query.h"

#include <gmock/gmock.h>

#include <set>

namespace {

void run(const std::string& sql) {
    Query statement(sql);
    ASSERT_FALSE(statement.failed()) << sql;
    statement.next();
}

/// Prizes `first` to `first + count - 1` of a wheel; a type outside the three wheels is dropped.
void addPrizes(int type, int first, int count) {
    for (int index = first; index < first + count; ++index)
        run(fmt::format("INSERT INTO Lottery VALUES ({}, 1, {}, 0, {}, 'prize {}')", index, 1100000 + index, type,
                        index));
}

class GambleMgrTest : public testing::Test {
protected:
    GambleMgrTest() {
        c_db_manager::getSingleton()->create_a_connection(":memory:", "");
        run("CREATE TABLE Lottery (\"index\" INTEGER, num INTEGER, typeID INTEGER, firstPrize INTEGER, type INTEGER, "
            "Name TEXT)");
    }
};

TEST_F(GambleMgrTest, AWheelHoldsTheWonPrizeAndElevenOthers) {
    // Silver has just the twelve prizes that a wheel needs, gold has three to spare, and type 7
    // belongs to no wheel.
    addPrizes(kGambleSilver, 100, 12);
    addPrizes(kGambleGold, 200, 15);
    addPrizes(7, 700, 12);
    GambleMgr draws;
    EXPECT_EQ(draws.prizes(kGambleSilver).size(), 12U);

    // Twenty seeds, since the choice and the places of the fillers are random.
    for (unsigned seed = 0; seed < 20; ++seed) {
        draws.seed(seed);
        for (const auto& [type, won] : {std::pair(kGambleSilver, 105), std::pair(kGambleGold, 214)}) {
            ASSERT_TRUE(draws.setLunpanData(won, type));
            const std::vector<PrizeInfo>& wheel = draws.wheel();
            ASSERT_EQ(wheel.size(), 12U);
            EXPECT_EQ(wheel[static_cast<size_t>(draws.wonSlot())].index, won);
            std::set<int> indices;
            for (const PrizeInfo& prize : wheel)
                indices.insert(prize.index);
            EXPECT_EQ(indices.size(), 12U) << "the fillers are distinct and none is the prize";
        }
    }
    // Twenty seeds with two wheels each, gold last.
    EXPECT_EQ(draws.log().size(), 40U);
    EXPECT_EQ(draws.log().back().prize.index, 214);
    EXPECT_THAT(draws.log().back().time, testing::MatchesRegex("[0-9][0-9]:[0-9][0-9]:[0-9][0-9]"));
}

TEST_F(GambleMgrTest, NoWheelIsBuiltThatCouldNotBeComplete) {
    // One too few: the prize and ten fillers.
    addPrizes(kGambleBronze, 1, 11);
    addPrizes(kGambleSilver, 100, 12);
    // Fourteen rows would be enough by number; only 205 to 213 remain as fillers once five share
    // index 202.
    addPrizes(kGambleGold, 200, 14);
    // Five rows share the prize's index, which leaves nine fillers.
    run("UPDATE Lottery SET \"index\" = 202 WHERE \"index\" BETWEEN 200 AND 204");
    GambleMgr draws;
    ASSERT_TRUE(draws.setLunpanData(103, kGambleSilver));
    // A copy, because wheel() gives a reference and the later comparison would otherwise be of the
    // wheel with itself.
    const std::vector<PrizeInfo> wheel = draws.wheel();
    const int slot = draws.wonSlot();

    EXPECT_FALSE(draws.setLunpanData(5, kGambleBronze)) << "eleven prizes";
    EXPECT_FALSE(draws.setLunpanData(202, kGambleGold)) << "nine fillers";
    EXPECT_FALSE(draws.setLunpanData(999, kGambleSilver)) << "a prize that the wheel lacks";
    EXPECT_FALSE(draws.setLunpanData(103, EGambleType{3}));
    EXPECT_EQ(draws.wheel(), wheel);
    EXPECT_EQ(draws.wonSlot(), slot);
    EXPECT_EQ(draws.log().size(), 1U);
}

} // namespace
