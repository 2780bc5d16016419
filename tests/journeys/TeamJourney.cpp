/*
 * Plays a team's life against a simulated server: founding, applying, inviting, handing over,
 * expelling and dissolving. A test acts through the windows or the team manager and checks the
 * request sent with expectWords. It then waits for the tip and the roster that follow from the
 * server's answer. With sendWords a test speaks for the server itself, which brings in refusals
 * and events that TeamAnswers is not asked for. The roster leaves out the player's own role, and
 * its order matters, because ElementsAre compares it in sequence.
 */
#include "journeys/SocialJourney.h"

#include "app/loading/CrossSceneUI.h"
#include "foundation/config/CFGReader.h"
#include "platform/FileUtils.h"
#include "social/friends/FriendAnswers.h"
#include "social/team/TeamAnswers.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/WorldMessages.h"
#include "world/map/MapCatalogue.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr RoleId kStranger = 900;
constexpr RoleId kWillow = TeamAnswers::kStandingMember;

class TeamJourney : public SocialJourney {
protected:
    TeamAnswers& teams() { return server().feature<TeamAnswers>(); }

    // Friendships are set before entering the town, and the members join afterwards in the order
    // given. Requests and tips are cleared last, so a test's expectations meet only what it causes
    // itself.
    void leadTeamOf(std::initializer_list<RoleId> ids) {
        server().feature<FriendAnswers>().relations[kSelf].friends = ids;
        enterTown();
        for (const RoleId id : ids)
            teams().join(kSelf, id);
        forgetRequests();
        clearTips();
    }

    /// Taps a member's row of the tracker.
    void openButtonsOf(const std::string& name) {
        // The name must be the row's whole label as shown now: a member who is offline is found as
        // 月如霜(离线), not by the bare name. The wait is for the leave button, which leaders and
        // ordinary members both get.
        tapText("队伍");
        tapText(name);
        waitText("退出队伍");
    }

    // Copies the ids in roster order, so a test can check positions as well as membership.
    static std::vector<RoleId> memberIds() {
        std::vector<RoleId> ids;
        for (const tagTeammateData& member : team().members())
            ids.push_back(member.roleId);
        return ids;
    }
};

} // namespace

TEST_F(TeamJourney, InvitingAPlayerFoundsATeamThatEndsWhenItLeaves) {
    enterTown();
    actOn(kMoon, "onZuDuiBtnPressed");
    expectWords("NET_SIC_invite_join_team", {kMoon});
    expectTip("你成为了队长");
    EXPECT_THAT(memberIds(), ElementsAre(kMoon));
    EXPECT_TRUE(team().isInTeam() && localPlayer()->isTeamLeader());
    // The team id has to reach the invited player's role in the world too, not only the team's own
    // record.
    EXPECT_EQ(RoleManager::getInstance()->findPlayer(kMoon)->getPlayerTeamID(), team().teamId());
    waitUntil([] { return social().has_friend(kMoon); }, "the teammate to become a friend");

    team().MakeTeammate(kMoon);
    expectTip("对方已经是你的队友");
    team().MakeTeammate(kShadow);
    expectTip("已经有队伍了");

    // Kmoon was the only other member. With it gone the team ends, and both team and leader go
    // back to kNoId.
    teams().leave(kMoon);
    expectTip("队伍已解散");
    EXPECT_EQ(team().teamId(), kNoId);
    EXPECT_EQ(team().leaderId(), kNoId);
}

