/*
 * Plays through automatic fighting: which monsters it attacks, which items it fetches, when it
 * drinks potions, and the window that holds its settings. Tests that need particular settings
 * write them to the role's section of playerClient.cfg before entering the world. Play is then
 * started with the hook button, and the tests watch the requests that reach the sample server, the
 * inventory and the roles. FieldJourney repeats one longer fight for three classes.
 */
#include "combat/CombatJourney.h"

#include "audio/AudioEngine.h"
#include "combat/autoplay/AutoActionMgr.h"
#include "combat/autoplay/HookSetUi.h"
#include "foundation/time/Clock.h"
#include "items/inventory/ItemMessages.h"
#include "ui/layout/ChildLookup.h"
#include "world/ground/GroundItemManager.h"
#include "world/ground/GroundMessages.h"
#include "world/ground/SampleGround.h"

#include <fmt/format.h>

namespace {

constexpr ItemTypeId kPill = 1100001;
constexpr ItemTypeId kLifePotion = 1100013;
constexpr ItemTypeId kManaPotion = 1100007;
constexpr ItemTypeId kSkillPage = 1300037;

class AutoPlayJourney : public CombatJourney {
protected:
    static bool isOn() { return AutoActionMgr::getInstance()->isAutoAction(); }
    static HookSetUi& settings() { return *findUi<HookSetUi>(); }

    // The section is named after the role's id, so the settings hold for that role alone. The
    // unary plus hands fmt a plain number instead of a reference to the field.
    void saveSettings(std::string_view lines) {
        writeHomeFile("playerClient.cfg", fmt::format("[set_{}]\n{}", +role().id, lines));
    }

    void dropNearby(ItemTypeId typeId, Vec2 offset) {
        server().feature<SampleGround>().drop({.typeId = typeId, .position = world().player().position + offset});
        // One frame brings the drop to the client before the test goes on.
        step();
    }

    // Follows child tags down from child 0 of the settings window: control(21, 1) is child 1 of
    // child 21 of that node.
    template <class... Tags>
    static Node* control(Tags... tags) {
        return childOf(getUiNode(kUiHookSet), 0, tags...);
    }
};

} // namespace

TEST_F(AutoPlayJourney, ItKillsWhatIsInRangeAndFetchesWhatIsWantedAndOurs) {
    saveSettings("attackRange=50\nautoPickNormalEquip=0\n");
    enterAs(kClassWarrior);
    inventory().takeAll();
    // The window shows a stored attackRange of 117 as 317, so the 50 saved here stands for 250.
    // The boar at 250 is just within range and the dummy at 251 just outside it.
    const RoleId far = spawnDummy({-251, 0});
    const RoleId near = spawnNearby(kBoar, {250, 0});
    press("onHookPressed");
    EXPECT_EQ(expectRequest<NET_SIC_skill>().targetId, near);
    waitUntil([&] { return !roles().findRole(near); }, "the kill");

    // The unwanted page lies nearest, at 90 against 120 for the potion, so it would be fetched
    // first if it were wanted at all. The pill sent below belongs to owner 101 and not to the
    // player.
    dropNearby(kSkillPage, {0, 90});
    dropNearby(kManaPotion, {0, -120});
    send(NET_SIS_synchronize_item{.serial = 900,
                                  .ownerId = 101,
                                  .ownerTeamId = kNoId,
                                  .typeId = kPill,
                                  .position = world().player().position + Vec2(-70, -130)});
    waitUntil([&] { return inventory().count(kManaPotion) == 1; }, "the potion");
    // Leaves time for a wrong pick to happen before its absence is checked.
    wait(4);
    EXPECT_EQ(inventory().count(kSkillPage), 0);
    EXPECT_THAT(server().requests<NET_SIC_role_pickup_item>(),
                testing::Each(testing::Truly([](const auto& request) { return request.serial != 900; })));
    EXPECT_EQ(world().find(far)->hp, world().find(far)->maxHp);

    EXPECT_TRUE(isOn());
    // A tap on the map gives control back to the player, which ends automatic play.
    tap({300, 300});
    EXPECT_FALSE(isOn());
}

