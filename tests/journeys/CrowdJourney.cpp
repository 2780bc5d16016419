// Entering and leaving the world, and the roles that come and go in it.
#include "app/ClientUpdate.h"
#include "app/hud/Hud.h"
#include "foundation/net/InitialState.h"
#include "foundation/net/TcpClient.h"
#include "journeys/WorldJourney.h"
#include "scene/Scene.h"
#include "world/World.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/Monster.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/states/RoleStates.h"

using testing::SizeIs;

namespace {

// 900 is 0x384, which the literal walk message further down spells as the bytes 0x84, 3.
constexpr RoleId kStranger = 900;
// An id that the client takes for a creature's: with other roles hidden, a report of it still
// makes a placeholder, while one of kStranger makes none.
constexpr RoleId kCreature = 2'100'900'000;
constexpr uint32_t kBoar = 2000001;
constexpr uint32_t kElder = 1000001;

class CrowdJourney : public WorldJourney {
protected:
    static RoleManager& roles() { return *RoleManager::getInstance(); }

    // Completes a role that was already seen. Sent for an id without a placeholder, it creates
    // nothing.
    static NET_SIS_get_remote_role_state stateOf(RoleId id) {
        return {.roleId = id, .level = 9, .values = SampleRole().remoteValues(), .roleClass = kClassMage};
    }

    // A role that the manager does not know reads as -1, so that tests can compare kinds without a
    // null check.
    static eCreatureType kindOf(RoleId id) {
        const Role* role = roles().findRole(id);
        return role ? role->getCreatureType() : eCreatureType{-1};
    }

    // A sorted set, so two snapshots compare equal whatever the order in which the handlers were
    // registered.
    static std::set<std::string> handledMessages() {
        std::set<std::string> names;
        for (const auto& message : c_tcp_client::getSingleton()->registeredMessages())
            names.insert(message.name);
        return names;
    }

    // The return takes some frames, so the state is polled. Callers then check at once that the
    // scene is gone, and the extra second leaves time for that.
    void leaveWorld() {
        World::getInstance()->returnToSelectRole();
        waitUntil([] { return ClientUpdate::getInstance()->currentState() == GameState::SelectRole; });
        wait(1);
    }
};

} // namespace

TEST_F(CrowdJourney, EnteringAsksForTheRestOfTheStateInOrder) {
    enterWorld();
    std::vector<int> kinds;
    for (const auto& request : server().requests<NET_SIC_get_role_init_state>())
        kinds.push_back(static_cast<int>(request.kind));
    const std::vector<int> ownKinds{5, 6, 4, 10, 13};
    // The search wants the five kinds side by side and in this order, but allows other requests
    // around them: 1, 5, 6, 4, 10, 13 would pass, 5, 6, 1, 4, 10, 13 would not.
    EXPECT_FALSE(std::ranges::search(kinds, ownKinds).empty());
    EXPECT_THAT(server().requests<NET_SIC_load_complete>(), SizeIs(1));
    EXPECT_THAT(server().requests<NET_SIC_get_leave_exp>(), SizeIs(1));
    EXPECT_EQ(onScreen(localPlayer()->getPosition()), Vec2(400, 240));
    EXPECT_TRUE(hasText("桃源镇"));
    EXPECT_TRUE(hasText(world().player().name));
}

TEST_F(CrowdJourney, PlaceholdersBecomePlayersNpcsAndMonstersWithNames) {
    enterWorld();
    // Must come before the roles appear: with their states held back they stay placeholders
    // through the two seconds below, however many frames run.
    server().holdAnswer<NET_SIC_get_remote_role_state>();
    const RoleId boar = world().spawn(kBoar, kSampleStart + Vec2(100, -80)).id;
    const RoleId elder = world().spawn(kElder, kSampleStart + Vec2(-100, -80)).id;
    world().add({.id = kStranger, .position = kSampleStart + Vec2(100, 40), .facing = {-1, 0}, .name = "<过客>"});
    wait(2);
    for (const RoleId id : {boar, elder, kStranger})
        EXPECT_EQ(kindOf(id), kCreatureProxy);

    server().releaseAnswer<NET_SIC_get_remote_role_state>();
    waitText("<过客>");
    EXPECT_TRUE(hasText("村长"));
    EXPECT_EQ(roles().findRole(boar)->getNameUtf8(), "野猪");
    EXPECT_EQ(kindOf(boar), kCreatureMonster);
    EXPECT_EQ(kindOf(elder), kCreatureNpc);
    ASSERT_EQ(kindOf(kStranger), kCreaturePlayer);
    // The facing {-1, 0} given above reads as direction 2.
    EXPECT_EQ(roles().findRole(kStranger)->getRoleDir(), 2);

    tap(onScreen(world().find(boar)->position + Vec2(0, 20)));
    EXPECT_EQ(roles().getSelectedRoleId(), boar);
    world().remove(boar);
    world().remove(kStranger);
    waitTextGone("<过客>");
    EXPECT_FALSE(roles().findRole(boar));
}

