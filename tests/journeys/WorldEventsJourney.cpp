// Blows, deaths, progress and the other things that happen to roles.
#include "driver/Screen.h"
#include "foundation/account/RoleErrors.h"
#include "foundation/text/StringMgr.h"
#include "items/inventory/PackageManager.h"
#include "journeys/WorldJourney.h"
#include "scene/Scene.h"
#include "ui/text/MarkupLabel.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMessages.h"
#include "world/roles/states/LocalPlayerStates.h"
#include "world/roles/states/RoleStates.h"

using testing::Contains;

namespace {

constexpr uint32_t kBoar = 2000001;
constexpr RoleId kNeighbour = 101;
// The warning is recognised by this drawing order, not by its type or name.
constexpr int kZLowHealthWarning = 10004;

// Starts every test inside the world with the roles on the map already built, so messages about
// the neighbour or the player find their role.
class WorldEventsJourney : public WorldJourney {
protected:
    void SetUp() override {
        enterWorld();
        waitForRoles();
        self = world().player().id;
    }

    // Compares the whole text and returns the first match, or null if there is none. A number that
    // is part of a longer text doesn't count.
    static const MarkupLabel* labelOf(const std::string& text) {
        for (const screen::Sighting& sighting : screen::nodes()) {
            if (const auto* label = dynamic_cast<MarkupLabel*>(sighting.node); label && label->getString() == text)
                return label;
        }
        return nullptr;
    }

    // Looks at the scene's direct children only.
    static bool isWarning() {
        return std::ranges::any_of(World::getInstance()->getScene()->children(),
                                   [](const Node* child) { return child->zOrder() == kZLowHealthWarning; });
    }

    // Known only once the world has been entered, so it is filled in at the end of SetUp.
    RoleId self = kNoId;
};

} // namespace

TEST_F(WorldEventsJourney, OnlyThePlayersOwnBlowsShowNumbersEachInItsColour) {
    const RoleId boar = spawnNearby(kBoar);
    // Sends one change and returns the colour of its number, or nothing if no number appeared.
    // Each call needs an amount of its own, because earlier numbers may still be on the screen and
    // the label is found by its text.
    const auto hit = [&](RoleId source, RoleId target, int change, bool critical = false) {
        send(NET_SIS_role_hp_change{.targetId = target,
                                    .cause = HpChangeCause::Other,
                                    .critical = critical,
                                    .change = change,
                                    .sourceId = source});
        // Widened first, since the absolute value of INT32_MIN doesn't fit into 32 bits: it is
        // 2147483648.
        const MarkupLabel* label = labelOf(std::to_string(std::abs(int64_t{change})));
        return label ? std::optional(label->color()) : std::nullopt;
    };
    EXPECT_EQ(hit(self, boar, -7001), engine::kYellow);
    EXPECT_EQ(hit(boar, self, -7002), engine::kRed);
    EXPECT_EQ(hit(self, self, 7003), engine::kGreen);
    // A neighbour's blow shows no number. Once the neighbour belongs to the player, the same kind
    // of blow counts as the player's own and shows in yellow.
    EXPECT_EQ(hit(kNeighbour, boar, -7004), std::nullopt);
    EXPECT_EQ(hit(self, boar, INT32_MIN, true), engine::kRed);
    RoleManager::getInstance()->findRole(kNeighbour)->setOwnerId(self);
    EXPECT_EQ(hit(kNeighbour, boar, -7005), engine::kYellow);

    // An ordinary number is gone after one second, while the critical one is still there and goes
    // within the next half second.
    wait(1);
    EXPECT_FALSE(hasText("7001"));
    EXPECT_TRUE(hasText("2147483648"));
    wait(0.5F);
    EXPECT_FALSE(hasText("2147483648"));
}

TEST_F(WorldEventsJourney, TheChangeOfHitPointsIsReadAtItsOddOffsets) {
    MessageWriter message(message_id_crc("NET_SIS_role_hp_change"));
    // Built byte by byte, so that a mistake in the struct's layout can't cancel itself out. Seven
    // bytes stand between the target and the change, which puts the change at an odd offset. 2E FB
    // FF FF, lowest byte first, is 0xFFFFFB2E or -1234, shown as a red 1234.
    message.append(self).appendBytes(Bytes{2, 0, 0, 0, 0, 0, 9, 0x2E, 0xFB, 0xFF, 0xFF}).resize(43);
    send(message);
    ASSERT_TRUE(labelOf("1234"));
    EXPECT_EQ(labelOf("1234")->color(), engine::kRed);
}