TEST_F(AutoPlayJourney, OfTwoMonstersAsNearTheOneWithTheLowerIdIsFought) {
    enterAs(kClassWarrior);
    const RoleId first = spawnDummy({0, 150});
    const RoleId second = spawnDummy({0, -150});
    // Both dummies stand 150 away, so distance cannot decide. The test means something only if ids
    // rise in the order of spawning, hence the assertion.
    ASSERT_LT(first, second);
    press("onHookPressed");
    EXPECT_EQ(expectRequest<NET_SIC_skill>().targetId, first);
}

TEST_F(AutoPlayJourney, ABagThatFillsOnTheWayEndsThePickAndDeathEndsThePlay) {
    enterAs(kClassWarrior);
    const RoleId dummy = spawnDummy({-100, 0});
    // The potion lies further off than the dummy, 190 against 100, yet play sets out for it first.
    // The short wait below lets that walk begin before the bag is filled.
    dropNearby(kLifePotion, {190, 0});
    press("onHookPressed");
    wait(0.2F);
    // Runs until give reports that nothing more fits.
    while (inventory().give(9101001)) {
    }
    // Any skill of the warrior will do: 1010101 / 10000 is 101.
    EXPECT_EQ(expectRequest<NET_SIC_skill>().skillId / 10000, 101U);
    EXPECT_EQ(roles().getSelectedRoleId(), dummy);

    world().kill(world().player().id);
    wait(0.1F);
    EXPECT_FALSE(isOn());
    // Trying to start again while dead must be refused with a message.
    AutoActionMgr::getInstance()->BeginOrEnd();
    waitText("当前状态下不能挂机");
}

TEST_F(AutoPlayJourney, AnItemThatIsNotOursIsLetGo) {
    enterAs(kClassWarrior);
    // Keeps the sample server from confirming the pick, so that the refusal sent below, result 3,
    // is the answer that the client gets.
    server().holdAnswer<NET_SIC_role_pickup_item>();
    dropNearby(kManaPotion, {60, 0});
    press("onHookPressed");
    const ItemSerial serial = expectRequest<NET_SIC_role_pickup_item>().serial;
    send(NET_SIS_role_pickup_item{.serial = serial, .result = 3});
    step();
    // The refused item is forgotten, so play does not try it again, and the refusal does not end
    // play.
    EXPECT_FALSE(GroundItemManager::getInstance()->getItems().contains(serial));
    EXPECT_TRUE(isOn());
}

TEST_F(AutoPlayJourney, PotionsAreDrunkByTheRolesOwnSettings) {
    saveSettings("dangerID=1100001\nhpID=1100013\nmpID=1100007\nmpValue=20\n");
    enterAs(kClassWarrior);
    const PlayerState& player = world().player();
    const auto stock = [&] {
        return std::array{inventory().count(kPill), inventory().count(kLifePotion), inventory().count(kManaPotion)};
    };
    // Counted before the long wait, so the first comparison also shows that nothing was drunk at
    // full health.
    const auto [pills, life, mana] = stock();
    wait(11);
    // A quarter of the health calls for both the pill and the life potion. A quarter of the mana
    // is still above the configured mpValue of 20, so the mana potion stays.
    world().setHp(player.id, player.maxHp / 4);
    world().setMp(player.id, player.maxMp / 4);
    wait(2);
    EXPECT_EQ(stock(), (std::array{pills - 1, life - 1, mana}));

    // At two fifths the life potion is still wanted but the pill no longer is. The mana potion
    // goes within 6 seconds, while the second life potion is only gone after 4 more.
    world().setHp(player.id, player.maxHp * 2 / 5);
    world().setMp(player.id, 0);
    wait(6);
    EXPECT_EQ(stock(), (std::array{pills - 1, life - 1, mana - 1}));
    wait(4);
    EXPECT_EQ(stock(), (std::array{pills - 1, life - 2, mana - 1}));

    // Another role of the account starts from the defaults.
    role().id += 1;
    openWindow(kUiHookSet);
    press("onBackSelectBtn");
    waitText("选择角色");
    playSelectedRole();
    // The section written above belongs to the previous id, so neither its hpID nor its mpValue of
    // 20 may show up here.
    EXPECT_EQ(settings().hpID, kNoId);
    EXPECT_EQ(settings().mpValue, 50);
}

TEST_F(AutoPlayJourney, WhatHasNoCoolDownIsNeverDrunk) {
    saveSettings(fmt::format("hpID={}\n", kSkillPage));
    enterAs(kClassWarrior);
    inventory().takeAll();
    // The page is both configured as the life item and present in the bag, so a missing item
    // cannot be the reason that nothing is used.
    inventory().give(kSkillPage);
    wait(11);
    world().setHp(world().player().id, world().player().maxHp / 4);
    wait(2);
    expectNoRequest<NET_SIC_use_item>();
    EXPECT_EQ(inventory().count(kSkillPage), 1);
}

