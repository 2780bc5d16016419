// The roles around the player: how they come, move and go.
#include "world/RoleBuilder.h"
#include "world/World.h"
#include "world/WorldEventMessages.h"
#include "world/WorldMessages.h"
#include "world/WorldQueues.h"
#include "world/animation/Direction.h"
#include "world/map/MapManager.h"
#include "world/roles/Role.h"
#include "world/roles/RoleRegistry.h"

#include <algorithm>

namespace {

// Building a role is slow enough that a crowd must be spread over frames.
constexpr int kPlayersPerFrame = 1;
// With ten players and ten creatures waiting, the creatures are done after five calls of
// buildQueuedRoles and the players after ten.
constexpr int kCreaturesPerFrame = 2;

// A map that forces others to be shown overrides the wish to hide them.
bool arePlayersHidden() {
    return RoleManager::getInstance()->isOtherRoleHidden() && !MapManager::getInstance()->forceShowOther();
}

// Reports are dropped while there is no local player, when they are about that player, and when
// they are about players who are hidden. Creatures still get through while players are hidden.
bool isReportIgnored(RoleId id) {
    const RoleManager* roles = RoleManager::getInstance();
    return !roles->getLocalPlayer() || roles->isLocal(id) || (arePlayersHidden() && isPlayerId(id));
}

/// A speed or a time that can be reckoned with, whatever was sent.
float usable(float amount) {
    constexpr float kMost = 1e6F;
    // Finiteness is tested first because clamp would let a NaN through. So NaN and infinity give
    // 0, -3 gives 0 and 2e9 gives 1e6, which keeps the later cast of a speed to int in range.
    return std::isfinite(amount) ? std::clamp(amount, 0.0F, kMost) : 0;
}

template <class Queue, class Build>
void buildFrom(Queue& queue, int most, Build build) {
    for (int built = 0; built < most && !queue.empty(); ++built) {
        // The state is moved out and its entry removed before the build, so it stays valid even if
        // building changes the queue.
        const auto state = std::move(queue.front());
        queue.pop_front();
        build(state.record, state.buffIds);
    }
}

} // namespace

// The queues are made on first use, so callers need not check for them.
World::QueuedStates& World::queuedStates() {
    if (!queuedStates_)
        queuedStates_ = std::make_unique<QueuedStates>();
    return *queuedStates_;
}

void World::addRemoteRoleState(const NET_SIS_get_remote_role_state& state, std::vector<uint32_t> buffIds) {
    queuedStates().roles.push_back({state, std::move(buffIds)});
}

void World::addRemoteCreatureState(const NET_SIS_get_remote_creature_state& state, std::vector<uint32_t> buffIds) {
    queuedStates().creatures.push_back({state, std::move(buffIds)});
}

// beginMapChange calls this so that roles still waiting from the old map are not built on the new
// one.
void World::clearRemoteList() {
    queuedStates().roles.clear();
    queuedStates().creatures.clear();
}

void World::buildQueuedRoles() {
    buildFrom(queuedStates().roles, kPlayersPerFrame, buildPlayer);
    buildFrom(queuedStates().creatures, kCreaturesPerFrame, buildCreature);
}

unsigned World::onSynchronizeWalk(const NET_SIS_synchronize_walk& msg) {
    if (isReportIgnored(msg.roleId) || !isFinite(msg.start) || !isFinite(msg.destination))
        return 0;
    const Vec2 start = msg.start;
    const Vec2 destination = msg.destination;
    const float speed = usable(msg.speed);
    Role* role = RoleManager::getInstance()->findRole(msg.roleId, true);
    // A role not seen before appears where its walk should have brought it by now, reckoned from
    // the start, the heading, the speed and the seconds walked. A known role is not put back at
    // the start but runs on from where it is.
    if (!role)
        role =
            &addPlaceholder(msg.roleId, getNewPosition(start, destination - start, speed, usable(msg.secondsWalked)));
    // Set before the order to run, so that the run finds the new speed. The cast drops the
    // fraction: 3.7 becomes 3.
    role->setAttribute(kAttrSpeed, static_cast<int>(speed));
    role->tell(kMsgRunTo, destination);
    return 0;
}

unsigned World::onSynchronizeStand(const NET_SIS_synchronize_stand& msg) {
    if (isReportIgnored(msg.roleId) || !isFinite(msg.position) || !isFinite(msg.facing))
        return 0;
    Role* role = RoleManager::getInstance()->findRole(msg.roleId, true);
    // The facing is used only for a new placeholder; a role already known is told just the place.
    if (!role) {
        role = &addPlaceholder(msg.roleId, msg.position);
        role->setDirection(msg.facing);
    }
    role->tell(kMsgStandAt, msg.position.toVec2());
    return 0;
}

unsigned World::onGetRemoteRoleState(const NET_SIS_get_remote_role_state& msg, MessageReader& tail) {
    std::vector<uint32_t> buffIds = readBuffIds(tail, msg.buffCount);
    // A list of buffs that ends too early drops the whole state, as do hidden players. Otherwise
    // the state waits for buildQueuedRoles.
    if (tail.ok() && !arePlayersHidden())
        addRemoteRoleState(msg, std::move(buffIds));
    return 0;
}

unsigned World::onGetRemoteCreatureState(const NET_SIS_get_remote_creature_state& msg, MessageReader& tail) {
    std::vector<uint32_t> buffIds = readBuffIds(tail, msg.buffCount);
    // Hiding other players does not affect creatures, so there is no such test here.
    if (tail.ok())
        addRemoteCreatureState(msg, std::move(buffIds));
    return 0;
}

unsigned World::onRemoveRemote(const NET_SIS_remove_remote&, MessageReader& tail) {
    // Fewer bytes than one id end the loop. An id takes 4 bytes, so a tail of 10 frees two roles
    // and leaves 2 bytes unread.
    while (tail.remaining() >= sizeof(RoleId))
        RoleManager::getInstance()->freeRole(tail.read<RoleId>());
    return 0;
}

// Unlike a walk or a stand, this makes no placeholder for an unknown role. A knock-back and a
// charge are told to the role, while Placed puts it there directly; other kinds do nothing.
unsigned World::onSpecialMove(const NET_SIS_special_move& msg) {
    Role* role = RoleManager::getInstance()->findRole(msg.roleId);
    if (!role || !isFinite(msg.point))
        return 0;
    const Vec2 point = msg.point;
    if (msg.kind == SpecialMove::KnockedBack)
        role->tell(kMsgRepel, point);
    else if (msg.kind == SpecialMove::Charge)
        role->tell(kMsgAssault, point);
    else if (msg.kind == SpecialMove::Placed)
        role->placeAt(point);
    return 0;
}

unsigned World::onHitTarget(const NET_SIS_hit_target& msg) {
    Role* attacker = RoleManager::getInstance()->findRole(msg.attackerId);
    // Hits by players and hits on oneself are passed over, so the order reaches only other kinds
    // of attackers.
    if (attacker && attacker->getCreatureType() != kCreaturePlayer && msg.attackerId != msg.targetId)
        attacker->tell(kMsgHit, AttackOrder{.targetId = msg.targetId});
    return 0;
}
