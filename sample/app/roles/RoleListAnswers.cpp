/*
 * Keeps the account's roles and answers the requests of the role screen. Selecting a role hands it
 * to SampleWorld, which holds the state during play, and the next list request copies that state
 * back. Requests that fail change nothing.
 */
#include "app/roles/RoleListAnswers.h"

#include "foundation/account/RoleErrors.h"
#include "world/SampleWorld.h"

#include <algorithm>

namespace {

constexpr int32_t kNoSuchRole = 1;
constexpr uint32_t kFirstWeapon = 1;

// The short form used both in the list and in the answer to a creation, with the level in a single
// byte.
RoleSummary summaryOf(const PlayerState& role) {
    return {.male = role.sex == kSexMale,
            .name = role.name,
            .id = role.id,
            .level = static_cast<uint8_t>(role.level),
            .roleClass = role.roleClass};
}

/// What the stand-in does not keep simply grows with the level.
NET_SIS_get_role_init_state_att describe(const PlayerState& role) {
    // At level 10 the attack is 20 + 6 * 10 = 80 and the fight power 200 + 120 * 10 = 1400.
    // Health, mana, speed and experience come from the role itself.
    const int level = role.level;
    return {.sex = static_cast<uint8_t>(role.sex),
            .look = role.wireLook(),
            .physique = 10 + 2 * level,
            .strength = 12 + 2 * level,
            .spirit = 8 + level,
            .agility = 9 + level,
            .maxHp = role.maxHp,
            .hp = role.hp,
            .maxMp = role.maxMp,
            .mp = role.mp,
            .attack = 20 + 6 * level,
            .outerDefense = 10 + 4 * level,
            .innerAttack = 15 + 5 * level,
            .innerDefense = 8 + 3 * level,
            .hit = 50 + 3 * level,
            .dodge = 5 + level,
            .critical = 5 + level,
            .toughness = level,
            .criticalDamage = 150,
            .hpRecovery = 5,
            .mpRecovery = 3,
            .speed = role.speed,
            .rideSpeed = role.remoteValues()[kRemoteRideSpeed],
            .minDamage = 5 + level,
            .maxDamage = 10 + 2 * level,
            .scale = kNormalScale,
            .level = level,
            .exp = role.exp,
            .statusBits = role.isDead() ? kStatusBitDead : 0,
            .stateBits = role.stateBits,
            .guildId = role.guildId,
            .title = static_cast<int16_t>(role.title),
            .roleClass = role.roleClass,
            .fightPower = 200 + 120 * level,
            .vipLevel = role.vipLevel,
            .rebirthLevel = role.rebirthLevel};
}

const RegisterAnswers<RoleListAnswers> registration;

} // namespace

RoleListAnswers::RoleListAnswers(StandInServer& server) : Answers(server) {
    answer(&RoleListAnswers::onList, &RoleListAnswers::onCreate, &RoleListAnswers::onDelete, &RoleListAnswers::onRename,
           &RoleListAnswers::onSelect, &RoleListAnswers::onStateRequest);
    // There is a role to play from the start. Unlike one made by onCreate(), it is not marked as a
    // newcomer.
    addRole(kFirstRoleName, kClassWarrior, kSexMale).level = kFirstRoleLevel;
}

// The reference points into roles, so finish with it before roles are added or removed. Names are
// not checked here; that is up to the caller.
PlayerState& RoleListAnswers::addRole(const std::string& name, int roleClass, int sex) {
    PlayerState& role = roles.emplace_back();
    // Ids only count up, so a deleted role's id is not given to a later one.
    role.id = nextId_++;
    role.name = name;
    role.roleClass = roleClass;
    role.sex = sex;
    role.look[kDisplayWeapon] = kFirstWeapon;
    return role;
}

// The pointer leads into roles and is meant for immediate use. It is null for an unknown id.
PlayerState* RoleListAnswers::find(RoleId id) {
    const auto found = std::ranges::find(roles, id, &PlayerState::id);
    return found == roles.end() ? nullptr : &*found;
}

