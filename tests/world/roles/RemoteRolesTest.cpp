/*
 * Plays the roles that the server steers: players, monsters, proxies and NPCs. Messages and raw
 * server packets go in, time is advanced, and the state, position, figure, icons and texts are
 * read back. Use counts in the animation cache show whether a picture set was let go again. The
 * last test writes a whole role record by offset and reads it back through the role's own getters.
 */
#include "world/roles/RolesFixture.h"

#include "journeys/LiteralBytes.h"
#include "quests/log/QuestMgr.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "world/animation/AnimationCache.h"
#include "world/animation/Direction.h"
#include "world/map/MapManager.h"
#include "world/roles/RoleLayers.h"
#include "world/roles/plates/RoleHeadBloodUi.h"
#include "world/roles/states/RoleStates.h"

namespace {

using RemoteRolesTest = RolesFixture;

constexpr uint32_t kPoison = 1030701;
constexpr uint32_t kBleeding = 1030315;

// Reads what the role is drawing at the moment. The frame is null as long as there is no figure,
// which several tests wait for or check.
RoleShadowData figureOf(const Role& role) {
    RoleShadowData data;
    role.getRoleShadowData(data);
    return data;
}

int usesOfBody(const std::string& name) {
    return AnimationCache::getInstance()->useCount(kAnimsPlayer, name);
}

/// The x of each of the role's buff icons, which are the sprites at the height of its plate.
std::vector<float> iconPlaces(const Role& role) {
    std::vector<float> places;
    for (const Ref<Node>& child : role.getNode()->children()) {
        // The height is compared exactly: an icon stands 12 above the plate's own position, which
        // is what sets it apart from the role's other children.
        if (child->position().y == role.getBloodUi()->position().y + 12)
            places.push_back(child->position().x);
    }
    // The children need not be in order from left to right.
    std::ranges::sort(places);
    return places;
}

TEST_F(RemoteRolesTest, EveryKindThatMovesWalksAtItsSpeedAndStandsAtTheEnd) {
    const std::array<Role*, 3> walkers{&addPlayer(kOther, at(0, 0)), &addMonster(kCreature, at(0, 0)),
                                       &addProxy(kCreature + 1, at(0, 0))};
    NPC& npc = addNpc(kCreature + 2, at(0, 0));
    // The NPC gets the same order as the walkers but stays where it is, which makes it the
    // yardstick for the drawing order below.
    npc.tell(kMsgRunTo, at(60, -80));
    for (Role* role : walkers)
        role->tell(kMsgRunTo, at(60, -80));

    // The way to (60, -80) is 100 points long, a second at this speed, so half a second leads to
    // (30, -40).
    wait(0.5F);
    for (const Role* role : walkers) {
        EXPECT_THAT(role->getPosition(), IsNear(at(30, -40), 3));
        EXPECT_TRUE(role->isInState(RoleStateRunTo::getInstance()));
    }
    EXPECT_EQ(walkers[0]->getRoleDir(), kDirDownRight);
    // Figures that face right are mirrored.
    EXPECT_TRUE(figureOf(*walkers[0]).flipX && figureOf(*walkers[1]).flipX);

    wait(0.6F);
    for (const Role* role : walkers) {
        EXPECT_EQ(role->getPosition(), at(60, -80));
        EXPECT_TRUE(role->isInState(RoleStateStand::getInstance()));
        // All began in one place. Whoever stands lower on the map is drawn in front, so the
        // walkers have passed the NPC.
        EXPECT_GT(role->getNode()->zOrder(), npc.getNode()->zOrder());
    }
    EXPECT_EQ(npc.getPosition(), at(0, 0));
}

TEST_F(RemoteRolesTest, AStandReportEndsAWalkThereOrWalksTheRest) {
    Player& player = addPlayer(kOther, at(0, 0));
    // A report one point away is walked to, while one half a point away ends the walk on the spot,
    // as the second half shows.
    player.tell(kMsgStandAt, at(1, 0));
    EXPECT_TRUE(player.isInState(RoleStateStandTo::getInstance()));

    player.tell(kMsgRunTo, at(200, 0));
    wait(0.5F);
    const Vec2 here = player.getPosition();
    player.tell(kMsgStandAt, here + Vec2(0.5F, 0));
    wait(1);
    EXPECT_EQ(player.getPosition(), here);
}

TEST_F(RemoteRolesTest, HostileValuesMoveNothingAndIndexNothing) {
    Player& player = addPlayer(kOther, at(0, 0));
    // Not a number, infinity and a huge finite value fail in different ways: comparisons with NAN
    // are false, and 1e30 passes a test for finite numbers but fits no integer.
    for (const float wild : {NAN, INFINITY, 1e30F}) {
        for (const eMessage message : {kMsgRunTo, kMsgStandAt, kMsgAssault, kMsgRepel})
            player.tell(message, Vec2(wild, 0));
        player.setPosition({0, wild});
        player.setDirection({wild, wild});
    }
    // A charge to where the player already stands has no length, and so no direction that could be
    // worked out by dividing by it.
    player.tell(kMsgAssault, at(0, 0));
    // These numbers lie outside their enums. A write beyond the table must be dropped, and reading
    // the attribute back gives 0.
    player.setAttribute(static_cast<eRoleAttribute>(114), 7);
    player.setRoleState(static_cast<EState>(33), true);
    player.setDisplayAttr(static_cast<ePlayerDisplayAttr>(200), 1);
    wait(0.2F);
    EXPECT_EQ(player.getPosition(), at(0, 0));
    EXPECT_EQ(player.getAttribute(static_cast<eRoleAttribute>(114)), 0);
    // A shift by 33 can wrap round within 32 bits and set the bit of another state, so dizziness
    // is checked along with the state itself.
    EXPECT_FALSE(player.getRoleState(kStateDizzy) || player.getRoleState(static_cast<EState>(33)));

    // Without speed there is no duration to work out: the role is put at its goal at once instead
    // of dividing by zero.
    player.setAttribute(kAttrSpeed, 0);
    player.tell(kMsgRunTo, at(50, 0));
    wait(0.1F);
    EXPECT_EQ(player.getPosition(), at(50, 0));
}

TEST_F(RemoteRolesTest, AKnockBackOverridesAWalkAndEndsInDizzinessWhileThatLasts) {
    Monster& boar = addMonster(kCreature, at(-250, 0));
    boar.tell(kMsgRunTo, at(-250, 300));
    // The knock-back replaces the walk, and the walk is not taken up again afterwards.
    boar.tell(kMsgRepel, at(250, 0));
    // The dizziness arrives in mid-flight. It must not cut the knock-back short, and it takes over
    // when the boar lands.
    sendBody("NET_SIS_set_state", words({kCreature, 1}));
    wait(0.4F);
    EXPECT_TRUE(boar.isInState(RoleStateRepel::getInstance()));
    wait(0.2F);
    EXPECT_EQ(boar.getPosition(), at(250, 0));
    EXPECT_TRUE(boar.isInState(RoleStateDizzy::getInstance()));
    EXPECT_NE(boar.getNode()->childByTag(kTagDizzyEffect), nullptr);

    sendBody("NET_SIS_unset_state", words({kCreature, 1}));
    EXPECT_TRUE(boar.isInState(RoleStateStand::getInstance()));
    // The dizzy effect's pictures are let go together with the state.
    EXPECT_EQ(AnimationCache::getInstance()->useCount(kAnimsSinEffect, "xuanyun"), 0);
}

TEST_F(RemoteRolesTest, AChargeLeavesAfterimagesThatFadeAway) {
    Player& player = addPlayer(kOther, at(-150, 0));
    wait(3);
    // An afterimage is a copy of the body on the map, fading until it removes itself.
    const auto afterimages = [] {
        const auto& onMap = MapManager::getInstance()->getMapNode()->children();
        // The exact type is compared, so sprites, labels and other classes derived from Node do
        // not count, even while an action runs on them.
        return std::ranges::count_if(
            onMap, [](const Node* node) { return typeid(*node) == typeid(Node) && node->runningActionCount() > 0; });
    };
    player.tell(kMsgAssault, at(150, 0));
    // The charge covers its 300 points within this time, far faster than a walk.
    wait(0.35F);
    EXPECT_EQ(player.getPosition(), at(150, 0));
    EXPECT_GE(afterimages(), 8);
    wait(1.1F);
    EXPECT_EQ(afterimages(), 0);
}

TEST_F(RemoteRolesTest, AnAttackFacesItsTargetAndLastsNoLongerThanTheAttackSpeedAllows) {
    Monster& boar = addMonster(kCreature, at(100, 100));
    boar.setAttribute(kAttrAttackSpeed, 590); // 0.147 seconds
    for (int blow = 0; blow < 3; ++blow) {
        boar.tell(kMsgAttack, AttackOrder{kNoId, me().getId()});
        // A blow lasts 0.147 seconds: after 0.1 the boar is still striking and drops the order to
        // walk, after 0.2 it stands. Three rounds show that a later blow is no longer than the
        // first.
        wait(0.1F);
        boar.tell(kMsgRunTo, at(0, 0));
        EXPECT_TRUE(boar.isInState(RoleStateAttack::getInstance()));
        wait(0.1F);
        EXPECT_TRUE(boar.isInState(RoleStateStand::getInstance()));
    }
    // The target stands at the centre, down and to the left of the boar at (100, 100).
    EXPECT_EQ(boar.getRoleDir(), static_cast<int>(eFourDirEx::DownLeft));
    EXPECT_FALSE(boar.isBoss());
    // What makes a boss is the monster's type.
    EXPECT_TRUE(addMonster(kCreature + 1, at(0, 0), kNoId, kBossType).isBoss());
}

TEST_F(RemoteRolesTest, APlayerFirstSeenSittingIsDrawnAndGetsUpWhenItEnds) {
    for (const auto& [attribute, bit] : {std::pair{kAttrPractice, 1U << 24}, {kAttrStall, 1U << 10}}) {
        // The attribute is set while the player is being added, as for one who sat down before
        // coming into view. Each round uses another id, so the players do not meet.
        Player& player =
            addPlayer(kOther + attribute, at(80, 0), [&](Player& seen) { seen.setAttribute(attribute, 1); });
        // An order to stand up does not end the sitting; only the server clearing the state's bit
        // does.
        player.tell(kMsgForceStand);
        // The figure is not there at once, so the picture is waited for.
        waitUntil([&] { return figureOf(player).frame != nullptr; }, "a picture");
        EXPECT_TRUE(player.isInState(RoleStateSit::getInstance()));

        sendBody("NET_SIS_unset_role_state", words({player.getId(), bit}));
        EXPECT_TRUE(player.isInState(RoleStateStand::getInstance()));
    }
}

TEST_F(RemoteRolesTest, TheDeadOnlyRevive) {
    Player& player = addPlayer(kOther, at(80, 0), [](Player& seen) { seen.setAttribute(kAttrDead, 1); });
    player.tell(kMsgRunTo, at(0, 0));
    // Neither an order to walk nor a reload of the figure may bring the dead back to their feet.
    player.requestReload();
    wait(0.2F);
    EXPECT_TRUE(player.isInState(RoleStateDead::getInstance()));
    // Also in the one frame that a change of look takes.
    player.loadAnimate();
    player.tell(kMsgRevive);
    EXPECT_TRUE(player.isInState(RoleStateStand::getInstance()));
}

TEST_F(RemoteRolesTest, BuffIconsAreCountedAndCloseRanks) {
    Player& player = addPlayer(kOther, at(80, 0));
    // Bleeding is given twice and poison once, but there is one icon for each kind. The first
    // removal only lowers the count; the second takes the icon away.
    for (const uint32_t buff : {kPoison, kBleeding, kBleeding})
        sendBody("NET_SIS_add_role_buffer", words({kOther, buff, 0, 0}));
    sendBody("NET_SIS_remove_role_buffer", words({kOther, kBleeding}));
    EXPECT_THAT(iconPlaces(player), testing::ElementsAre(26, 50));
    sendBody("NET_SIS_remove_role_buffer", words({kOther, kBleeding}));
    EXPECT_THAT(iconPlaces(player), testing::ElementsAre(26));

    // Death drops the buffs that are left.
    player.setAttribute(kAttrDead, 1);
    EXPECT_FALSE(player.isBuff(kPoison));
}

TEST_F(RemoteRolesTest, ATransformationSwapsTheBodyAndAWalkGoesOn) {
    Player& player = addPlayer(kOther, at(0, 0));
    // Taken once the player is on the map, so its own use of the plain body is included and the
    // change to the other body lowers the count by one.
    const int plainUses = usesOfBody("fanv1");
    player.tell(kMsgRunTo, at(100, 0));
    sendBody("NET_SIS_add_role_buffer", words({kOther, kBuffDemonForm, 0, 0}));
    // The walk takes one second. It has to end on its goal although the body was swapped on the
    // way.
    wait(1.2F);
    EXPECT_EQ(usesOfBody("emo1"), 1);
    EXPECT_EQ(usesOfBody("fanv1"), plainUses - 1);
    // The plate sits higher over the larger body and returns to 92 with the plain one.
    EXPECT_EQ(player.getBloodUi()->position().y, 115);
    EXPECT_EQ(player.getPosition(), at(100, 0));

    // Each body is used again exactly as often as before, so neither change left a use behind.
    sendBody("NET_SIS_remove_role_buffer", words({kOther, kBuffDemonForm}));
    EXPECT_EQ(usesOfBody("emo1"), 0);
    EXPECT_EQ(usesOfBody("fanv1"), plainUses);
    EXPECT_EQ(player.getBloodUi()->position().y, 92);
}

TEST_F(RemoteRolesTest, OnlyAnOwnedMonsterShowsItsName) {
    const Monster& wild = addMonster(kCreature, at(-80, 0));
    const Monster& pet = addMonster(kCreature + 1, at(80, 0), me().getId());
    waitText(me().getNameUtf8() + "的野猪");
    EXPECT_EQ(pet.getBloodUi()->getNameColor(), (Color{182, 146, 4}));
    // The wild boar has its name, but it is not among the texts on the screen: the count below
    // finds the owned one alone.
    EXPECT_EQ(wild.getName(), u"野猪");
    const auto namesABoar = [](const std::string& text) { return text.find("野猪") != std::string::npos; };
    EXPECT_EQ(std::ranges::count_if(texts(), namesABoar), 1);
}

TEST_F(RemoteRolesTest, AnNpcShowsOneQuestMarkAtATime) {
    NPC& elder = addNpc(kCreature, at(80, 0));
    step();
    // Looks for a sprite with the named frame among the NPC's children, since the mark has no tag
    // to find it by here.
    const auto shows = [&](const std::string& frameName) {
        return std::ranges::any_of(elder.getNode()->children(), [&](Node* child) {
            const auto* sprite = dynamic_cast<Sprite*>(child);
            return sprite && sprite->frame() == engine::SpriteFrameCache::instance().require(frameName);
        });
    };
    elder.setQuestState(QuestState::Acceptable);
    EXPECT_TRUE(shows("mainui_tanhao"));
    elder.setQuestState(QuestState::Completable);
    // The new mark replaces the old one, and a quest that is not listed leaves none.
    EXPECT_TRUE(shows("mainui_wenhao") && !shows("mainui_tanhao"));
    elder.setQuestState(QuestState::NotListed);
    EXPECT_FALSE(shows("mainui_wenhao"));
}

TEST_F(RemoteRolesTest, SpeechAndCombatTextsComeAndGo) {
    Player& player = addPlayer(kOther, at(80, 0));
    player.say("你好");
    addMonster(kCreature, at(-80, 0)).say("站住");
    player.runMissEffect();
    // Entering twice and leaving once gives the 3x in the text: the count is one more than the
    // number of entries.
    player.setEnterComboAttackState();
    player.setEnterComboAttackState();
    player.setExitComboAttackState();
    step();
    const std::array shown{"你好", "站住", "闪躲", "3x  多重施法！！！"};
    for (const char* text : shown)
        EXPECT_TRUE(hasText(text)) << text;
    // Long enough for all four texts to have gone.
    wait(5.1F);
    for (const char* text : shown)
        EXPECT_FALSE(hasText(text)) << text;
}

TEST_F(RemoteRolesTest, AFigureTakesTheScaleThatCameBeforeIt) {
    for (const bool isPlayer : {true, false}) {
        std::unique_ptr<Role> role = isPlayer ? std::unique_ptr<Role>(std::make_unique<Player>())
                                              : std::unique_ptr<Role>(std::make_unique<Monster>());
        // Scale and transparency are set before there is any figure to apply them to, so they must
        // be kept until initFsm() makes one. The scale is in ten-thousandths: 15000 gives 1.5.
        role->setAttribute(kAttrScale, 15000);
        role->setAlpha(true);
        role->addToMap();
        EXPECT_EQ(figureOf(*role).frame, nullptr);
        // A player's figure is scaled as it is made; a creature's scale is set after its figure.
        role->initFsm();
        if (!isPlayer)
            role->setAttribute(kAttrScale, 5000);
        EXPECT_FLOAT_EQ(figureOf(*role).scale, isPlayer ? 1.5F : 0.5F);
    }
}

TEST_F(RemoteRolesTest, OnlyTalkativeMonstersChatterAndTheBlizzardHowlsOnce) {
    constexpr uint32_t kBanditType = 2000004;
    constexpr uint32_t kBlizzardType = 2103015;
    // A reference to the live list of children, so its size below follows what is added later.
    const auto& onBandit = addMonster(kCreature, at(80, 0), kNoId, kBanditType).getNode()->children();
    Monster& blizzard = addMonster(kCreature + 1, at(-80, 0), kNoId, kBlizzardType);
    const size_t silent = onBandit.size();
    for (int round = 0; round < 5; ++round) {
        blizzard.requestReload();
        // The roles' clock is moved on by hand, 40 seconds a round. The rest of the game stands
        // still, so the speeches do not run out and each round leaves one more child.
        roles().update(21);
        roles().update(19);
    }
    EXPECT_EQ(onBandit.size(), silent + 5);
    // The blizzard is reloaded in each round, yet its howl is played once and not once per reload.
    EXPECT_EQ(std::ranges::count(sounds, "SkillSound/baofengxue"), 1);
}

} // namespace