TEST_F(AutoPlayJourney, TheWindowChangesOnlyWhatIsTouchedAndSavesOnClosing) {
    saveSettings("hpValue=53\nmpValue=59\nattackRange=117\n");
    enterAs(kClassWarrior);
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    // Differs from the volumes expected below, so that those can only have been set by the client
    // when the window opened.
    audio.setMusicVolume(0.2F);
    audio.setEffectVolume(0.2F);
    openWindow(kUiHookSet);
    waitText("317码");
    EXPECT_EQ(audio.musicVolume(), 1);
    EXPECT_EQ(audio.effectVolume(), 0.7F);
    tap(control(2));
    EXPECT_EQ(audio.effectVolume(), 0);
    tap(control(2));
    EXPECT_EQ(audio.effectVolume(), 0.7F);

    const Rect danger = control(6)->worldBounds();
    // Dragging left by the control's whole width brings the slider to its lower end, which reads
    // 5% and is saved as dangerValue=5.
    drag(danger.center(), danger.center() - Vec2(danger.width, 0));
    waitText("5%");
    tap(control(1));
    EXPECT_EQ(audio.musicVolume(), 0);
    tap(control(4));
    EXPECT_TRUE(roles().isOtherEffectHidden());

    press("onHookSetBtn2Pressed");
    const Rect row = settings().getItemPos();
    tap({row.maxX() - 10, row.center().y});
    waitText("小金创药");
    press("onAotoSetDataBtn");
    tap(control(21, 1));

    // The settings reach the file on closing, so it must be read after this.
    HookSetUi::close();
    const std::string file = homeFile("playerClient.cfg");
    // The white space demanded after each entry keeps dangerValue=5 from also matching a value
    // such as 50.
    for (const char* line : {"hpValue=53", "mpValue=59", "attackRange=117", "dangerValue=5", "hpID=1100013", "mpID=-1",
                             "isMusicSelence=1", "autoPickMedical=0", "autoPickGold=1", "isAuraShow=1"})
        EXPECT_THAT(file, testing::ContainsRegex(fmt::format("{}\\s", line)));
}

TEST_F(AutoPlayJourney, UnstickingWaitsHalfAnHour) {
    enterAs(kClassWarrior);
    openWindow(kUiHookSet);
    press("onStuckBtn");
    // Half an hour is 1800 seconds: 10 later 1790 are left, which is 29:50, and 29 minutes after
    // that 50 seconds. The refused press in between does not start the wait anew.
    Clock::advanceSeconds(10);
    press("onStuckBtn");
    waitText("距离下次使用还有29分50秒");
    Clock::advanceSeconds(29 * 60);
    press("onStuckBtn");
    waitText("距离下次使用还有50秒");
}

class FieldJourney : public CombatJourney, public testing::WithParamInterface<int> {};

/// Also shows every effect, icon and sound of the class, any of which would write an error line if it were missing.
TEST_P(FieldJourney, AutomaticPlayClearsAPackWithEverySkill) {
    enterAs(GetParam(), 8);
    travelTo(kSampleField, {1400, 760});
    // Has to follow enterAs, which switches wandering off.
    world().wandering = true;
    int kills = 0;
    const ScopedConnection counting = world().killed.connect([&](const SampleRole&, RoleId) { ++kills; });
    press("onHookPressed");
    waitUntil([&] { return kills >= 2; }, "two wolves");
    EXPECT_FALSE(localPlayer()->isDead());

    // With a million health it stays a target until every skill has had its turn.
    spawnDummy({50, 0});
    const auto isCast = [&](const SkillDataEx& skill) {
        const auto requests = server().requests<NET_SIC_skill>();
        // Passive skills are not cast and count as done. The others must appear among the requests
        // under their full id.
        return skill.data.Passive || std::ranges::any_of(requests, [&](const auto& request) {
                   return static_cast<int>(request.skillId) == skill.data.ID;
               });
    };
    waitUntil([&] { return std::ranges::all_of(skills().getSkills(), isCast); }, "every skill");
    wait(1);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, FieldJourney, testing::Values(kClassWarrior, kClassMage, kClassAssassin));