TEST_F(WorldEventsJourney, ASkillIsPlayedByItsCasterOrItsFailureExplained) {
    // The target is no role on the map. The caster plays the skill all the same, but its attack
    // must hold no target.
    send(NET_SIS_skill{.casterId = kNeighbour, .targetId = 4242, .skillId = 1010101, .comboOver = 1});
    Role* caster = RoleManager::getInstance()->findRole(kNeighbour);
    EXPECT_TRUE(caster->isInState(RoleStateAttack::getInstance()));
    EXPECT_EQ(caster->stateData().attack.targetId, kNoId);

    // A failed skill is explained by a text chosen by its result. Result 324 also opens a message
    // box that offers to recharge.
    send(NET_SIS_skill{.result = 1000});
    waitText(uiText(2058));
    send(NET_SIS_skill{.result = 324});
    waitText(uiText(164));
    EXPECT_TRUE(hasText("充值"));
    EXPECT_TRUE(UiMgr::isOpen(kUiMessageBox));
}

TEST_F(WorldEventsJourney, AKilledMonsterLeavesAndGivesExperienceAndLevels) {
    const RoleId boar = spawnNearby(kBoar);
    RoleManager::getInstance()->setSelectedRole(boar);
    const int level = localPlayer()->getLevel();
    const int needed = localPlayer()->curMaxExp;
    // The reward overshoots the level by 7. If 100 were needed and 30 already there, it would be
    // 100 - 30 + 7 = 77, which leaves 7 after the new level.
    world().find(boar)->expReward = needed - world().player().exp + 7;
    world().strike({.sourceId = self, .targetId = boar, .damage = 9999});
    wait(0.2F);

    // The dead monster has to leave the selection as well, or the selected id would point to a
    // role that no longer exists.
    EXPECT_FALSE(RoleManager::getInstance()->findRole(boar));
    EXPECT_EQ(RoleManager::getInstance()->getSelectedRoleId(), kNoId);
    EXPECT_EQ(localPlayer()->getLevel(), level + 1);
    EXPECT_EQ(localPlayer()->curExp, 7);
    EXPECT_GT(localPlayer()->curMaxExp, needed);
    EXPECT_TRUE(hasText(fmt::format("LV{}", level + 1)));
    EXPECT_TRUE(hasText("获得经验"));
    EXPECT_THAT(sounds, Contains("SkillSound/monsterdeath"));
    EXPECT_THAT(sounds, Contains("SkillSound/levelupfx"));
}

TEST_F(WorldEventsJourney, AfterARebirthOnlyTheExtraLevelAndExperienceCount) {
    // The extra level has to come first, as it switches the player to the second way of counting.
    // After it the ordinary level 77 is stored but the label says LV3, and the ordinary experience
    // of 999 doesn't replace the 50.
    send(NET_SIS_change_role_level_ex{.roleId = self, .level = 3});
    send(NET_SIS_change_role_level{.roleId = self, .level = 77});
    send(NET_SIS_change_role_exp_ex{.exp = 50, .gain = 12, .kind = ExpKind::Announced});
    send(NET_SIS_change_role_exp{.exp = 999, .gain = 1});
    waitText(uiText(2231) + "12");
    EXPECT_TRUE(hasText("LV3"));
    EXPECT_EQ(localPlayer()->getLevel(), 77);
    EXPECT_EQ(localPlayer()->curExp, 50);
    EXPECT_EQ(localPlayer()->getRebirthExp(), 50);
}

TEST_F(WorldEventsJourney, ThePlayerIsWarnedDiesAndComesBackInTown) {
    travelTo(kSampleField, {400, 704});
    // One hit point left is low enough for the warning, and death must take the warning away
    // again.
    world().setHp(self, 1);
    step();
    EXPECT_TRUE(isWarning());

    world().kill(self, spawnNearby(kBoar));
    step();
    EXPECT_FALSE(isWarning());
    EXPECT_TRUE(localPlayer()->isInState(LocalPlayerStateDead::getInstance()));

    World::getInstance()->slotReviveCancel();
    // Read as raw bytes to pin down the format: 24 bytes in all, with a 0 at byte 8 for this
    // choice.
    const Bytes request = expectRequestBytes("NET_SIC_role_revive");
    EXPECT_EQ(request.size(), 24);
    EXPECT_EQ(request[8], 0);
    // The merchant's name shows that the town has been reached; the player's own state is checked
    // only after that.
    waitText("杂货商人");
    EXPECT_FALSE(localPlayer()->isDead());
    EXPECT_TRUE(localPlayer()->isInState(LocalPlayerStateStand::getInstance()));
    EXPECT_THAT(sounds, Contains("SkillSound/relive"));
}

