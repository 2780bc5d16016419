/*
 * Asks the server for another role's position and lets the client act on the answer: a usable one
 * walks the player there, while an unusable one, or a player who is practising, moves nobody.
 */
#include "journeys/SocialJourney.h"

#include "social/friends/RemoteRolePosMessages.h"
#include "social/friends/RemoteRolePosMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using ContactJourney = SocialJourney;

TEST_F(ContactJourney, AContactIsLocatedAndWalkedToUnlessTheMapIsUnknown) {
    enterTown();
    const Vec2 start = localPlayer()->getPosition();
    RemoteRolePosMgr::getInstance()->onSendCmdRRoleIDfoPos(kMoon);
    expectWords("NET_SIC_get_enemy_position", {kMoon});
    const Vec2 moon = world().find(kMoon)->position;
    waitUntil([&] { return glm::distance(localPlayer()->getPosition(), moon) < 40; }, "the walk to 月如霜");

    // The wait above ends within 40 points of the goal, so the walk must finish before the resting
    // place is noted.
    wait(2);
    // The answer's map is unknown, or the server found nobody: the player stays.
    const Vec2 here = localPlayer()->getPosition();
    send(LiteralBytes("NET_SIS_get_enemy_position", 28).at(8, start.x).at(12, start.y).at(20, 12345U));
    send(LiteralBytes("NET_SIS_get_enemy_position", 28).at(8, start.x).at(12, start.y).at(24, 1));
    wait(1);
    EXPECT_EQ(localPlayer()->getPosition(), here);

    // While this attribute is set, the request is refused with a tip before anything is sent.
    localPlayer()->setAttribute(kAttrPractice, 1);
    RemoteRolePosMgr::getInstance()->onSendCmdRRoleIDfoPos(kMoon);
    expectTip("当前状态下无法进行此操作");
    expectNoRequest<NET_SIC_get_enemy_position>();
}