TEST_F(CrowdJourney, AWalkerIsFirstSeenPartWayAndWalksOnOnceItIsBuilt) {
    enterWorld();
    // Players are built one a frame: let those of the town go first.
    waitForRoles();
    // Role 900 has walked from (800, 700) towards (1200, 700) for 2 seconds at 50 points a second.
    send(MessageWriter(message_id_crc("NET_SIS_synchronize_walk"),
                       Bytes{0x84, 3,    0, 0, 0, 0, 0x48, 0x44, 0,    0,    0, 0, 0, 0,    0x2F, 0x44, 0,    0,
                             0x96, 0x44, 0, 0, 0, 0, 0,    0,    0x2F, 0x44, 0, 0, 0, 0x40, 0,    0,    0x48, 0x42}));
    ASSERT_EQ(kindOf(kStranger), kCreatureProxy);
    // 800 + 2 * 50 = 900: the placeholder stands where the walker is by now, not where the walk
    // began.
    EXPECT_NEAR(roles().findRole(kStranger)->getPosition().x, 900, 1);

    send(stateOf(kStranger));
    ASSERT_EQ(kindOf(kStranger), kCreaturePlayer);
    wait(2);
    // Two more seconds at 50 points a second lead from 900 to 1000. The margin of 5 allows for the
    // length of a frame.
    EXPECT_NEAR(roles().findRole(kStranger)->getPosition().x, 1000, 5);
    // The last 200 points take 4 seconds. The half second on top lets the walk end, so the
    // position is exact and the role stands.
    wait(4.5F);
    EXPECT_EQ(roles().findRole(kStranger)->getPosition(), Vec2(1200, 700));
    EXPECT_TRUE(roles().findRole(kStranger)->isInState(RoleStateStand::getInstance()));
}

TEST_F(CrowdJourney, RolesLeftAsPlaceholdersAreBuiltAfterAQuickReturn) {
    constexpr MapNumber kCave{4};
    enterWorld();
    const RoleId elder = world().spawn(kElder, kSampleStart).id;
    // One frame is enough for the placeholder but not for the finished role. Waiting longer here
    // could build the elder before the journey, and the test would lose its subject.
    step();
    ASSERT_EQ(kindOf(elder), kCreatureProxy);
    travelTo(kCave, {400, 400});
    travelTo(kSampleTown, kSampleStart);
    EXPECT_EQ(kindOf(elder), kCreatureNpc);
}

TEST_F(CrowdJourney, ACrowdIsBuiltAPlayerAFrame) {
    enterWorld();
    // Roles of the town that still wait to be built would take the turns counted below.
    waitForRoles();
    for (RoleId id = kStranger; id < kStranger + 3; ++id) {
        server().send(NET_SIS_synchronize_stand{.roleId = id, .position = kSampleStart});
        server().send(stateOf(id));
    }
    for (RoleId id = kStranger; id < kStranger + 3; ++id) {
        // Checked before and after each frame: the first step builds 900 while 901 is still no
        // player, the second builds 901, and so on. Building two in one frame would fail at the
        // next id.
        EXPECT_NE(kindOf(id), kCreaturePlayer);
        step();
        EXPECT_EQ(kindOf(id), kCreaturePlayer);
    }
}

