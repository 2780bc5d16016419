/*
 * Checks the static helpers behind the ladder screens, which turn a level, class, sex or pair of
 * scores into a band, a frame name or coloured markup. They need no manager object, layer or
 * server, so the tests call them directly with edge values.
 */
#include "quests/ladder/LadderMgr.h"
#include "quests/ladder/LadderSettlemenUiLayer.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

TEST(LadderTest, LevelBandsChangeAtThirtyFortyAndFifty) {
    for (const auto& [level, band] : {std::pair(1, 0), std::pair(29, 0), std::pair(30, 1), std::pair(39, 1),
                                      std::pair(40, 2), std::pair(49, 2), std::pair(50, 3), std::pair(99, 3)})
        EXPECT_EQ(LadderMgr::get_level_index(level), band) << level;
}

// Sex 1 selects the m frames and the other values tried, 0 and 7, select w. Classes other than 1
// to 3 have no frame here and give an empty name.
TEST(LadderTest, PortraitsFollowClassSexAndMoment) {
    EXPECT_EQ(LadderMgr::get_RoleFrame(1, 1, true), "Ladder_zhan_m_begin");
    EXPECT_EQ(LadderMgr::get_RoleFrame(2, 0, true), "Ladder_fa_w_begin");
    EXPECT_EQ(LadderMgr::get_RoleFrame(3, 7, false), "Ladder_ci_w_end");
    EXPECT_EQ(LadderMgr::get_RoleFrame(4, 1, true), "");
    EXPECT_EQ(LadderMgr::get_RoleFrame(0, 1, false), "");
    EXPECT_EQ(LadderMgr::get_classIcon(2), "Ladder_fa_text");
    EXPECT_EQ(LadderMgr::get_classIcon(kNoId), "");

    EXPECT_EQ(LadderSettlemenUiLayer::portraitFrame(3, 1, false), "Ladder_ci_m_end");
    // The last argument marks the winner, whose frame name ends in _A.
    EXPECT_EQ(LadderSettlemenUiLayer::portraitFrame(1, 0, true), "Ladder_zhan_w_end_A");
    // A class that no portrait has gets the winner's warrior.
    EXPECT_EQ(LadderSettlemenUiLayer::portraitFrame(9, 0, false), "Ladder_zhan_m_end_A");
}

// With equal scores there is no difference to take a sign from, so the flag alone decides both the
// sign and the colour.
TEST(LadderTest, AnUnchangedScoreReadsAsAGainOnlyForTheWinners) {
    const std::string won = LadderSettlemenUiLayer::scoreMarkup(1000, 1000, true);
    EXPECT_THAT(won, HasSubstr(">+<"));
    EXPECT_THAT(won, HasSubstr("#00FF00"));
    EXPECT_THAT(won, Not(HasSubstr("#FF0000")));
    const std::string lost = LadderSettlemenUiLayer::scoreMarkup(1000, 1000, false);
    EXPECT_THAT(lost, HasSubstr(">-<"));
    EXPECT_THAT(lost, HasSubstr("#FF0000"));
    EXPECT_THAT(lost, Not(HasSubstr("#00FF00")));
    // A loss carries its own minus sign, on either side.
    EXPECT_THAT(LadderSettlemenUiLayer::scoreMarkup(990, 1000, true), HasSubstr(">-10<"));
    // The number follows the scores even when the flag says lost: 1015 - 1000 shows as 15.
    EXPECT_THAT(LadderSettlemenUiLayer::scoreMarkup(1015, 1000, false), HasSubstr(">15<"));
    // Scores far apart, as a damaged result may carry, still give their true difference.
    EXPECT_THAT(LadderSettlemenUiLayer::scoreMarkup(2'000'000'000, -2'000'000'000, true), HasSubstr(">4000000000<"));
    // The difference of 4000000000 does not fit into 32 signed bits, so the subtraction has to be
    // done in a wider type.
    EXPECT_THAT(LadderSettlemenUiLayer::scoreMarkup(-2'000'000'000, 2'000'000'000, false), HasSubstr(">-4000000000<"));
}

} // namespace
