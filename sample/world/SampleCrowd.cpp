// The NPCs, monsters and other players of the sample world: where they come from, and how they stroll.
#include "foundation/db/Query.h"
#include "world/SampleWorld.h"
#include "world/roles/RoleRegistry.h"

namespace {

// add() counts up from here for roles that come without an id, and populate() starts the count
// again.
constexpr RoleId kFirstCreatureId = 2'100'000'001;
// This speed and the next are in the server's units; speedFromServer() converts them before
// advance() moves a role or report() sends its walk.
constexpr int kCreatureSpeed = 400;
constexpr int kStrollingSpeed = 700;
constexpr int kCreatureHpPerLevel = 60;
constexpr int kExpPerLevel = 15;
constexpr float kRespawnSeconds = 10;
constexpr float kShortestRest = 3;
constexpr float kLongestRest = 9;

Vec2 pointOf(const Row& row) {
    return {row.real("x"), row.real("y")};
}

// The body in the look stays 0, for which wireLook() sends the plain body. HP and MP keep the
// defaults of SampleRole, whatever the level.
SampleRole playerOf(const Row& row) {
    SampleRole player{.id = row.unsignedInteger("id"), .map = MapNumber{row.integer("map")}, .position = pointOf(row)};
    player.level = row.integer("level");
    player.speed = kStrollingSpeed;
    player.name = row.text("name");
    player.roleClass = row.integer("class");
    player.sex = row.integer("sex");
    player.look = {0, row.unsignedInteger("wing"), row.unsignedInteger("weapon")};
    player.wanderRadius = row.real("radius");
    return player;
}

} // namespace

// enter() calls this while shown_ is false, so the reports from add() send nothing, and the client
// hears of these roles later from showMap(). Clearing the table ends every pointer into it that
// find() has given out.
void SampleWorld::populate() {
    roles_.clear();
    nextCreatureId_ = kFirstCreatureId;
    for (const Row& row : Query("SELECT * FROM SamplePlayer"))
        add(playerOf(row));
    for (const Row& row : Query("SELECT * FROM SampleSpawn")) {
        // spawn() returns the role inside the table, so the values set below reach the stored
        // creature and not a copy.
        SampleRole& creature = spawn(row.unsignedInteger("typeId"), pointOf(row), MapNumber{row.integer("map")});
        creature.wanderRadius = row.real("radius");
        creature.respawnSeconds = kRespawnSeconds;
    }
}

// The player is kept outside roles_, so it is compared first. Before the first enter() its id is
// kNoId, which must not match a caller that asks for nobody.
SampleRole* SampleWorld::find(RoleId id) {
    if (id != kNoId && id == player_.id)
        return &player_;
    const auto found = roles_.find(id);
    return found == roles_.end() ? nullptr : &found->second;
}

// A living match on the player's map ends the search. Otherwise the one with the lowest id on
// another map is returned, or null if there is none.
SampleRole* SampleWorld::findByType(uint32_t typeId) {
    SampleRole* elsewhere = nullptr;
    for (auto& [id, role] : roles_) {
        if (role.typeId != typeId || role.isDead())
            continue;
        if (role.map == player_.map)
            return &role;
        elsewhere = elsewhere ? elsewhere : &role;
    }
    return elsewhere;
}

SampleRole* SampleWorld::findByName(const std::string& name) {
    if (player_.name == name)
        return &player_;
    const auto found = std::ranges::find_if(roles_, [&](const auto& entry) { return entry.second.name == name; });
    return found == roles_.end() ? nullptr : &found->second;
}

std::vector<SampleRole*> SampleWorld::rolesOnMap() {
    std::vector<SampleRole*> around;
    for (auto& [id, role] : roles_) {
        if (role.map == player_.map && !role.isDead())
            around.push_back(&role);
    }
    return around;
}

// A role whose id is already in the table replaces the one there. The position becomes the home,
// over any home the caller has set, and the random rest keeps creatures made together from setting
// off together.
SampleRole& SampleWorld::add(SampleRole role) {
    if (role.id == kNoId)
        role.id = nextCreatureId_++;
    role.home = role.position;
    role.restSeconds = randomUpTo(kLongestRest);
    // std::move() is only a cast, so role.id is still intact when it is read as the key; the role
    // is moved by the assignment after that.
    SampleRole& added = roles_[role.id] = std::move(role);
    report(added);
    return added;
}