TEST_F(CrowdJourney, ReportsThatDoNotApplyAreIgnored) {
    enterWorld();
    // The client alone decides where its own player stands, so a report about that id must not
    // move it to (5, 5).
    send(NET_SIS_synchronize_stand{.roleId = world().player().id, .position = Vec2(5, 5)});
    send(NET_SIS_remove_remote{});
    // No report has shown this role yet, so there is no placeholder to complete.
    send(stateOf(kStranger));
    EXPECT_EQ(localPlayer()->getPosition(), kSampleStart);
    EXPECT_FALSE(roles().findRole(kStranger));

    roles().hideOtherRole(true);
    // The walk below starts and ends at the same point, and its speed is not a number. The
    // creature must still appear exactly at the start, without the bad speed spoiling its
    // position.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const RoleId id : {kStranger, kCreature})
        send(NET_SIS_synchronize_walk{.roleId = id, .start = kSampleStart, .destination = kSampleStart, .speed = nan});
    EXPECT_FALSE(roles().findRole(kStranger));
    ASSERT_EQ(kindOf(kCreature), kCreatureProxy);
    EXPECT_EQ(roles().findRole(kCreature)->getPosition(), kSampleStart);

    // Neither a kind of 7 nor a monster already dead may turn the placeholder into a creature.
    send(NET_SIS_get_remote_creature_state{.roleId = kCreature, .typeId = kBoar, .kind = WireCreatureKind{7}});
    send(NET_SIS_get_remote_creature_state{
        .roleId = kCreature, .typeId = kBoar, .statusBits = kStatusBitDead, .kind = WireCreatureKind::Monster});
    EXPECT_EQ(kindOf(kCreature), kCreatureProxy);

    // Points that are not numbers move nobody, and a state without them leaves the role where it was seen.
    const Vec2 nowhere{nan, 0};
    send(NET_SIS_synchronize_walk{.roleId = kCreature, .start = kSampleStart, .destination = nowhere, .speed = 50});
    send(NET_SIS_synchronize_stand{.roleId = kCreature, .position = Vec2(0, INFINITY)});
    send(NET_SIS_special_move{.kind = SpecialMove::Placed, .roleId = kCreature, .point = nowhere});
    const RoleId other = kCreature + 1;
    const Vec2 seen = kSampleStart + Vec2(30, 0);
    // A bad facing discards the whole report, although its position is good: the role does not
    // even become a placeholder.
    send(NET_SIS_synchronize_stand{.roleId = other, .position = seen, .facing = nowhere});
    EXPECT_FALSE(roles().findRole(other));
    send(NET_SIS_synchronize_stand{.roleId = other, .position = seen, .facing = Vec2(0, -1)});
    for (const RoleId id : {kCreature, other}) {
        send(NET_SIS_get_remote_creature_state{
            .roleId = id, .typeId = kBoar, .position = nowhere, .facing = nowhere, .kind = WireCreatureKind::Monster});
    }
    // The states were only received so far; the frames of this wait give the creatures time to be
    // built.
    wait(0.5F);
    ASSERT_EQ(kindOf(kCreature), kCreatureMonster);
    ASSERT_EQ(kindOf(other), kCreatureMonster);
    EXPECT_EQ(roles().findRole(kCreature)->getPosition(), kSampleStart);
    EXPECT_EQ(roles().findRole(other)->getPosition(), seen);
    // The facing (0, -1) of the earlier report survives the state's bad one, and is kept at a
    // length of 1000.
    EXPECT_EQ(roles().findRole(other)->getDirection(), Vec2(0, -1000));
}

TEST_F(CrowdJourney, SpecialMovesThrowChargeAndPlace) {
    enterWorld();
    const RoleId boar = spawnNearby(kBoar);
    Vec2 point = kSampleStart;
    for (const SpecialMove kind : {SpecialMove::KnockedBack, SpecialMove::Charge, SpecialMove::Placed}) {
        // Each goal lies 60 points further left than the one before, at 60, 120 and 180 from the
        // start, so that no move begins at its own goal.
        point.x -= 60;
        send(NET_SIS_special_move{.kind = kind, .roleId = boar, .point = point});
        // Compares two truths: a placed role is at the point at once, while a thrown or charging
        // one must still be on its way.
        EXPECT_EQ(roles().findRole(boar)->getPosition() == point, kind == SpecialMove::Placed);
        wait(1);
        EXPECT_NEAR(glm::distance(roles().findRole(boar)->getPosition(), point), 0, 1);
    }
}

TEST_F(CrowdJourney, LeavingAndEnteringAgainLeavesNothingOver) {
    enterWorld();
    leaveWorld();
    // Taken after a first visit, this is the set of handlers that the second departure has to
    // restore.
    const std::set<std::string> handledOutside = handledMessages();
    EXPECT_FALSE(handledOutside.contains("NET_SIS_synchronize_walk"));
    EXPECT_TRUE(handledOutside.contains("NET_SIS_get_role_privilege"));

    playSelectedRole();
    waitText("杂货商人");
    const RoleId boar = spawnNearby(kBoar);
    // From here the visit is left with as much under way as possible: a player at one hit point, a
    // fresh kill, and a path that leads to another map.
    world().setHp(world().player().id, 1);
    world().kill(boar, world().player().id);
    localPlayer()->runPathTo({600, 600}, kSampleField);
    // Weak references do not keep the nodes alive, so they turn empty only if nothing else still
    // holds them.
    const Weak<Node> scene = World::getInstance()->getScene();
    const Weak<Node> map = MapManager::getInstance()->getMapNode();
    leaveWorld();

    EXPECT_FALSE(scene);
    EXPECT_FALSE(map);
    EXPECT_FALSE(localPlayer());
    EXPECT_FALSE(World::getInstance()->findScene());
    EXPECT_FALSE(Hud::getInstance()->getTaskTraceUi());
    EXPECT_EQ(World::getInstance()->getCurBattleMode(), kBattleNone);
    EXPECT_EQ(handledMessages(), handledOutside);

    playSelectedRole();
    // The path begun in the first visit must be forgotten: a remnant of it would walk the player
    // away during these two seconds.
    const Vec2 position = localPlayer()->getPosition();
    wait(2);
    EXPECT_EQ(localPlayer()->getPosition(), position);
    // A role kept from the earlier visit, or built twice, would make the client's count differ
    // from the server's.
    EXPECT_THAT(roles().getAllRemoteRole(), SizeIs(world().rolesOnMap().size()));
}