TEST_F(TeamJourney, AnApplicantJoinsProposesAPlayerAndLeaves) {
    enterTown();
    actOn(kShadow, "onZuDuiBtnPressed");
    expectWords("NET_SIC_apply_join_team", {kShadow});
    expectTip("夜无影成为了队长");
    // The leader comes first, followed by the member that already stood in that team.
    EXPECT_THAT(memberIds(), ElementsAre(kShadow, kWillow));

    team().MakeTeammate(kMoon);
    // MakeTeammate is the same call a leader uses, but an ordinary member's invitation goes out as
    // a different request, a proposal to the leader.
    expectWords("NET_SIC_member_invite_join_team", {kMoon});
    waitUntil([] { return team().is_teammate(kMoon); });
    team().KickMember(kMoon);
    expectTip("只有队长才能这样做");

    openButtonsOf("柳轻烟");
    // Expelling and handing over are offered to the leader alone, so these buttons must be missing
    // here.
    EXPECT_FALSE(hasText("请离队伍") || hasText("转让队长"));
    press("onLeaveGroupBtnPressed");
    // The member's buttons are gone as soon as the question appears; the request follows only
    // after 确定.
    EXPECT_FALSE(hasText("查看装备"));
    tapText("确定");
    expectWords("NET_SIC_leave_team", {});
    expectTip("你离开了队伍");
    EXPECT_THAT(memberIds(), IsEmpty());
    EXPECT_FALSE(hasText("柳轻烟"));
}

TEST_F(TeamJourney, TheLeaderInspectsExpelsAndHandsOver) {
    leadTeamOf({kCrane, kMoon});
    openButtonsOf("云中鹤");
    // A touch away from the buttons closes them without choosing anything.
    tap({600, 300});
    EXPECT_FALSE(hasText("退出队伍"));

    openButtonsOf("云中鹤");
    press("onKickOutBtnPressed");
    waitText("确定要请离队友云中鹤");
    tapText("确定");
    expectWords("NET_SIC_kick_member", {kSelf, kCrane});
    expectTip("云中鹤被请出了队伍");
    EXPECT_THAT(memberIds(), ElementsAre(kMoon));

    // The words are a flag, the member and the leader afterwards. With 1 the member is merely
    // offline and keeps its place; with 0 it is removed, as the roster test below shows.
    sendWords("NET_SIS_leave_team", {1, kMoon, kSelf});
    expectTip("月如霜暂时离线了");
    for (const char* selector : {"onGiveLeaderBtnPressed", "onLookupBtnPressed"}) {
        // The row's label now carries the offline mark. Both actions are turned down with a tip,
        // and the buttons must be opened afresh for each.
        openButtonsOf("月如霜(离线)");
        press(selector);
        expectTip("对方不在线");
    }
    sendWords("NET_SIS_member_online", {kMoon});
    expectTip("月如霜回到了队伍");

    openButtonsOf("月如霜");
    press("onGiveLeaderBtnPressed");
    tapText("确定");
    expectWords("NET_SIC_change_leader", {kMoon});
    expectTip("月如霜成为了队长");

    // The player has just given up the lead, so this also shows that looking at a member's
    // equipment does not need it.
    openButtonsOf("月如霜");
    press("onLookupBtnPressed");
    expectWords("NET_SIC_get_remote_role_equip_info", {kMoon});
    EXPECT_TRUE(isUiOpen(kUiRoleLook));

    // When the expelled id is the player's own, the whole team is dropped instead of one row.
    sendWords("NET_SIS_kick_member", {kSelf, 0});
    expectTip("你被请出了队伍");
    EXPECT_FALSE(team().isInTeam());
}

TEST_F(TeamJourney, EachInvitationBoxAnswersItsOwnInviter) {
    enterTown();
    sendWords("NET_SIS_invite_join_team", {kMoon, kSelf});
    // Addressed to kShadow, so no box may appear for it. The stranger's invitation is for this
    // player, but its box waits until the name is known.
    sendWords("NET_SIS_invite_join_team", {kCrane, kShadow});
    sendWords("NET_SIS_invite_join_team", {kStranger, kSelf});
    EXPECT_TRUE(hasText("月如霜邀请你加入队伍"));
    EXPECT_FALSE(hasText("云中鹤邀请") || hasText("想邀请你组队"));

    // The name looks like markup and must appear letter for letter in the box.
    introduce(kStranger, "<br/>");
    waitText("<br/>想邀请你组队");
    // The stranger's box came up last and lies on top, so it takes the first tap. Only then does
    // 同意 reach kMoon's box, and each reply must carry the id of its own box.
    tapText("拒绝");
    expectWords("NET_SIC_invite_reply", {kStranger, 0});
    tapText("同意");
    expectWords("NET_SIC_invite_reply", {kMoon, 1});
    expectTip("月如霜成为了队长");
    EXPECT_EQ(team().leaderId(), kMoon);
}