TEST_F(WorldEventsJourney, TheDeathDialogWaitsForTheKillersNameAndReturnsAfterARefusal) {
    constexpr RoleId kStranger = 4242;
    // Delivers one name by hand, so that the test decides when the killer becomes known.
    const auto nameArrives = [this](RoleId id) {
        send(MessageWriter(NET_SIS_role_get_some_name{.count = 1}).append(WireRoleName{id, std::string("pip")}));
    };
    // Both answers are held back, or the server could supply the name or the revival before the
    // test does.
    server().holdAnswer<NET_SIC_role_set_some_name>();
    server().holdAnswer<NET_SIC_role_revive>();
    localPlayer()->setAttribute(kAttrHp, 0);
    send(NET_SIS_role_dead{.roleId = self, .killerId = kStranger, .killerTypeId = kNoId});
    EXPECT_FALSE(hasText("回城复活"));
    nameArrives(kStranger);
    EXPECT_TRUE(hasText("你被pip击败了！原地复活将消耗60钻石"));

    tapText("回城复活");
    // A refusal brings the dialog back with its reason in front, so the same button can be tapped
    // a second time. The default result then revives the player.
    send(NET_SIS_role_revive{.result = 59, .roleId = self});
    EXPECT_TRUE(hasText(uiText(2129) + ",请选择复活方式"));
    tapText("回城复活");
    send(NET_SIS_role_revive{.roleId = self});

    // A second killer is needed, as the name of the first is known by now. Here the revival
    // overtakes the name, and the late name must not open a dialog for a player who is alive
    // again.
    send(NET_SIS_role_dead{.roleId = self, .killerId = kStranger + 1, .killerTypeId = kNoId});
    send(NET_SIS_role_revive{.roleId = self});
    nameArrives(kStranger + 1);
    EXPECT_FALSE(hasText("回城复活")) << "the name came too late";
}

TEST_F(WorldEventsJourney, AnotherPlayerLiesWhereItFellUntilItRevives) {
    world().kill(kNeighbour);
    step();
    const Role* neighbour = RoleManager::getInstance()->findRole(kNeighbour);
    EXPECT_TRUE(neighbour->isDead() && neighbour->isInState(RoleStateDead::getInstance()));
    // Both the dead flag and the state have to change; a role that is alive but still in the dead
    // state would go on lying there.
    send(NET_SIS_role_revive{.roleId = kNeighbour});
    EXPECT_TRUE(!neighbour->isDead() && neighbour->isInState(RoleStateStand::getInstance()));
}

TEST_F(WorldEventsJourney, AttributesFollowTheServersTwoNumberings) {
    // Pairs the number used in the player's own messages with the attribute it must reach. The
    // value sent is 9000 plus the attribute, so type 0 must put 9038 into attribute 38, and a
    // mix-up shows in the number.
    const std::pair<uint32_t, int> own[] = {{0, 38},  {1, 35},  {2, 37},  {3, 36},  {7, 28},  {8, 13},  {9, 10},
                                            {10, 14}, {11, 11}, {12, 22}, {13, 41}, {14, 23}, {15, 42}, {16, 15},
                                            {17, 16}, {19, 17}, {20, 18}, {21, 19}, {23, 39}, {24, 40}, {33, 20},
                                            {34, 21}, {35, 24}, {36, 43}, {61, 25}, {66, 44}};
    // The two extra entries are types 29 and 64, appended after the table. The count has to
    // include them to match the data that follows.
    MessageWriter changes(NET_SIS_mutiple_role_att_change{.count = std::size(own) + 2});
    for (const auto& [type, attribute] : own)
        changes.append(type).append<int32_t>(9000 + attribute);
    send(changes.append<uint32_t>(29).append<int32_t>(1500).append<uint32_t>(64).append<int32_t>(5));
    for (const auto& [type, attribute] : own)
        EXPECT_EQ(localPlayer()->getAttribute(eRoleAttribute{attribute}), 9000 + attribute) << type;
    // The walking speed is the server's 1500 times 0.18, while serverSpeed keeps the raw number.
    EXPECT_EQ(localPlayer()->getAttribute(kAttrWalkSpeed), 270);
    EXPECT_EQ(localPlayer()->serverSpeed, 1500);
    // Type 64 takes effect in the message for a single attribute but not in the one for several.
    EXPECT_NE(PackageManager::getInstance()->shikongEng(), 5);
    send(NET_SIS_single_role_att_change{.change = {OwnValue{64}, -5}});
    EXPECT_EQ(PackageManager::getInstance()->shikongEng(), -5);

    const Role* neighbour = RoleManager::getInstance()->findRole(kNeighbour);
    // Other roles use a different numbering: 8 is the riding speed here, but attribute 13 in the
    // player's own table. 2000 times 0.18 gives 360.
    send(NET_SIS_single_remote_att_change{.roleId = kNeighbour, .change = {RemoteValue{8}, 2000}});
    EXPECT_EQ(neighbour->getAttribute(kAttrRideSpeed), 360);
    // The message announces two values and carries one. It must be reported as an error, and the
    // value that did arrive must not be applied.
    expectError("NET_SIS_mutiple_remote_att_change");
    send(MessageWriter(NET_SIS_mutiple_remote_att_change{.roleId = kNeighbour, .count = 2})
             .append(WireRemoteValue{kRemoteHp, 1}));
    EXPECT_NE(neighbour->getAttribute(kAttrHp), 1);
}

