/*
 * Drives the role manager through a running world and checks what it sends, keeps and shows. Roles
 * are added through the fixture, changed by direct calls or by server messages built from raw
 * 32-bit words, and then observed through lookups, nodes, head plates, screen text and captured
 * requests. Removal takes effect in two steps, so several tests advance a frame between freeing a
 * role and checking that its node has gone. The last test needs no world and feeds bytes straight
 * to the buff reader.
 */
#include "world/roles/RolesFixture.h"

#include "app/hud/Hud.h"
#include "app/hud/RoleHeadUi.h"
#include "scene/Node.h"
#include "world/World.h"
#include "world/roles/RemoteStateMessages.h"
#include "world/roles/RoleLayers.h"
#include "world/roles/names/NameMessages.h"
#include "world/roles/plates/RoleHeadBloodUi.h"
#include "world/roles/states/RoleStates.h"

namespace {

using testing::SizeIs;

class RoleManagerTest : public RolesFixture {
protected:
    // The mode is held by the HUD's head plate UI, so the manager's attack rules and the name
    // colours both follow from this one call.
    static void setBattleMode(eBattleMode mode) { Hud::getInstance()->getRoleHeadUi()->setBattleMode(mode); }
};

TEST_F(RoleManagerTest, UnknownRolesAreAskedForAHundredAtATimeAndNotAgainForFiveSeconds) {
    // Asks for 150 ids, 5001 to 5150, from the highest down, so that the ascending order in the
    // request can't come from the order of asking.
    for (RoleId id = 5150; id > 5000; --id)
        roles().findRole(id, true);
    // Neither lookup may add an id: the first doesn't pass true, and the second names the local
    // player. The two requests carry 100 and 50 ids, which leaves no room for either.
    roles().findRole(2000);
    roles().findRole(me().getId(), true);
    Bytes first = expectBody("NET_SIC_get_remote_role_state");
    // One count word and 100 ids make 4 + 400 = 404 bytes; the remaining 50 ids make 4 + 200 =
    // 204. Cutting the first body to 12 bytes leaves the count and the two lowest ids.
    EXPECT_THAT(first, SizeIs(404));
    first.resize(12);
    EXPECT_EQ(first, words({100, 5001, 5002}));
    EXPECT_THAT(expectBody("NET_SIC_get_remote_role_state"), SizeIs(204));

    // Cancelling lifts the pause for 5002 alone. Both ids are looked up again, yet the next
    // request holds just 5002; 5001 has to sit out its pause and is asked for after the wait.
    roles().cancelRoleRequest(5002);
    roles().findRole(5001, true);
    roles().findRole(5002, true);
    EXPECT_EQ(expectBody("NET_SIC_get_remote_role_state"), words({1, 5002}));
    wait(4);
    roles().findRole(5001, true);
    EXPECT_EQ(expectBody("NET_SIC_get_remote_role_state"), words({1, 5001}));
}

TEST_F(RoleManagerTest, AFreedRoleLivesUntilTheNextFrameAndCanBeTakenBack) {
    // A weak handle compares equal to nullptr once the node is deleted, which lets the test watch
    // the deletion without touching a dead role.
    const Weak<Node> node = addPlayer(kOther, at(80, 0)).getNode();
    roles().setSelectedRole(kOther);
    roles().freeRole(kOther);
    EXPECT_EQ(roles().findRole(kOther), nullptr);
    EXPECT_EQ(roles().getSelectedRoleId(), kNoId);
    EXPECT_THAT(roles().getAllRemoteRole(), SizeIs(0));

    // Passing true takes the freed role back before the frame that would delete it, so the step
    // below leaves the node alive. The second time nobody asks, and the same step deletes it.
    EXPECT_NE(roles().findRole(kOther, true), nullptr);
    step();
    EXPECT_NE(node, nullptr);
    roles().freeRole(kOther);
    step();
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(roles().findRole(kOther), nullptr);
}

TEST_F(RoleManagerTest, AMonsterComesBackFromTheCacheWithoutWhatItWasDoing) {
    Monster& boar = addMonster(kCreature, at(80, 0));
    boar.tell(kMsgRunTo, at(300, 0));
    boar.setRoleState(kStateDizzy, true);
    // Marked as not reusable, so this one is deleted rather than cached, unlike the boar freed
    // beside it.
    addMonster(kCreature + 1, at(0, 0)).setNoReuse(true);
    roles().freeRole(kCreature);
    roles().freeRole(kCreature + 1);
    step();
    // `boar` may still be used here because the cache keeps the object itself and merely hides its
    // node.
    EXPECT_FALSE(boar.getNode()->isVisible());
    EXPECT_EQ(roles().findRole(kCreature), nullptr);
    EXPECT_EQ(roles().getMonstFromCache(kCreature + 1), nullptr);

    const std::unique_ptr<Monster> back = roles().getMonstFromCache(kCreature);
    // The very same object must return, and `back` now owns it until the test ends. A fatal check,
    // since everything below goes on using `boar`.
    ASSERT_EQ(back.get(), &boar);
    boar.setPosition(at(0, 50));
    boar.start();
    // Half a second would be enough to see the old run towards (300, 0) resume. The boar has to
    // stay where it was put, standing and without the dizzy effect.
    wait(0.5F);
    EXPECT_EQ(boar.getPosition(), at(0, 50));
    EXPECT_TRUE(boar.isInState(RoleStateStand::getInstance()));
    EXPECT_EQ(boar.getNode()->childByTag(kTagDizzyEffect), nullptr);
}

TEST_F(RoleManagerTest, ClearingSparesRolesOfTheNewMapAndHidingSparesCreatures) {
    addPlayer(kOther, at(0, 0));
    addPlayer(kOther + 1, at(0, 0)).setSynchronized(true);
    addProxy(kOther + 2, at(0, 0)).setSynchronized(true);
    addMonster(kCreature, at(0, 0)).setSynchronized(true);
    // With false, roles marked as synchronized survive; kOther is the one without the mark. The
    // fixture passes true to empty the map.
    roles().clearAllRemote(false);
    EXPECT_EQ(roles().findRole(kOther), nullptr);

    roles().setMapShowsOthers(true);
    roles().hideOtherRole(true);
    // While the map shows others, hiding removes nobody. Once it doesn't, the same call removes
    // the player and the proxy, so a placeholder counts as another player here, while the monster
    // stays.
    EXPECT_TRUE(roles().findRole(kOther + 1) && roles().findRole(kOther + 2));
    roles().setMapShowsOthers(false);
    roles().hideOtherRole(true);
    EXPECT_FALSE(roles().findRole(kOther + 1) || roles().findRole(kOther + 2));
    EXPECT_NE(roles().findRole(kCreature), nullptr);
}

TEST_F(RoleManagerTest, TeardownDeletesEveryRoleInEitherOrderAndKeepsTheScale) {
    roles().set_TARGET_sclev(2);
    // Level 3 is not accepted: the scale stays at the 1.2 of level 2, and the settings file keeps
    // 2.
    roles().set_TARGET_sclev(3);
    const Weak<Node> other = addPlayer(kOther, at(0, 0)).getNode();
    EXPECT_FLOAT_EQ(other->scaleX(), 1.2F);

    // First order: destory() with roles still alive, then freeAll() and a second destory() on the
    // emptied manager, which must do no harm. After init() the other order follows, freeAll()
    // before destory().
    roles().destory();
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(localPlayer(), nullptr);
    roles().freeAll();
    roles().destory();
    EXPECT_THAT(homeFile("playerClient.cfg"), testing::HasSubstr("_TARGET_sclev=2"));

    roles().init();
    EXPECT_FLOAT_EQ(me().getNode()->scaleX(), 1.2F);
    roles().set_TARGET_sclev(1);
    roles().freeAll();
    roles().destory();
    EXPECT_THAT(homeFile("playerClient.cfg"), testing::HasSubstr("_TARGET_sclev=1"));
}

// The expectations add up to one ranking: NPC, living player, monster, proxy, and the local player
// last. Each role is added at the same spot, so position can't decide.
TEST_F(RoleManagerTest, ATouchPicksByPrecedenceAndThenById) {
    const Vec2 touch = at(0, 50);
    EXPECT_EQ(roles().pickRole(at(200, 0)), kNoId);
    EXPECT_EQ(roles().pickRole(touch), me().getId());
    addProxy(kCreature, at(0, 0));
    EXPECT_EQ(roles().pickRole(touch), kCreature);
    addMonster(kCreature + 2, at(0, 0));
    addMonster(kCreature + 1, at(0, 0));
    // Between equals the lower id wins, even though kCreature + 2 was added first.
    EXPECT_EQ(roles().pickRole(touch), kCreature + 1);
    // A kind filter shuts out the monsters and the proxy, but the local player remains as the
    // fallback when no role of that kind is under the touch.
    EXPECT_EQ(roles().pickRole(touch, kPickNpc), me().getId());

    Player& player = addPlayer(kOther, at(0, 0));
    NPC& elder = addNpc(kCreature + 3, at(0, 0));
    EXPECT_EQ(roles().pickRole(touch, kPickNone), kCreature + 3);
    EXPECT_EQ(roles().pickRole(touch, kPickMonster), kCreature + 1);
    // A hidden NPC and, below, a dead player drop out of the ranking, and the touch goes to the
    // next in line.
    elder.setHide(true);
    EXPECT_EQ(roles().pickRole(touch), kOther);
    player.setAttribute(kAttrDead, 1);
    EXPECT_EQ(roles().pickRole(touch), kCreature + 1);
}

TEST_F(RoleManagerTest, TheBattleModeDecidesWhoCanBeAttackedAndHowNamesAreColoured) {
    constexpr uint32_t kGuild = 77;
    me().setGuild(kGuild);
    Player& brother = addPlayer(kOther, at(0, 0), [](Player& player) { player.setGuild(kGuild); });
    Player& stranger = addPlayer(kOther + 1, at(0, 0));
    struct Case {
        const Role& role;
        // Indexed by the value of the battle mode. An empty initialiser gives three times false,
        // meaning the role can't be attacked in any mode.
        std::array<bool, 3> byMode;
    };
    // An owned monster is judged by its owner: the player's own is spared in every mode, the guild
    // brother's matches the row of the brother, and one whose owner 999 isn't on the map matches
    // the stranger's.
    const Case cases[]{
        {brother, {false, false, true}},
        {stranger, {false, true, true}},
        {addPlayer(kOther + 2, at(0, 0), [](Player& dead) { dead.setAttribute(kAttrDead, 1); }), {}},
        {addProxy(kOther + 3, at(0, 0)), {true, true, true}},
        {addNpc(kCreature, at(0, 0)), {}},
        {addMonster(kCreature + 1, at(0, 0)), {true, true, true}},
        {addMonster(kCreature + 2, at(0, 0), me().getId()), {}},
        {addMonster(kCreature + 3, at(0, 0), brother.getId()), {false, false, true}},
        {addMonster(kCreature + 4, at(0, 0), 999), {false, true, true}},
    };
    const std::array brotherColors{engine::kWhite, engine::kGreen, engine::kWhite};
    const std::array strangerColors{engine::kWhite, engine::kRed, engine::kRed};
    for (const eBattleMode mode : {kBattleAll, kBattleGuild, kBattlePeace}) {
        setBattleMode(mode);
        for (const Case& test : cases)
            EXPECT_EQ(roles().canAttack(test.role.getId()), test.byMode[mode]) << test.role.getId() << " in " << mode;
        EXPECT_EQ(brother.getBloodUi()->getNameColor(), brotherColors[mode]) << mode;
        EXPECT_EQ(stranger.getBloodUi()->getNameColor(), strangerColors[mode]) << mode;
    }
    // The loop ended in peace mode, so the colour checked here comes from the changed PK value in
    // that mode.
    sendBody("NET_SIS_change_pk_value", words({stranger.getId(), 2}));
    EXPECT_EQ(stranger.getBloodUi()->getNameColor(), engine::kRed);
}

// The NPC at distance 10 is nearest but no foe, so having it selected doesn't stop the search. Two
// monsters tie at 50 and the lower id, kCreature + 1, is chosen although it was added second.
TEST_F(RoleManagerTest, TheNearestFoeIsSelectedUnlessOneIsAlready) {
    addNpc(kCreature, at(10, 0));
    addMonster(kCreature + 2, at(-50, 0));
    addMonster(kCreature + 1, at(50, 0));
    addMonster(kCreature + 3, at(200, 0));
    roles().setSelectedRole(kCreature);
    roles().autoSelectCanAttackRole();
    EXPECT_EQ(roles().getSelectedRoleId(), kCreature + 1);

    roles().setSelectedRole(kCreature + 3);
    // Selecting oneself leaves the earlier choice in place, and a foe already selected is kept
    // even though it stands 200 away and others are nearer.
    roles().setSelectedRole(me().getId());
    roles().autoSelectCanAttackRole();
    EXPECT_EQ(roles().getSelectedRoleId(), kCreature + 3);
}

TEST_F(RoleManagerTest, AGuildNameThatArrivesLateGoesOnlyToThoseStillInTheGuild) {
    letTheTownsGuildNamesGo();
    // With the server's own answer held back, the leaver can quit the guild between the request
    // and the name. Two members of guild 77 still cause a single request.
    server().holdAnswer<NET_SIC_get_guild_name>();
    Player& member = addPlayer(kOther, at(80, 0), [](Player& player) { player.setGuild(77); });
    Player& leaver = addPlayer(kOther + 1, at(-80, 0), [](Player& player) { player.setGuild(77); });
    leaver.setGuild(kNoId);
    EXPECT_EQ(expectBody("NET_SIC_get_guild_name"), words({77}));

    // The guild id as four bytes, low byte first, then the name in two-byte characters closed by a
    // zero pair.
    sendBody("NET_SIS_get_guild_name", {77, 0, 0, 0, 'A', 0, 'B', 0, 0, 0});
    EXPECT_EQ(member.getBloodUi()->getGuildName(), "AB");
    EXPECT_EQ(member.getBloodUi()->getGuildNameColor(), (Color{255, 90, 0}));
    EXPECT_EQ(leaver.getGuildId(), kNoId);
}

TEST_F(RoleManagerTest, MessagesChangeLooksStatesAndKinds) {
    Player& player = addPlayer(kOther, at(80, 0));
    Monster& boar = addMonster(kCreature, at(-80, 0));
    sendBody("NET_SIS_avatar_equip", words({kOther, 91, 2, 92, 0, 93, 7, 0, 1}));
    EXPECT_EQ(player.getDisplayAttr(kDisplayWeapon), 9101U);
    EXPECT_EQ(player.getDisplayAttr(kDisplayBody), 9201U);
    EXPECT_TRUE(player.isFashionShown());
    sendBody("NET_SIS_avatar_equip_change", words({kOther, 94, 1}));
    EXPECT_EQ(player.getDisplayAttr(kDisplayWing), 9401U);
    step();

    // 0x600 sets two bits at once, and both must take effect: the player sits down and counts as
    // trading.
    sendBody("NET_SIS_set_role_state", words({kOther, 0x600}));
    EXPECT_TRUE(player.isInState(RoleStateSit::getInstance()) && player.isInRoleStateAny(kAttrTrading));
    // Both ids are listed, but the practice flag reaches the player and not the monster.
    sendBody("NET_SIS_practice_to_all", words({kCreature, kOther}));
    EXPECT_EQ(player.getAttribute(kAttrPractice), 1);
    EXPECT_EQ(boar.getAttribute(kAttrPractice), 0);
    sendBody("NET_SIS_Team_Equip_Info", words({kOther, 1, 2, 4321}));
    EXPECT_EQ(player.getAttribute(kAttrFightPower), 4321);

    // The new type makes the monster unattackable; the same message naming a player must leave its
    // type unchanged.
    sendBody("NET_SIS_monster_type_change", words({kCreature, 3}));
    sendBody("NET_SIS_monster_type_change", words({kOther, 1}));
    EXPECT_FALSE(roles().canAttack(kCreature));
    EXPECT_EQ(player.getCreatureType(), kCreaturePlayer);

    Bytes statues(384);
    statues[64] = 'Z';
    sendBody("NET_SIS_get_diaoxiang_name", statues);
    EXPECT_EQ(roles().getDiaoXiangNpcName(1002012), "Z");
}

TEST_F(RoleManagerTest, RidingChangesTheSpeedAndARefusalIsShownOncePerRequest) {
    server().holdAnswer<NET_SIC_begin_ride>();
    me().setAttribute(kAttrRideSpeed, 250);
    roles().sendRideMsg();
    expectRequest<NET_SIC_begin_ride>();
    // The last word is the result, 0 for success, and the third names the rider. Success swaps the
    // walking speed for the ride speed of 250, and cancelling brings back kSpeed.
    sendBody("NET_SIS_begin_ride", words({7, 5, me().getId(), 0}));
    EXPECT_EQ(me().getAttribute(kAttrSpeed), 250);
    EXPECT_NE(me().getNode()->childByTag(kTagCloak), nullptr);
    sendBody("NET_SIS_cancel_ride", words({me().getId(), 0}));
    EXPECT_EQ(me().getAttribute(kAttrSpeed), kSpeed);

    // The refusal with result 26 is shown while this flag is set, and showing it clears the flag,
    // so a repeat has no request left to answer.
    me().rideRequested = true;
    sendBody("NET_SIS_begin_ride", words({7, 5, me().getId(), 26}));
    waitText("请先装备坐骑");
    EXPECT_FALSE(me().rideRequested);

    // A player with a stall is refused on the spot: the text appears and nothing is sent.
    me().setAttribute(kAttrStall, 1);
    roles().sendRideMsg();
    waitText("不能骑乘");
    expectNoRequest<NET_SIC_begin_ride>();
}

TEST_F(RoleManagerTest, AMountThatRisesIsAnnouncedUntilItsLastLevel) {
    server().holdAnswer<NET_SIC_tog_ride>();
    // Makes the next message count as the first one, which stores level and experience but
    // announces nothing. The half second gives a wrong text time to appear.
    me().rideDataSeen = false;
    sendBody("NET_SIS_get_raid_att", words({3, 40, 7}));
    wait(0.5F);
    EXPECT_FALSE(hasText("恭喜"));
    EXPECT_EQ(me().rideExp, 40);
    // Level 4 is announced as three stars of the current cloak, while level 5 moves on to the next
    // cloak and is announced by its name.
    sendBody("NET_SIS_get_raid_att", words({4, 0, 7}));
    waitText("您的青云披风已提升至3星");
    sendBody("NET_SIS_get_raid_att", words({5, 0, 7}));
    waitText("您的青云披风已提升至流霞披风");

    roles().togRide(1);
    EXPECT_EQ(expectBody("NET_SIC_tog_ride"), Bytes{1});
    // At level 20 there is nothing left to raise, so the same call that sent one byte before now
    // sends no request.
    sendBody("NET_SIS_get_raid_att", words({20, 0, 7}));
    roles().togRide(1);
    expectNoRequest<NET_SIC_tog_ride>();
}

TEST_F(RoleManagerTest, ShadowsAreReusedAndPlaceholdersCastNone) {
    addMonster(kCreature, at(80, 0));
    addProxy(kCreature + 1, at(-80, 0));
    // A reference to the live child list, so later counts see the current nodes. The two shadows
    // belong to the monster and the local player; freeing the monster hides one but leaves the
    // pool's size as it was.
    const auto& shadows = roles().getShadows().getNode()->children();
    const auto shown = [&] { return std::ranges::count_if(shadows, [](Node* shadow) { return shadow->isVisible(); }); };
    waitUntil([&] { return shown() == 2; }, "two shadows");
    const size_t pool = shadows.size();
    roles().freeRole(kCreature);
    wait(0.5F);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(shadows.size(), pool);
}

TEST(RemoteStateTest, TheLastBuffMayEndAfterItsId) {
    LogCapture log;
    // Ids sit 16 bytes apart, at 0 and 16, and the buffer ends right after the second: 16 + 4 =
    // 20. A third would start at 32, so a count of 3 yields nothing.
    Bytes buffs(20);
    buffs[0] = 5;
    buffs[16] = 6;
    const auto read = [&](int64_t count) {
        MessageReader tail("buffs", buffs);
        return readBuffIds(tail, count);
    };
    EXPECT_THAT(read(2), testing::ElementsAre(5, 6));
    EXPECT_THAT(read(0), SizeIs(0));
    EXPECT_THAT(read(3), SizeIs(0));
    EXPECT_THAT(read(0xFFFFFFFF), SizeIs(0));
    // The counts 3 and 0xFFFFFFFF log one error each; a count of 0 is valid and logs none.
    EXPECT_THAT(log.errors(), SizeIs(2));
}

} // namespace