bool RoleListAnswers::isNameTaken(const std::string& name) const {
    return std::ranges::find(roles, name, &PlayerState::name) != roles.end();
}

void RoleListAnswers::onList(const NET_SIC_enum_role&) {
    const PlayerState& lastPlayed = feature<SampleWorld>().player();
    // played_ is cleared even when the role was deleted in the meantime, because the exchange
    // stands before the test of the pointer. The flag keeps the world's player from overwriting a
    // role that has not been played since the last list.
    if (PlayerState* role = find(lastPlayed.id); std::exchange(played_, false) && role)
        *role = lastPlayed;

    // The count is taken from the same roles that are appended below, and the two must agree.
    MessageWriter list(NET_SIS_enum_role{.roleCount = static_cast<int32_t>(roles.size())});
    // Brings the message to the fixed offset where the entries begin. Appending without it could
    // put the first role in the wrong place.
    list.resize(NET_SIS_enum_role::kListOffset);
    for (const PlayerState& role : roles)
        list.append(ListedRole{.summary = summaryOf(role), .extendedLevel = static_cast<uint8_t>(role.rebirthLevel)});
    send(list);
}

void RoleListAnswers::onCreate(const NET_SIC_create_role& request) {
    const std::string name = request.name.str();
    // Checked before addRole(), so a refused request uses up no id.
    if (isNameTaken(name))
        return send(NET_SIS_create_role{.result = kRoleErrorNameTaken});
    PlayerState& role = addRole(name, request.roleClass, request.sex);
    role.newcomer = true;
    send(MessageWriter(NET_SIS_create_role{}).append(summaryOf(role)));
}

void RoleListAnswers::onDelete(const NET_SIC_delete_role& request) {
    const RoleId id = request.roleId;
    // An unknown id erases nothing, and that count of zero becomes kNoSuchRole. The id is sent
    // back in both cases.
    const bool deleted = std::erase_if(roles, [id](const PlayerState& role) { return role.id == id; }) > 0;
    send(MessageWriter(NET_SIS_delete_role{.result = deleted ? kRoleRequestDone : kNoSuchRole}).append(id));
}

/// In the world it is SampleWorld that answers.
void RoleListAnswers::onRename(const NET_SIC_change_role_name& request) {
    PlayerState* role = find(request.roleId);
    // Stays silent once the world is entered, or the client would get two answers to one request.
    // An unknown role gets none either.
    if (!role || feature<SampleWorld>().isEntered())
        return;
    // The role itself is among those searched, so renaming it to its present name also counts as
    // taken.
    if (isNameTaken(request.name.str()))
        return send(NET_SIS_change_role_name{.result = NET_SIS_change_role_name::kNameTaken, .roleId = role->id});
    role->name = request.name.str();
    send(MessageWriter(NET_SIS_change_role_name{.roleId = role->id}).append(request.name));
}

void RoleListAnswers::onSelect(const NET_SIC_select_role& request) {
    const PlayerState* role = find(request.roleId);
    if (!role)
        return send(NET_SIS_select_role{.result = kNoSuchRole});
    // Sent before enter(), so the client learns that its choice was accepted before it gets
    // anything from the world.
    send(MessageWriter(NET_SIS_select_role{}).append(role->id));
    // Tells the next onList() to copy the world's state back, so that a level gained in play shows
    // in the list.
    played_ = true;
    feature<SampleWorld>().enter(*role);
}

void RoleListAnswers::onStateRequest(const NET_SIC_get_role_init_state& request) {
    // Requests for other kinds of initial state get no answer from this class.
    if (request.kind != InitialState::Attributes)
        return;
    // Describes the world's player and not the entry in roles, which stays as it was at selection
    // until the next list.
    auto record = describe(feature<SampleWorld>().player());
    // Emitted before sending, so a listener that takes the record by reference can still change
    // what the client receives.
    describingRole.emit(record);
    send(record);
}