// A fighting creature of level 5 gets 5 * 60 = 300 HP and is worth 5 * 15 = 75 experience. A row
// with level 0 still gets 60 HP, since a creature with none would count as dead.
SampleRole& SampleWorld::spawn(uint32_t typeId, Vec2 position, MapNumber map) {
    const CreatureRow& row = RoleManager::getInstance()->getCreatureInfo(typeId);
    ensure(row.isValid());
    const bool fights = row.type <= kUseFightBoss;
    SampleRole creature{.map = map == kCurrentMap ? player_.map : map, .position = position, .level = row.level};
    creature.facing = {-1, -1};
    creature.hp = creature.maxHp = std::max(row.level, 1) * kCreatureHpPerLevel;
    creature.speed = kCreatureSpeed;
    creature.name = row.name;
    creature.typeId = typeId;
    creature.kind = fights ? WireCreatureKind::Monster : WireCreatureKind::Npc;
    creature.expReward = fights ? row.level * kExpPerLevel : 0;
    return add(std::move(creature));
}

void SampleWorld::remove(RoleId id) {
    // extract() takes the role out of the table but keeps it alive in the node, so its map can
    // still be compared. An unknown id gives an empty node, and nothing is sent.
    const auto removed = roles_.extract(id);
    if (removed && isInView(removed.mapped()))
        send(MessageWriter(NET_SIS_remove_remote{}).append(id));
}

// The timer set by kill() holds only the id, so by now the role may be gone or alive again. Its
// destination was cleared at its death, so the client is told that it stands at its home.
void SampleWorld::respawn(RoleId id) {
    SampleRole* role = find(id);
    if (!role || !role->isDead())
        return;
    role->hp = role->maxHp;
    role->position = role->home;
    report(*role);
}

bool SampleWorld::isInView(const SampleRole& role) const {
    return shown_ && role.map == player_.map;
}

void SampleWorld::showMap() {
    // This comes first because report() sends nothing while it is false.
    shown_ = true;
    for (const SampleRole* role : rolesOnMap())
        report(*role);
    mapShown.emit();
}

void SampleWorld::report(const SampleRole& role) {
    if (!isInView(role))
        return;
    if (role.destination) {
        send(NET_SIS_synchronize_walk{.roleId = role.id,
                                      .start = role.position,
                                      .destination = *role.destination,
                                      .speed = static_cast<float>(speedFromServer(role.speed))});
    } else {
        send(NET_SIS_synchronize_stand{.roleId = role.id, .position = role.position, .facing = role.facing});
    }
}

// The facing is also the direction in which advance() moves the role, so it has to change together
// with the destination.
void SampleWorld::walk(RoleId id, Vec2 destination) {
    if (SampleRole* role = find(id); role && !role->isDead()) {
        role->destination = destination;
        role->facing = engine::normalizedOrZero(destination - role->position);
        report(*role);
    }
}

void SampleWorld::stand(RoleId id) {
    if (SampleRole* role = find(id); role && !role->isDead()) {
        role->destination.reset();
        report(*role);
    }
}

// Only living roles on the player's map move; elsewhere both walks and rests stand still until the
// player comes. Clearing wandering stops new strolls, but a walk already begun is finished.
void SampleWorld::tick(float elapsed) {
    if (!shown_)
        return;
    for (SampleRole* role : rolesOnMap()) {
        if (role->destination)
            advance(*role, elapsed);
        else if (wandering && role->wanderRadius > 0)
            wander(*role, elapsed);
    }
}

void SampleWorld::advance(SampleRole& role, float elapsed) {
    const float stride = static_cast<float>(speedFromServer(role.speed)) * elapsed;
    // With 3 units left and a stride of 5, the role is put on its destination instead of 2 units
    // past it, and stand() ends the walk. The steps before that send nothing, as report() has
    // already given the client the destination and the speed.
    if (stride < glm::distance(role.position, *role.destination)) {
        role.position += role.facing * stride;
        return;
    }
    role.position = *role.destination;
    stand(role.id);
}

void SampleWorld::wander(SampleRole& role, float elapsed) {
    role.restSeconds -= elapsed;
    if (role.restSeconds > 0)
        return;
    const float angle = randomUpTo(2 * engine::kPi);
    // The goal lies on a circle around the home, not around the present position, so repeated
    // strolls do not carry the role away.
    const Vec2 goal = role.home + Vec2(std::cos(angle), std::sin(angle)) * role.wanderRadius;
    // When the way is blocked the rest stays used up, so the next tick tries another angle.
    if (!terrain_.isClear(role.map, role.position, goal))
        return;
    // This gives 3 seconds plus up to 6, and it runs down only after the arrival, because tick()
    // calls advance() instead while the role walks.
    role.restSeconds = kShortestRest + randomUpTo(kLongestRest - kShortestRest);
    walk(role.id, goal);
}

float SampleWorld::randomUpTo(float most) {
    return std::uniform_real_distribution<float>(0, most)(random_);
}