TEST_F(TeamJourney, TheLeaderAnswersProposalsAndApplicationsAndHearsOfRefusals) {
    leadTeamOf({kMoon});
    sendWords("NET_SIS_member_invite_join_team_to_leader", {kShadow, kMoon});
    // The same proposal a second time. After one agreement and one refusal below, no box asking to
    // join may be left.
    sendWords("NET_SIS_member_invite_join_team_to_leader", {kShadow, kMoon});
    sendWords("NET_SIS_apply_data", {kCrane});
    tapText("同意");
    expectWords("NET_SIC_apply_join_team_reply", {kCrane, 1});
    tapText("拒绝");
    // The reply names the proposer first and the proposed player second, the reverse of the
    // message that brought the proposal.
    expectWords("NET_SIC_member_invite_join_team_replay", {kMoon, kShadow, 0});
    EXPECT_FALSE(hasText("想要加入你的队伍"));
    EXPECT_THAT(memberIds(), ElementsAre(kMoon, kCrane));

    // The refusal's tip contains the name, so the name has to be known before the message arrives.
    world().addName(kStranger, "过客");
    sendWords("NET_SIS_invite_reply", {kSelf, kStranger, kNoId, kNoId, kNoId, 0, 0});
    expectTip("过客拒绝了你的组队邀请");

    // The same outcome travels differently in different messages, so a row pairs one message and
    // its words with the tip expected. A member's proposal turned down by the leader needs no
    // words at all.
    const std::tuple<const char*, std::vector<uint32_t>, const char*> refusals[] = {
        {"NET_SIS_invite_to_leader", {8}, "对方不在线"},
        {"NET_SIS_invite_to_leader", {4}, "队伍人数已满"},
        {"NET_SIS_member_invite_join_team", {7}, "对方正忙，请稍后再邀请"},
        {"NET_SIS_member_invite_join_team_reply", {}, "队长拒绝了请求"},
        {"NET_SIS_apply_join_team", {15}, "对方没有队伍"},
        {"NET_SIS_apply_join_team_reply", {kSelf, 17}, "队长拒绝了请求"},
        {"NET_SIS_change_leader", {0, kMoon, 1}, "只有队长才能这样做"}};
    for (const auto& [name, words, tip] : refusals) {
        sendWords(name, words);
        expectTip(tip);
    }
    // The refused handover must not have changed the leader on the client.
    EXPECT_TRUE(team().isLocalLeader());
}

