/*
 * Plays the local player against a test server: orders go in as calls or messages, time is
 * advanced by waiting, and the outcome is read from the state, the position and the requests sent.
 * Many tests hold back a server answer so that they can choose when, or whether, it comes. The
 * count of finished paths is shared by the walking tests. It shows that an arrival is announced
 * once, also when an order is given during the announcement.
 */
#include "world/roles/RolesFixture.h"

#include "combat/skills/SkillManager.h"
#include "items/inventory/MoneyMessages.h"
#include "world/roles/states/LocalPlayerStates.h"

namespace {

class LocalPlayerTest : public RolesFixture {
protected:
    void SetUp() override {
        RolesFixture::SetUp();
        // A fatal failure in the base SetUp() returns from that function alone, so this one still
        // runs and must not count on a player being there.
        if (localPlayer())
            me().pathFinished.connect([this] { ++pathsFinished; });
    }

    static bool isStanding() { return me().isInState(LocalPlayerStateStand::getInstance()); }

    int pathsFinished = 0;
};

TEST_F(LocalPlayerTest, AWalkIsReportedEveryHalfSecondAndItsEndOnce) {
    me().runPathTo(at(-150, 0));
    const auto report = expectRequest<NET_SIC_mouse_walk>();
    // The two ends of a report lie half a second of walking apart.
    EXPECT_NEAR(glm::distance(report.from.toVec2(), report.to.toVec2()), kSpeed / 2, 2);
    EXPECT_GT(report.from.x, report.to.x);
    const Vec2 stop = expectRequest<NET_SIC_stop_walk>().position;
    EXPECT_EQ(stop, me().getPosition());
    // A walk ends on the centre of a cell and not on the point asked for, hence the tolerance.
    EXPECT_THAT(me().getPosition(), IsNear(at(-150, 0), 23));
    EXPECT_EQ(pathsFinished, 1);

    // Entering the standing state again must not report the same stop a second time.
    me().changeState(LocalPlayerStateStand::getInstance());
    expectNoRequest<NET_SIC_stop_walk>();
}

TEST_F(LocalPlayerTest, AStoppedWalkGoesNoFurther) {
    me().runPathTo(at(-200, 0));
    wait(0.5F);
    me().tell(kMsgStop);
    const Vec2 stoppedAt = me().getPosition();
    wait(1);
    EXPECT_EQ(me().getPosition(), stoppedAt);
    // A walk that is broken off counts as finished too, so whoever waits for the signal is not
    // left waiting.
    EXPECT_EQ(pathsFinished, 1);
}

TEST_F(LocalPlayerTest, AWalkThatCannotBeginLeavesThePlayerStanding) {
    // A goal outside the map ends the path at once, and that end is announced. The two refusals
    // below, for being tied and for keeping a stall, announce nothing, which is why the count is
    // still 1 at the end.
    me().runPathTo({-50, -50});
    EXPECT_EQ(pathsFinished, 1);

    me().setRoleState(kStateTied, true);
    me().runPathTo(at(-100, 0));
    EXPECT_TRUE(isStanding());

    me().setAttribute(kAttrWalkSpeed, kSpeed);
    me().setAttribute(kAttrStall, 1);
    me().runPathTo(at(-100, 0));
    waitText("当前状态下无法");
    EXPECT_EQ(me().getPosition(), at(0, 0));
    EXPECT_EQ(pathsFinished, 1);
}

TEST_F(LocalPlayerTest, AnOrderGivenOnArrivalDoesNotAnnounceTheArrivalAgain) {
    // The handler gives its order while the arrival is still being announced. If the finished path
    // were still in place at that moment, the new order would end it again and the signal would
    // fire twice.
    me().pathFinished.connect([] { me().attackTo(kNoId, false); });
    me().runPathTo(at(-60, 0));
    waitUntil([&] { return pathsFinished > 0; }, "the arrival");
    wait(2);
    EXPECT_EQ(pathsFinished, 1);
    EXPECT_TRUE(isStanding());
}

TEST_F(LocalPlayerTest, SteeringRestartsTheRunOnlyOnATurnAndNotDuringPractice) {
    me().setAttribute(kAttrPractice, 1);
    me().tell(kMsgSteer, Vec2(-1, 0));
    EXPECT_TRUE(isStanding());
    me().setAttribute(kAttrPractice, 0);

    me().tell(kMsgSteer, Vec2(-1, 0));
    wait(0.5F);
    EXPECT_THAT(me().getPosition(), IsNear(at(-50, 0), 2));
    // This direction is less than 6 degrees off the last one, which is no turn. The run goes on
    // without being entered anew, so the state before it is still standing.
    me().tell(kMsgSteer, Vec2(-1, 0.1F));
    EXPECT_EQ(me().getFsm()->previousState(), LocalPlayerStateStand::getInstance());
    // With the stick centred the direction has no length. The run becomes the previous state, and
    // the player must stay where it is during the next half second.
    me().tell(kMsgSteer, Vec2(0, 0));
    EXPECT_EQ(me().getFsm()->previousState(), LocalPlayerStateRun::getInstance());
    wait(0.5F);
    EXPECT_THAT(me().getPosition(), IsNear(at(-50, 0), 2));

    // The joystick is let go in the one frame that a change of look takes.
    me().loadAnimate();
    me().tell(kMsgStop);
    step();
    EXPECT_TRUE(isStanding());
}

TEST_F(LocalPlayerTest, AChargeTakesNoOrdersUntilItArrives) {
    me().tell(kMsgAssault, at(-200, 0));
    // Both orders are given during the charge and are dropped. The stop reported on arrival is
    // therefore exactly the goal of the charge.
    me().tell(kMsgSteer, Vec2(0, 1));
    me().runPathTo(at(100, 0));
    EXPECT_THAT(expectRequest<NET_SIC_stop_walk>().position, IsNear(at(-200, 0), 0));
}

TEST_F(LocalPlayerTest, ARiderDismountsToAttackAndAnAttackWithoutASkillTimesOut) {
    // The player forgets the skills of the sample's class.
    SkillManager::getInstance()->destroy();
    // With the answer held back the test decides when the ride ends, by clearing the attribute and
    // sending the message itself.
    server().holdAnswer<NET_SIC_cancel_ride>();
    me().setAttribute(kAttrRiding, 1);
    me().changeState(LocalPlayerStateAttack::getInstance());
    expectRequest<NET_SIC_cancel_ride>();
    me().setAttribute(kAttrRiding, 0);
    me().tell(kMsgUnRide);
    // The attack gives up between 1.4 and 1.6 seconds after the player has dismounted, since no
    // skill ever ends it.
    wait(1.4F);
    EXPECT_TRUE(me().isInState(LocalPlayerStateAttack::getInstance()));
    wait(0.2F);
    EXPECT_TRUE(isStanding());
}

TEST_F(LocalPlayerTest, AnApproachIsPlannedAgainOnlyForATargetThatMovedOrChanged) {
    Monster& boar = addMonster(kCreature, at(-200, 0));
    addMonster(kCreature + 1, at(200, 0));
    LocalPlayerStatePreAttack* approach = LocalPlayerStatePreAttack::getInstance();
    // Puts the player into the approach with the boar as its target, lets something happen, and
    // tells whether a new attack order is accepted. The boar is not put back between calls, so
    // each case starts from where the one before left it.
    const auto takesAnotherOrder = [&](const std::function<void()>& meanwhile) {
        roles().setSelectedRole(kCreature);
        approach->setAttackRoleId(kCreature);
        me().getFsm()->setCurrentState(approach);
        meanwhile();
        return me().HandleMessage({.msg = kMsgAttack});
    };
    // A move of exactly 100 points does not call for a new plan. The next one, from -100 to -201,
    // is 101 points and does. In the last case the boar stays and the selection changes instead.
    EXPECT_FALSE(takesAnotherOrder([&] { boar.setPosition(at(-100, 0)); }));
    EXPECT_TRUE(takesAnotherOrder([&] { boar.setPosition(at(-201, 0)); }));
    EXPECT_TRUE(takesAnotherOrder([&] { roles().setSelectedRole(kCreature + 1); }));
}

TEST_F(LocalPlayerTest, ItsRecordsKeepWithinTheirBounds) {
    // The records are numbered 0 to 19. Writes to 20 and -1 are dropped, and reading 20 gives 0.
    me().setRoleDayClearInfo(20, 9);
    me().setRoleDayClearInfo(-1, 9);
    me().setRoleDayClearInfo(19, 9);
    EXPECT_EQ(me().getRoleDayClearInfo(19), 9);
    EXPECT_EQ(me().getRoleDayClearInfo(20), 0);

    // Bits 11 and 12 are both set, yet 12 is refused: the index is checked against its bound
    // before the mask is read. A negative index would otherwise become a negative shift.
    me().instancePassMask = 0x1800;
    EXPECT_TRUE(me().isInstancePassByIndex(11));
    EXPECT_FALSE(me().isInstancePassByIndex(12) || me().isInstancePassByIndex(-1));

    // A buff counts as higher if it has the greater number within the same hundred. 1020703 is
    // above 1020702, not above itself, and 1020699 belongs to another hundred.
    me().addBufferId(1020703);
    EXPECT_TRUE(me().hasHighBuff(1020702));
    EXPECT_FALSE(me().hasHighBuff(1020703) || me().hasHighBuff(1020699));

    me().insterTitle({900, 1});
    // A title that is not worn yet is asked for from the server. Once it is worn, asking again
    // sends nothing, and removing it also takes it off.
    me().sendSetTitle(900);
    EXPECT_EQ(expectBody("NET_SIC_use_role_title"), words({me().getId(), 900, 0}));
    me().setCurTille(900);
    me().sendSetTitle(900);
    expectNoRequest<NET_SIC_use_role_title>();
    me().removeTitle(900);
    EXPECT_EQ(me().getCurTitle(), Player::kNoTitle);
}

TEST_F(LocalPlayerTest, ThePortraitAndTheAttackButtonFollowClassSexAndLevel) {
    struct Case {
        int roleClass;
        int sex;
        std::string head;
        std::string button;
    };
    const std::vector<Case> cases{
        {kClassWarrior, kSexMale, "mainui_zhanshiman", "mainui_yeman"},
        {kClassWarrior, kSexFemale, "mainui_zhanshiwoman", "mainui_yeman"},
        {kClassMage, kSexMale, "mainui_fashiman", "mainui_kangjubinghuan"},
        {kClassMage, kSexFemale, "mainui_fashiwoman", "mainui_kangjubinghuan"},
        {kClassAssassin, kSexMale, "mainui_daoshiman", "mainui_qigongbo"},
        {kClassAssassin, kSexFemale, "mainui_daoshiwoman", "mainui_qigongbo"},
    };
    for (const Case& c : cases) {
        me().setAttribute(kAttrClass, c.roleClass);
        me().setAttribute(kAttrSex, c.sex);
        // 39 and 40 are the two sides of the level at which the plain button gives way to that of
        // the class. The portrait depends on class and sex, the button on class alone.
        me().setLevel(39);
        EXPECT_EQ(me().getManualAttackBtnFrame(), "mainui_cdbtncdsprite") << c.head;
        me().setLevel(40);
        EXPECT_EQ(me().getHeadFrameName(), c.head);
        EXPECT_EQ(me().getManualAttackBtnFrame(), c.button) << c.head;
    }

    // Of no known class there is no portrait, and the plain button is the one that stays usable.
    me().setAttribute(kAttrClass, 0);
    EXPECT_EQ(me().getHeadFrameName(), "");
    expectError("getManualAttackBtnFrame");
    EXPECT_EQ(me().getManualAttackBtnFrame(), "mainui_cdbtncdsprite");
}

TEST_F(LocalPlayerTest, MultipliedOfflineExperienceAsksFirstAndMustBeAffordable) {
    // Without this the server would answer the first pickup, and the later ones would no longer
    // start from the same 700 points and key.
    server().holdAnswer<NET_SIC_pickup_leave_exp>();
    me().leaveExp = 700;
    me().leaveExpKey = 5;
    // The single rate is sent without a question. The body is two 16-bit numbers, low byte first:
    // the rate 1 and the key 5.
    me().SendPickupLeaveExp(1);
    EXPECT_EQ(expectBody("NET_SIC_pickup_leave_exp"), (Bytes{1, 0, 5, 0}));

    // Three times 700 is the 2100 of the question, and its price of 50 is one more than the player
    // has. The refusal comes after the confirmation, and nothing is sent.
    send(NET_SIS_baibao_yuanbao{.gold = 49});
    me().SendPickupLeaveExp(3);
    waitText("2100点，需要花费50钻石");
    tapText("确定");
    waitText("钻石不足");
    tapText("取消");
    expectNoRequest<NET_SIC_pickup_leave_exp>();

    // The double rate can be paid from the same 49, so the confirmation sends the request.
    me().SendPickupLeaveExp(2);
    tapText("确定");
    EXPECT_EQ(expectBody("NET_SIC_pickup_leave_exp"), (Bytes{2, 0, 5, 0}));
}

} // namespace
