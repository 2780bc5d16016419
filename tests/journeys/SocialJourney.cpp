/*
 * Gives the social journeys their common steps: entering a quiet town, making names known, acting
 * on a player, and comparing tips and messages made of 32-bit words. Its own two tests leave the
 * world and enter again, once as another role and once as the same one. The managers are
 * singletons that outlive a role, so the first test fills them and then finds nothing left over,
 * while the second finds the recent contacts again.
 */
#include "journeys/SocialJourney.h"

#include "app/ClientUpdate.h"
#include "social/friends/FriendAnswers.h"
#include "social/guild/GuildAnswers.h"
#include "social/team/TeamAnswers.h"
#include "ui/tips/ToolTip.h"
#include "world/World.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using testing::IsEmpty;

namespace {

constexpr Vec2 kTargetPortrait{285, 445};

// Lays the words out one after another behind an 8-byte header. {101, 0} gives 16 bytes with 101
// at 8 and 0 at 12; an empty list gives the bare header.
LiteralBytes messageOf(std::string_view name, const std::vector<uint32_t>& words) {
    LiteralBytes message(name, 8 + 4 * words.size());
    for (size_t index = 0; index < words.size(); ++index)
        message.at(8 + 4 * index, words[index]);
    return message;
}

} // namespace

// Wandering is switched off before entering, so the roles keep their places. Requests and tips are
// cleared last, since the steps before may cause both.
void SocialJourney::enterTown() {
    world().wandering = false;
    enterWorld();
    waitForRoles();
    for (const RoleId id : {kCrane, kMoon, kShadow})
        world().tellName(id);
    forgetRequests();
    clearTips();
}

// The name is first added to the sample world and then told to the client; the step gives the
// client a chance to handle it before the caller goes on.
void SocialJourney::introduce(RoleId id, const std::string& name) {
    world().addName(id, name);
    world().tellName(id);
    step();
}

void SocialJourney::actOn(RoleId id, std::string_view selector) {
    RoleManager::getInstance()->setSelectedRole(id);
    // Leaves time for the portrait to appear before it is tapped.
    wait(0.5F);
    tap(kTargetPortrait);
    press(selector);
}

// The text must match a whole tip, not a part of one. Clearing afterwards drops whatever else is
// queued, so a tip that arrived together with this one can't be expected later.
void SocialJourney::expectTip(const std::string& text, Where where) {
    const auto& queue = ToolTip::getInstance()->queue();
    waitUntil([&] { return std::ranges::count(queue, text, &ToolTip::TipText::text) > 0; }, "the tip " + text, where);
    clearTips();
}

bool SocialJourney::hasTips() {
    return !ToolTip::getInstance()->queue().empty();
}

void SocialJourney::clearTips() {
    ToolTip::getInstance()->closeString();
    ToolTip::getInstance()->hide();
}

// Compares the complete request with its header and length, so a surplus or missing field fails as
// well. The place passed along makes a failure point to the caller.
void SocialJourney::expectWords(std::string_view name, const std::vector<uint32_t>& words, Where where) {
    EXPECT_EQ(expectRequestBytes(name, where), messageOf(name, words).bytes()) << name << " at line " << where.line();
}

void SocialJourney::sendWords(std::string_view name, const std::vector<uint32_t>& words) {
    send(messageOf(name, words));
}

TEST_F(SocialJourney, TheNextRoleInheritsNeitherTeamNorFriendsNorGuild) {
    account().addRole("新来的", kClassMage, kSexFemale);
    // The relations are friends, blacklist and own card. They and the guild are set before
    // entering, so that the client receives them on its way in.
    server().feature<FriendAnswers>().relations[kSelf] = {{kCrane, kMoon}, {kShadow}, {5, "江南", "仗剑走天涯"}};
    server().feature<GuildAnswers>().guilds.at(GuildAnswers::kFirstGuildId).members[kSelf] =
        EGuildMemberPos::ViceLeader;
    enterTown();
    server().feature<TeamAnswers>().join(kSelf, kMoon);
    // Team and guild reach the client separately, so all of them are awaited before the state is
    // compared.
    waitUntil([] { return team().isInTeam() && !guild().notice().empty() && !guild().members().empty(); });
    EXPECT_EQ(social().friends().size(), 2);
    EXPECT_TRUE(social().has_black(kShadow));
    EXPECT_EQ(social().roleCard().signature.str(), "仗剑走天涯");
    EXPECT_EQ(guild().localMember().position, EGuildMemberPos::ViceLeader);
    // One question is on the screen, and another waits for a name.
    sendWords("NET_SIS_apply_data", {kCrane});
    sendWords("NET_SIS_apply_data", {900});
    social().add_LatelyPerson(kCrane);

    World::getInstance()->returnToSelectRole();
    waitUntil([] { return ClientUpdate::getInstance()->currentState() == GameState::SelectRole; });
    // With the answer held back, the card seen below is the client's own reset one and can't be
    // covered up by fresh data from the server.
    server().holdAnswer<NET_SIC_get_role_card>();
    tapText("新来的");
    playSelectedRole();
    // This is the name the second application was waiting for. Its arrival must not bring up the
    // first role's question for the new one.
    introduce(900, "过客");

    // If the first role had been entered again, the checks below would prove nothing, so the test
    // stops here.
    ASSERT_NE(localPlayer()->getId(), kSelf);
    EXPECT_FALSE(hasText("想要加入你的队伍"));
    EXPECT_EQ(team().teamId(), kNoId);
    EXPECT_EQ(team().leaderId(), kNoId);
    EXPECT_EQ(team().localRoleId(), localPlayer()->getId());
    EXPECT_THAT(team().members(), IsEmpty());
    EXPECT_THAT(social().friends(), IsEmpty());
    EXPECT_THAT(social().blacklist(), IsEmpty());
    EXPECT_THAT(social().recentContacts(), IsEmpty());
    EXPECT_EQ(social().roleCard().constellation, 1);
    EXPECT_EQ(social().roleCard().signature.str(), "");
    EXPECT_FALSE(guild().hasGuild());
    EXPECT_EQ(guild().ownGuild().name, "");
    EXPECT_EQ(guild().ownGuild().level, -1);
    EXPECT_EQ(guild().notice(), "");
    EXPECT_EQ(guild().localMember().position, EGuildMemberPos::Unknown);
    EXPECT_THAT(guild().members(), IsEmpty());

    // The handlers that start with the list of roles work for the second role too.
    server().feature<TeamAnswers>().join(kMoon, localPlayer()->getId());
    waitUntil([] { return team().is_teammate_online(kMoon); });
}

// The counterpart to the test above: recent contacts belong to a role, so they are gone for
// another one but return with their owner.
TEST_F(SocialJourney, TheSameRoleComesBackToItsRecentContacts) {
    enterTown();
    social().add_LatelyPerson(kCrane);
    World::getInstance()->returnToSelectRole();
    waitUntil([] { return ClientUpdate::getInstance()->currentState() == GameState::SelectRole; });
    playSelectedRole();

    ASSERT_EQ(localPlayer()->getId(), kSelf);
    ASSERT_EQ(social().recentContacts().size(), 1U);
    EXPECT_EQ(social().recentContacts().front().roleId, kCrane);
}