// Spelled out offset by offset, so that a slip in the shared record does not pass unseen.
TEST_F(RemoteRolesTest, APlayersStateFillsTheRoleFromEachOffset) {
    constexpr uint32_t kBuff = kPoison;
    // The player is known as a proxy at first. Its full state turns it into a Player, which
    // findPlayer() then returns.
    addProxy(kOther, at(40, 0));
    // The fixed part is 282 bytes long and is followed by one buff record of 16, whose first field
    // is the buff at offset 282.
    LiteralBytes state("NET_SIS_get_remote_role_state", 282 + 16);
    state.at(8, kOther).at(12, 37).at<float>(16, at(40, 0).x).at<float>(24, at(40, 0).y);
    state.at(44, 1U << 24).at(56, 5).at(60, 77).at(64, 88);
    state.at<uint8_t>(70, 1).at<uint8_t>(81, 1);
    // Neighbouring fields get different values, so that two swapped offsets show up as a wrong
    // number.
    state.at(112, 900).at(116, 800).at(120, 70).at(124, 60).at(148, kNormalScale);
    state.at(152, 15).at(156, 16).at(160, 17).at(164, 19).at(168, 20).at(172, 21).at(176, 24);
    state.at(192, 22).at(196, 41).at(200, 23).at(204, 42).at(208, 25);
    state.at(248, kClassMage).at(266, 1).at(274, 4).at(278, 9).at(282, kBuff);
    send(state);
    waitUntil([] { return roles().findPlayer(kOther) != nullptr; }, "the player");

    const Player& player = *roles().findPlayer(kOther);
    EXPECT_EQ(player.getLevel(), 37);
    EXPECT_EQ(player.getGuildId(), 77U);
    EXPECT_EQ(player.getPlayerTeamID(), 88U);
    EXPECT_EQ(player.getVIPLevel(), 4);
    EXPECT_EQ(player.get_nleveEx(), 9);
    EXPECT_TRUE(player.isFashionShown());
    EXPECT_TRUE(player.isBuff(kBuff));
    // Practice is kept as the bit of the server's mask and not as 1, so it reads as 1 << 24.
    const std::pair<eRoleAttribute, int> expected[] = {
        {kAttrSex, 1},  {kAttrClass, kClassMage}, {kAttrPkValue, 5}, {kAttrPractice, 1 << 24},  {kAttrMaxHp, 900},
        {kAttrHp, 800}, {kAttrMaxMp, 70},         {kAttrMp, 60},     {kAttrScale, kNormalScale}};
    for (const auto& [attribute, value] : expected)
        EXPECT_EQ(player.getAttribute(attribute), value) << "attribute " << attribute;
    // The fighting values carry their own attribute number.
    for (const int attribute : {15, 16, 17, 19, 20, 21, 24, 22, 41, 23, 42, 25})
        EXPECT_EQ(player.getAttribute(static_cast<eRoleAttribute>(attribute)), attribute) << "attribute " << attribute;
}
