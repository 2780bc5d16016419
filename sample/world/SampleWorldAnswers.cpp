// How the sample world answers the client's requests.
#include "foundation/db/Query.h"
#include "world/SampleWorld.h"

namespace {

// Narrowing changes the default title: -1 goes out as 65535. The look and the values are worked
// out anew for each answer, so they follow the role's present state.
NET_SIS_get_remote_role_state playerStateOf(const SampleRole& role) {
    return {.roleId = role.id,
            .level = role.level,
            .position = role.position,
            .facing = role.facing,
            .statusBits = role.isDead() ? kStatusBitDead : 0,
            .stateBits = role.stateBits,
            .guildId = role.guildId,
            .teamId = role.teamId,
            .title = static_cast<uint16_t>(role.title),
            .sex = static_cast<uint8_t>(role.sex),
            .look = role.wireLook(),
            .values = role.remoteValues(),
            .roleClass = role.roleClass,
            .vipLevel = role.vipLevel,
            .rebirthLevel = role.rebirthLevel};
}

NET_SIS_get_remote_creature_state creatureStateOf(const SampleRole& role) {
    return {.roleId = role.id,
            .typeId = role.typeId,
            .level = role.level,
            .statusBits = role.isDead() ? kStatusBitDead : 0,
            .position = role.position,
            .facing = role.facing,
            .values = role.remoteValues(),
            .kind = role.kind,
            .ownerId = role.ownerId};
}

} // namespace

SampleWorld::SampleWorld(StandInServer& server) : Answers(server) {
    answer(&SampleWorld::onLoadComplete, &SampleWorld::onWalk, &SampleWorld::onStop, &SampleWorld::onTrigger,
           &SampleWorld::onStateRequest, &SampleWorld::onNameRequest, &SampleWorld::onRevive, &SampleWorld::onRename,
           &SampleWorld::onReturnToRoles);
}

// The same message as the answer to a name request, with a list of one. Unlike there, an id
// without a name is still sent, with an empty one.
void SampleWorld::tellName(RoleId id) {
    send(MessageWriter(NET_SIS_role_get_some_name{.count = 1}).append(WireRoleName{id, nameOf(id)}));
}

// From here on the roles on the map are shown, reported and moved by tick(), as showMap() sets the
// flag they all depend on.
void SampleWorld::onLoadComplete(const NET_SIC_load_complete&) {
    tellName(player_.id);
    showMap();
}

void SampleWorld::onWalk(const NET_SIC_mouse_walk& request) {
    // The player is put at the goal at once rather than moved along the way, so until the walk
    // ends this position is ahead of the client's.
    player_.position = request.to;
    // A step of zero has no direction, and normalizing it would divide by zero, so the old facing
    // stays. From (10, 10) to (10, 20) the facing becomes (0, 1).
    if (const Vec2 step = player_.position - request.from.toVec2(); step != Vec2())
        player_.facing = glm::normalize(step);
}

// Replaces the goal that onWalk() stored with the place where the client stopped; the facing
// stays.
void SampleWorld::onStop(const NET_SIC_stop_walk& request) {
    player_.position = request.position;
}

// A gate is found by the player's present map and its number on that map, so the same number can
// lead elsewhere on another map. If the table has no such gate, nothing is sent.
void SampleWorld::onTrigger(const NET_SIC_role_map_trigger& request) {
    Query query("SELECT * FROM SampleGate WHERE map = ?1 AND number = ?2", player_.map, +request.trigger);
    if (const Row* gate = query.next())
        teleport(MapNumber{gate->integer("toMap")}, {gate->real("x"), gate->real("y")});
}

// Sends one message for each role that is found, the player included, and in the form that fits
// its kind. Unknown ids get no answer.
void SampleWorld::onStateRequest(const NET_SIC_get_remote_role_state& request, MessageReader& tail) {
    for (const RoleId id : tail.readList<RoleId>(request.count)) {
        const SampleRole* role = find(id);
        if (role && role->isPlayer())
            send(playerStateOf(*role));
        else if (role)
            send(creatureStateOf(*role));
    }
}

// Ids without a name are left out, so three ids of which one is unknown give a count of 2. The
// answer goes out even when the list is empty.
void SampleWorld::onNameRequest(const NET_SIC_role_set_some_name& request, MessageReader& tail) {
    std::vector<WireRoleName> names;
    for (const RoleId id : tail.readList<RoleId>(request.count)) {
        if (const std::string name = nameOf(id); !name.empty())
            names.push_back({id, name});
    }
    send(MessageWriter(NET_SIS_role_get_some_name{.count = static_cast<uint32_t>(names.size())}).appendList(names));
}

void SampleWorld::onRevive(const NET_SIC_role_revive& request) {
    if (!player_.isDead())
        return;
    // The HP must be filled first: it is what ends the state of being dead, and the client has the
    // new value before it hears of the revival. The MP is left as it was.
    setHp(player_.id, player_.maxHp);
    send(NET_SIS_role_revive{.roleId = player_.id});
    if (request.kind != NET_SIC_role_revive::kOnTheSpot)
        teleport(kSampleTown, kSampleStart);
}

void SampleWorld::onRename(const NET_SIC_change_role_name& request) {
    if (!entered_)
        return;
    const std::string name = request.name.str();
    // The search covers the player too, so asking for the name one already has is answered as
    // taken. Names known only from addName() do not count.
    if (findByName(name)) {
        send(NET_SIS_change_role_name{.result = NET_SIS_change_role_name::kNameTaken, .roleId = player_.id});
        return;
    }
    player_.name = name;
    MessageWriter answer(NET_SIS_change_role_name{.roleId = player_.id});
    // The fixed part is brought to the length at which the name has to begin, and the text follows
    // from there.
    send(answer.resize(NET_SIS_change_role_name::kNameOffsetInWorld).appendTerminatedUtf16(name));
}

void SampleWorld::onReturnToRoles(const NET_SIC_return_role_select&) {
    // The roles stay in the table, but nothing moves or is reported until the next enter() fills
    // the maps afresh.
    entered_ = shown_ = false;
    send(NET_SIS_return_role_select{});
}
