/*
 * Plays both sides of the master and prentice relation: first as an applicant who finds a master
 * and graduates, then as one who is asked, is cast out and takes prentices. Calls on the manager
 * are checked by the request they send and the tip that follows, and messages sent by hand by the
 * member list they leave. That list keeps the master first, and the relation numbers decide who
 * leaves along with the master. Each test builds on the list left by its earlier steps, so their
 * order matters.
 */
#include "journeys/SocialJourney.h"

#include "foundation/text/StringMgr.h"
#include "social/prentice/MasterPrenticeMgr.h"
#include "social/prentice/PrenticeAnswers.h"
#include "social/team/TeamAnswers.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using testing::ElementsAre;

namespace {

class PrenticeJourney : public SocialJourney {
protected:
    static MasterPrenticeMgr& masters() { return *MasterPrenticeMgr::getInstance(); }

    static std::vector<RoleId> memberIds() {
        std::vector<RoleId> ids;
        for (const tagMPMember_Local& member : masters().members())
            ids.push_back(member.roleId);
        return ids;
    }

    /// The list message, entry by entry: role and relation.
    static LiteralBytes membersMessage(const std::vector<std::pair<RoleId, uint32_t>>& entries) {
        LiteralBytes message("NET_SIS_master_and_prentices", 9 + 15 * entries.size());
        message.at<uint8_t>(8, static_cast<uint8_t>(entries.size()));
        for (size_t index = 0; index < entries.size(); ++index)
            message.at(9 + 15 * index, entries[index].first).at(9 + 15 * index + 11, entries[index].second);
        return message;
    }
};

} // namespace

TEST_F(PrenticeJourney, AnApplicationIsAskedByLevelAndTheMasterComesFirst) {
    enterTown();
    // Level 9 is just below the range and 60 is its upper end, which still counts as inside. The
    // waits matter because the manager judges by the client's level.
    world().setLevel(9);
    waitUntil([] { return localPlayer()->getLevel() == 9; });
    masters().Send_add_master(PrenticeAnswers::kMaster);
    expectTip("10级到60级之间才能拜师");
    world().setLevel(60);
    waitUntil([] { return localPlayer()->getLevel() == 60; });
    masters().Send_add_master(PrenticeAnswers::kMaster);
    expectWords("NET_SIC_make_master", {PrenticeAnswers::kMaster});
    expectTip("云中鹤成为了你的师父");
    waitUntil([] { return masters().Is_XiaoHuoBan(PrenticeAnswers::kMaster); });
    EXPECT_EQ(masters().masterId(), PrenticeAnswers::kMaster);
    masters().Send_add_master(kMoon);
    expectTip("你已经有师父了");

    // A member listed again is not added twice, but a new prentice always is.
    send(membersMessage({{kMoon, 3}, {PrenticeAnswers::kMaster, 1}}));
    EXPECT_THAT(memberIds(), ElementsAre(PrenticeAnswers::kMaster, kMoon));
    // A single entry has the same 15-byte layout, here from offset 8, so the relation is at 8 + 11
    // = 19.
    send(LiteralBytes("NET_SIS_new_prentice", 23).at(8, kMoon).at(19, 3));
    EXPECT_THAT(memberIds(), ElementsAre(PrenticeAnswers::kMaster, kMoon, kMoon));

    sendWords("NET_SIS_Master_Login", {});
    expectTip("你的师父上线了");

    // Graduating needs the master in the team.
    masters().Prentcie_graduate_from_master();
    expectTip("需要与师父组队才能出师");
    server().feature<TeamAnswers>().join(kSelf, PrenticeAnswers::kMaster);
    // The team is joined on the server, and graduation is tried again once the client knows of it.
    waitUntil([] { return team().is_teammate(PrenticeAnswers::kMaster); });
    masters().Prentcie_graduate_from_master();
    EXPECT_EQ(expectRequestBytes("NET_SIC_say_goodbye_to_master"),
              LiteralBytes("NET_SIC_say_goodbye_to_master", 9).at<uint8_t>(8, 1).bytes());
    expectTip("恭喜你出师了！");
    // Graduating removes the master, while both entries with relation 3 stay.
    EXPECT_THAT(memberIds(), ElementsAre(kMoon, kMoon));
    EXPECT_EQ(masters().masterId(), kNoId);
}

TEST_F(PrenticeJourney, QuestionsFromOthersAreAnsweredAndNamedWhenTheNameComes) {
    enterTown();
    sendWords("NET_SIS_make_master_extend", {kMoon});
    waitText("月如霜想拜您为师，是否同意？");
    // The name of role 900 is not known yet, so the question is held back until introduce supplies
    // it.
    sendWords("NET_SIS_make_prentice_extend", {900});
    step();
    EXPECT_FALSE(hasText("想收您为徒"));
    introduce(900, "过客");
    waitText("过客想收您为徒，是否同意");
    // The later question is answered first: the refusal goes to 900 and the consent after it to
    // kMoon. A refusal leaves byte 12 unset and a consent sets it to 1.
    tapText("拒绝");
    EXPECT_EQ(expectRequestBytes("NET_SIC_make_prentice_extend"),
              LiteralBytes("NET_SIC_make_prentice_extend", 13).at(8, 900).bytes());
    tapText("同意");
    EXPECT_EQ(expectRequestBytes("NET_SIC_make_master_extend"),
              LiteralBytes("NET_SIC_make_master_extend", 13).at(8, kMoon).at<uint8_t>(12, 1).bytes());

    // A list with the master third puts it first, and the master takes the roles related through it along.
    send(membersMessage({{kMoon, 3}, {kShadow, 2}, {kCrane, 1}}));
    EXPECT_THAT(memberIds(), ElementsAre(kCrane, kShadow, kMoon));
    // The role cast out is the player, so the master kCrane goes and kShadow with relation 2 goes
    // too; kMoon with relation 3 remains.
    send(LiteralBytes("NET_SIS_master_prentice_break", 13).at<uint8_t>(8, 1).at(9, kSelf));
    expectTip("你被逐出了师门");
    EXPECT_THAT(memberIds(), ElementsAre(kMoon));

    // Now a master, with 月如霜 and 夜无影 as prentices.
    sendWords("NET_SIS_master_moral_and_gradates", {kSelf});
    send(membersMessage({{kShadow, 3}}));
    sendWords("NET_SIS_Prentice_Login", {kMoon});
    expectTip("你的徒弟月如霜上线了");
    masters().MasterTeach_Prentice(kShadow);
    expectWords("NET_SIC_Master_teach_Prentice", {kShadow});
    expectTip("你为夜无影传功，对方获得经验500");
    sendWords("NET_SIS_Master_teach_Prentice", {kShadow, 0, 41});
    expectTip("今天已经为夜无影传过功了");

    // Casting out a prentice asks first. The request then carries kNoId in the first word and the
    // prentice in the second.
    masters().Master_Prentice_Break(kShadow);
    tapText("确定");
    expectWords("NET_SIC_master_prentice_break", {kNoId, kShadow});
    expectTip("你将夜无影逐出了师门");
    EXPECT_THAT(memberIds(), ElementsAre(kMoon));
    masters().Send_add_prentice(kCrane);
    expectTip("60级才能收徒");
}
