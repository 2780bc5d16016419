/*
 * Opens the ranking window and checks its four lists: what is requested, what the rows and the own
 * place show, and what remains after the world closes. Lists are fetched when their tab is first
 * shown and then kept. Names, sexes and guild names can arrive after the list and must be filled
 * into rows that already exist.
 */
#include "journeys/SocialJourney.h"

#include "driver/Screen.h"
#include "social/guild/GuildAnswers.h"
#include "social/ranking/RankMgr.h"
#include "social/ranking/RankUi.h"
#include "ui/helpers/NodeHelpers.h"
#include "ui/text/MarkupLabel.h"
#include "world/World.h"

namespace {

class RankJourney : public SocialJourney {
protected:
    static RankMgr& ranks() { return *RankMgr::getInstance(); }

    /// The own place, below the list: its text and colour.
    static std::pair<std::string, Color> ownPlace() {
        // The own place is found by position alone: the first markup label low enough and far
        // enough to the right. If there is none, the empty pair makes the comparison fail with a
        // readable message.
        for (const screen::Sighting& seen : screen::nodes()) {
            auto* label = dynamic_cast<MarkupLabel*>(seen.node);
            if (label && seen.area.origin().y < kBelowList && seen.area.origin().x > kRightOfCaption)
                return {label->getString(), label->color()};
        }
        return {};
    }

    // Heights grow upwards, so below the list means a smaller y.
    static constexpr float kBelowList = 56;
    static constexpr float kRightOfCaption = 562;
};

} // namespace

TEST_F(RankJourney, TheFourListsAreFetchedOnceAndShowTheOwnPlaceAndTheFirstPlace) {
    enterTown();
    openWindow(kUiRank);
    expectWords("NET_SIC_get_level_rank", {});
    waitText("剑啸九天");
    waitText("凌霄殿");
    EXPECT_TRUE(hasText("所属公会"));
    EXPECT_EQ(ownPlace(), std::pair(std::string("8"), Color(0, 255, 0)));
    EXPECT_EQ(ranks().firstPlace(kRankLevel)->name, "剑啸九天");
    EXPECT_EQ(ranks().firstPlace(kRankLevel)->sex, kSexMale);

    tapText("正义榜");
    expectWords("NET_SIC_get_justice_rank", {});
    waitText("紫霞仙子");
    EXPECT_TRUE(hasText("装备星级"));
    EXPECT_EQ(ownPlace(), std::pair(std::string("未上榜"), Color(255, 0, 0)));
    // The sex may come after the list, hence a wait instead of a direct check.
    waitUntil([] { return ranks().firstPlace(kRankJustice)->sex == kSexFemale; });

    tapText("天梯榜");
    expectWords("NET_SIC_get_1v1_rank", {});
    waitText("2350");
    EXPECT_EQ(ownPlace(), std::pair(std::string("3"), Color(0, 255, 0)));

    tapText("公会榜");
    expectWords("NET_SIC_get_guild_rank", {});
    waitText("天机阁");
    EXPECT_TRUE(hasText("会长"));
    // The player is in no guild.
    EXPECT_EQ(ownPlace().first, "未上榜");

    // Kept until the world closes.
    tapText("等级榜");
    waitText("剑啸九天");
    expectNoRequest<NET_SIC_get_level_rank>();
    RankUi::close();
    World::getInstance()->returnToSelectRole();
    LevelTopten first;
    // The rows are cleared with the world, but the remembered first place outlives them.
    waitUntil([&] { return !ranks().get_levelsRankDate(0, first); }, "the lists emptied");
    EXPECT_EQ(ranks().firstPlace(kRankLevel)->name, "剑啸九天");
}

TEST_F(RankJourney, NamesThatComeLaterFillEveryRowOfTheirGuildAndTheFirstPlace) {
    enterTown();
    // Registered before the list arrives, so that the server can answer when the client asks for
    // this guild.
    server().feature<GuildAnswers>().guilds[7100] = {.id = 7100, .name = "同一会"};
    openWindow(kUiRank);
    expectWords("NET_SIC_get_level_rank", {});
    // Eight bytes of header, a count of four, then 16 bytes per row: role id, level, a 1 and the
    // guild id. Row 2 therefore starts at 44.
    LiteralBytes list("NET_SIS_get_level_rank", 12 + 3 * 16);
    list.at(8, 3);
    for (const auto& [index, id, guild] :
         {std::tuple(0, 950U, 7100U), std::tuple(1, 951U, 7100U), std::tuple(2, 952U, 7100U)})
        list.at(12 + 16 * index, id).at(16 + 16 * index, 50 - index).at(20 + 16 * index, 1).at(24 + 16 * index, guild);
    send(list);
    waitText("加载中...");
    introduce(950, "后来者");
    waitText("后来者");
    EXPECT_EQ(ranks().firstPlace(kRankLevel)->name, "后来者");

    sendWords("NET_SIS_get_role_sex", {950, 0});
    EXPECT_EQ(ranks().firstPlace(kRankLevel)->sex, kSexFemale);
    LevelTopten entry;
    // Waits for the last row alone. The loop then checks the other two without waiting, since one
    // answer must fill every row of the guild.
    waitUntil([&] { return ranks().get_levelsRankDate(2, entry) && entry.guildName == "同一会"; }, "the guild's name");
    for (const int place : {0, 1}) {
        ASSERT_TRUE(ranks().get_levelsRankDate(place, entry));
        EXPECT_EQ(entry.guildName, "同一会") << place;
    }
}
