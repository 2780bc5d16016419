// Which role a touch picks, which can be attacked, and which is selected.
#include "foundation/text/Utf.h"
#include "world/World.h"
#include "world/display/HudHooks.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/RoleRegistry.h"

namespace {

// The starting value of the search in findNearestRole; a role this far away or farther is not
// found.
constexpr float kFarthestTarget = 1'000'000;

/// Two radii of a player.
constexpr float kCollisionDistance = 24;

// The rectangle is relative to the role: for a role at (100, 50), a touch at (110, 80) is tested
// as (10, 30).
bool isUnder(const Role& role, Vec2 point) {
    return !role.isDead() && Role::kPickRect.contains(point - role.getPosition());
}

} // namespace

RoleId RoleManager::pickRole(Vec2 point, ePickRoleType type, bool) {
    const bool anyType = type == kPickAny || type == kPickNone;
    ensure(anyType || (type >= kPickNpc && type <= kPickProxy));

    // The local player is only the fallback. Since pickedType starts at kPickAny, a fitting
    // candidate with a lower value replaces him, and he is returned even when another type was
    // asked for.
    RoleId picked = localPlayer_ && isUnder(*localPlayer_, point) ? localPlayer_->getId() : kNoId;
    ePickRoleType pickedType = kPickAny;
    const auto consider = [&](Role& role) {
        const ePickRoleType candidate = getPickType(&role);
        // The order of the enum is the priority: a lower value wins. The comparison is strict, so
        // among roles of one type the first one met stays.
        if (ensure(candidate != kPickNone) && candidate < pickedType && (anyType || candidate == type)) {
            picked = role.getId();
            pickedType = candidate;
        }
    };
    for (const auto& [id, role] : roles_) {
        if (isUnder(*role, point) && !role->isHide() && role->getCreatureInfo().canSelect)
            consider(*role);
    }
    // Placeholders are tested for position and death alone, not for being hidden or selectable.
    for (const auto& [id, proxy] : proxies_) {
        if (isUnder(*proxy, point))
            consider(*proxy);
    }
    return picked;
}

ePickRoleType RoleManager::getPickType(Role* role) {
    if (!role)
        return kPickNone;
    switch (role->getCreatureType()) {
    case kCreatureNpc:
        return kPickNpc;
    case kCreaturePlayer:
        // A player with a stall counts as a stall only, so a search for kPickPlayer passes over
        // him.
        return role->asPlayer() && role->asPlayer()->isStallState() ? kPickStall : kPickPlayer;
    case kCreatureMonster:
        return kPickMonster;
    case kCreatureProxy:
        return kPickProxy;
    }
    return kPickNone;
}

bool RoleManager::canAttack(RoleId id, bool) {
    const Role* role = findRole(id);
    return role && canAttack(role);
}

bool RoleManager::canAttack(const Role* role, bool) {
    if (!ensure(role) || leaving_.contains(role->getId()))
        return false;
    const eCreatureType kind = role->getCreatureType();
    if (kind == kCreatureNpc || !role->getCreatureInfo().canAttack)
        return false;
    // Decided before the battle mode is looked at, so monsters without an owner can be fought in
    // peace mode too.
    if (kind == kCreatureMonster && role->getOwnerId() == kNoId)
        return true;
    // Placeholders skip this test and are judged by isAlly alone.
    if (kind != kCreatureProxy && (role->isDead() || World::getInstance()->getCurBattleMode() == kBattlePeace))
        return false;
    if (kind != kCreatureMonster)
        return !isAlly(role->getId(), role);
    // A pet is as much of a foe as its owner.
    const RoleId ownerId = role->getOwnerId();
    // The owner may be out of view. findRole then gives null, and isAlly can still recognise a
    // teammate by id but not a guild member.
    return !isLocal(ownerId) && !isAlly(ownerId, findRole(ownerId));
}

/// Whether the role with that id, which need not be in view, is a teammate or, in guild mode, of the same guild.
bool RoleManager::isAlly(RoleId id, const Role* role) const {
    // The test against kNoId keeps two players without a guild from counting as guild mates.
    const bool sameGuild =
        role && localPlayer_ && role->getGuildId() != kNoId && role->getGuildId() == localPlayer_->getGuildId();
    if (sameGuild && World::getInstance()->getCurBattleMode() == kBattleGuild)
        return true;
    return roleHooks().is_teammate(id);
}

Role* RoleManager::findNearestRole() {
    if (!localPlayer_)
        return nullptr;
    Role* nearest = nullptr;
    float shortest = kFarthestTarget;
    for (const auto& [id, role] : roles_) {
        const float distance = glm::distance(role->getPosition(), localPlayer_->getPosition());
        // The distance is compared first, so canAttack runs only for roles nearer than the best so
        // far. Placeholders are kept in proxies_ and are not searched.
        if (distance < shortest && canAttack(role.get())) {
            nearest = role.get();
            shortest = distance;
        }
    }
    return nearest;
}

// A target that can still be attacked is kept, even if another is nearer. If none is found, the
// old selection stays.
void RoleManager::autoSelectCanAttackRole() {
    if (canAttack(selectedId_))
        return;
    if (const Role* nearest = findNearestRole())
        setSelectedRole(nearest->getId());
}

void RoleManager::setSelectedRole(RoleId id, bool force) {
    // The local player can't be selected. kNoId is let past that test so that a selection can be
    // cleared, and force shows the same role again.
    if ((id != kNoId && isLocal(id)) || (id == selectedId_ && !force))
        return;
    selectedId_ = id;
    showSelectedRole();
}

void RoleManager::showSelectedRole() {
    hudHooks().target.showRole(getSelectedRole());
}

bool RoleManager::queryCollision(int x, int y) const {
    // The bound is inclusive: centres exactly 24 apart collide. With collisionTest_ off, the
    // answer is false without a search.
    return collisionTest_ && std::ranges::any_of(getAllRemotePlayer(), [&](const auto& entry) {
               return glm::distance(entry.second->getPosition(), Vec2(x, y)) <= kCollisionDistance;
           });
}