TEST_F(WorldEventsJourney, TitlesAreKeptOnlyForThePlayer) {
    // Title 5 comes with the list and 6 on its own, 7 belongs to the neighbour, and 5 is deleted
    // again. So 6 is the only one left in the player's collection.
    send(MessageWriter(NET_SIS_get_role_titles{.roleId = self}).append<uint32_t>(1).append(tagTitleData{5, 0}));
    send(NET_SIS_get_role_titles{.result = 1, .roleId = self});
    send(NET_SIS_net_titles{.roleId = self, .title = {6, 0}});
    send(NET_SIS_net_titles{.roleId = kNeighbour, .title = {7, 0}});
    send(NET_SIS_delete_title{.roleId = self, .titleId = 5});
    EXPECT_THAT(localPlayer()->getAllTitle(), testing::ElementsAre(testing::Key(6)));

    send(NET_SIS_use_role_title{.roleId = self, .titleId = 6});
    // The refused change to 5 must leave 6 in use. For the neighbour, the title in use is kept
    // even though its titles aren't collected.
    send(NET_SIS_use_role_title{.result = 1, .roleId = self, .titleId = 5});
    send(NET_SIS_role_title_change_broad{.roleId = kNeighbour, .titleId = 7});
    EXPECT_EQ(localPlayer()->getCurTitle(), 6);
    EXPECT_EQ(RoleManager::getInstance()->findPlayer(kNeighbour)->getCurTitle(), 7);
    EXPECT_THAT(sounds, Contains("UISound/jihuochenghao"));
}

TEST_F(WorldEventsJourney, OfflineExperienceAndTheDaysCountersAreAnnounced) {
    send(NET_SIS_leave_exp_clueon{.exp = 800, .key = 2});
    waitText("你的离线时间已超过一小时");
    EXPECT_EQ(localPlayer()->leaveExpKey, 2);
    send(NET_SIS_pickup_leave_exp{.exp = 1600});
    waitText("欢迎回来，您获得1600离线经验");
    // Picking up the experience must clear the amount, whatever sum the server announces.
    EXPECT_EQ(localPlayer()->leaveExp, 0);

    // The counter starts out set, until the server has said otherwise.
    auto day = makeMessage<NET_SIS_role_day_claer>();
    // The first message puts counter 13 at rest, so the second, which sets it, is seen as a change
    // and announced.
    send(day);
    day.counters.set(13, 1);
    day.counters.set(19, 4);
    send(day);
    waitText(uiText(2184));
    EXPECT_EQ(localPlayer()->getRoleDayClearInfo(19), 4);
}

TEST_F(WorldEventsJourney, ARenameIsCheckedAndSentOnce) {
    World* client = World::getInstance();
    // Neither an empty name nor one of seven characters may reach the server.
    client->changeRoleName("");
    client->changeRoleName("一二三四五六七");
    waitText(roleErrorText(-352));
    expectNoRequest<NET_SIC_change_role_name>();

    // This name passes the client's own check and is sent, but the server refuses it with error
    // 15.
    client->changeRoleName("云中鹤");
    expectRequest<NET_SIC_change_role_name>();
    waitText(roleErrorText(15));

    client->changeRoleName("风清扬");
    EXPECT_EQ(expectRequest<NET_SIC_change_role_name>().roleId, self);
    waitText("风清扬");
    EXPECT_EQ(localPlayer()->getNameUtf8(), "风清扬");
    // The one request for the last name was taken above, so anything found here would be a second
    // sending.
    expectNoRequest<NET_SIC_change_role_name>();
}