TEST_F(TeamJourney, TheRosterFollowsTheServerFromBeforeTheWorldOpens) {
    const auto stateOf = [](RoleId id, uint32_t leads) {
        // Offsets are written out by hand so the client's reading of the layout is checked
        // independently. The role is at 8, class at 16, sex in the single byte at 20, level at 21,
        // then greatest and current life at 25 and 29, and greatest and current mana at 33 and 37.
        // The leader flag at 114 ends the 118 bytes.
        LiteralBytes state("NET_SIS_role_state_to_team", 118);
        state.at(8, id).at(16, 2).at<uint8_t>(20, 1).at(21, 33).at(25, 900).at(29, 450).at(33, 300).at(37, 100);
        return state.at(110, 1).at(114, leads);
    };
    launch();
    reachRoleList();
    // Team id and members arrive while the role list is still showing; entering the world must
    // keep them.
    sendWords("NET_SIS_get_team_id", {55});
    for (const RoleId id : {901, 902, 903, 904, 905}) {
        world().addName(id, fmt::format("侠客{}", id));
        send(stateOf(id, id == 901));
    }
    playSelectedRole();
    tapText("队伍");
    waitText("侠客901");
    EXPECT_EQ(team().teamId(), 55);
    EXPECT_EQ(team().leaderId(), 901);
    // Five others and the player fill the team, so a sixth other is refused.
    team().InviteRemoteRoleJoinTeam(kMoon);
    expectTip("队伍人数已满");

    // Attribute 1 is current life, so 450 becomes 77. Attribute 5 must leave life and mana as they
    // are, and the level message raises 33 to 34.
    sendWords("NET_SIS_single_remote_att_change", {902, 1, 77});
    sendWords("NET_SIS_single_remote_att_change", {902, 5, 1});
    sendWords("NET_SIS_change_role_level", {902, 34});
    // The second coordinate is not a number. It must not reach the record, where posY has to stay
    // finite.
    send(LiteralBytes("NET_SIS_role_position_to_team", 24).at(8, 902).at(12, 6).at(16, 10.0F).at(20, NAN));
    const tagTeammateData member = team().getTeamMemberData(902);
    EXPECT_EQ(std::tuple(member.classType, member.sex, member.level, member.hp, member.maxHp, member.mp, member.maxMp),
              std::tuple(2, 1, 34, 77, 900, 100, 300));
    EXPECT_EQ(member.mapId, MapId{6});
    EXPECT_EQ(member.posX, 10);
    EXPECT_TRUE(std::isfinite(member.posY));

    // The new leader changes places with the first, and the old one keeps its record.
    sendWords("NET_SIS_leave_team", {1, 901, 904});
    expectTip("侠客904成为了队长");
    EXPECT_THAT(memberIds(), ElementsAre(904, 902, 903, 901, 905));
    EXPECT_FALSE(team().is_teammate_online(901));
    sendWords("NET_SIS_leave_team", {0, 904, kSelf});
    expectTip("你成为了队长");
    // Asking for a member that is gone yields a record with kNoId.
    EXPECT_EQ(team().getTeamMemberData(904).roleId, kNoId);
}

TEST_F(TeamJourney, NoTeamGrowsOnTheMapNumbered121) {
    // The row has to be in the database before the world is entered, or m121 would have no entry
    // to travel to.
    enterWorldAfter({"INSERT INTO TiledMapData (MapFileName, MapName) VALUES ('m121', '擂台')"});
    // The town's own picture, under the number that keeps teams as they are.
    const auto town = engine::FileUtils::instance().getFileData(artPath("Scene", "m2.tmx"));
    ASSERT_TRUE(town);
    platform().overrideAsset(artPath("Scene", "m121.tmx"), std::string(engine::asText(*town)));
    send(NET_SIS_goto_new_map{.mapId = mapIdOf("m121"), .position = Vec2(400, 240)});
    // Both conditions are needed: the map has to have changed and the loading screen has to be
    // down before tips and requests are cleared.
    waitUntil([] { return !World::getInstance()->isChangingMap() && !CrossSceneUI::getInstance()->isUp(); });
    ASSERT_EQ(MapManager::getInstance()->getCurMapNumber(), MapNumber{121});
    forgetRequests();
    clearTips();

    team().MakeTeammate(kMoon);
    expectTip("现在不能变更队伍");
    team().ApplyJoinTeam(kMoon);
    expectTip("现在不能变更队伍");
    // The refusal comes from the client itself, so nothing may have been sent to the server.
    expectNoRequest("NET_SIC_invite_join_team");
    expectNoRequest("NET_SIC_apply_join_team");
    // Only growing is barred there.
    team().LeaveTeam();
    waitText("确定要退出队伍吗？");
    EXPECT_FALSE(hasTips());
}
