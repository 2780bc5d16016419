/*
 * Carries charges and knock-backs in a straight line to the role's move target. The target must be
 * set before a begin function runs, because the facing is taken from it; dashToTarget() is then
 * called each frame until it returns true.
 */
#include "world/roles/states/StateMoves.h"

#include "world/animation/Direction.h"
#include "world/roles/Player.h"
#include "world/roles/RoleHooks.h"

namespace {

constexpr float kDashSpeed = 1000;
constexpr uint32_t kAssaultSkill = 1010401;

} // namespace

bool dashToTarget(Role& role, float seconds) {
    const Vec2 way = role.getMoveTarget() - role.getPosition();
    // A frame of 0.05 s covers 50 units: with 30 left the role is put exactly on the target, with
    // 80 left it moves on.
    const bool arrives = seconds > glm::length(way) / kDashSpeed;
    role.setPosition(arrives ? role.getMoveTarget() : getNewPosition(role.getPosition(), way, kDashSpeed, seconds));
    return arrives;
}

void beginAssault(Role& role) {
    // A walk that went on would add to the charge.
    role.stopMove();
    if (Player* player = role.asPlayer())
        player->setAssaulting(true);
    role.setDirection(role.getMoveTarget() - role.getPosition());
    roleHooks().useAnims(kAssaultSkill, role.getId(), role.getId(), false, Role::kNoAttackVariant);
    role.runRunAni();
}

void endAssault(Role& role) {
    if (Player* player = role.asPlayer())
        player->setAssaulting(false);
    roleHooks().stopAnims(role.getId(), kAssaultSkill);
}

void beginRepel(Role& role) {
    role.stopMove();
    // The reverse of a charge: the role faces away from where it is thrown.
    role.setDirection(role.getPosition() - role.getMoveTarget());
    role.runAttrackedAni();
}

bool mayLeaveSeat(const Role& role) {
    return role.getAttribute(kAttrStall) == 0 && role.getAttribute(kAttrPractice) == 0;
}
