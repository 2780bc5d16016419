/*
 * Carries the player into instances and dungeons and keeps their progress. A posthouse request is
 * resolved to a map, checked by refusalOf and passed to enter, which starts a guarded run on an
 * instance map and counts a daily entry on other maps. A run lives in runMap_, runSeconds_ and
 * guards_: startRun fills them, tick moves the clock, and the death of the last guard completes
 * the run and sets the instance's bit in passedMask. That mask in turn opens later instances and
 * permits sweeps. Entering the world drops a run in progress and the place to return to.
 */
#include "quests/dungeons/DungeonAnswers.h"

#include "app/roles/RoleListAnswers.h"
#include "app/roles/WorldEntryMessages.h"
#include "foundation/db/Query.h"
#include "items/SampleInventory.h"
#include "world/SampleWorld.h"
#include "world/roles/LocalPlayer.h"

#include <cmath>

namespace {

const RegisterAnswers<DungeonAnswers> registration;

constexpr uint32_t kLevelTooLow = 14;
constexpr uint32_t kNotOpenYet = 29;
constexpr uint32_t kNoEntriesLeft = 35;
constexpr int32_t kNoLimit = -1;
constexpr size_t kFixedRewards = 2;

// The rows of a map, whose file name ends in its number.
constexpr auto kInstanceOnMap =
    "SELECT \"index\", Level FROM InstanceInfo WHERE CAST(substr(mapFileName, 2) AS INTEGER) = ?1";
constexpr auto kDungeonOnMap = "SELECT lvl FROM FubenInfo WHERE CAST(substr(mapFileName, 2) AS INTEGER) = ?1";

// An empty result means that the map is no instance, and several callers use it only for that
// test.
std::optional<int> instanceIndexOn(MapNumber map) {
    Query query(kInstanceOnMap, map);
    const Row* row = query.next();
    return row ? std::optional(row->integer(0)) : std::nullopt;
}

bool isDungeon(MapNumber map) {
    Query query(kDungeonOnMap, map);
    return query.next() != nullptr;
}

// The index must lie between 0 and 31, since a shift by the width of the mask or more is
// undefined.
uint32_t bitOf(int index) {
    return 1U << static_cast<unsigned>(index);
}

} // namespace

DungeonAnswers::DungeonAnswers(StandInServer& server) : Answers(server) {
    answer(&DungeonAnswers::onPosthouse, &DungeonAnswers::onLeave, &DungeonAnswers::onSweep,
           &DungeonAnswers::onSweepOver);
    feature<RoleListAnswers>().describingRole.connect(
        [this](NET_SIS_get_role_init_state_att& role) { role.instancePassMask = passedMask; });
    feature<SampleWorld>().killed.connect([this](const SampleRole& victim, RoleId) { onKilled(victim.id); });
    feature<SampleWorld>().entered.connect([this] {
        before_.reset();
        runMap_.reset();
        guards_.clear();
    });
}

void DungeonAnswers::setPassed(uint32_t mask) {
    passedMask = mask;
    send(NET_SIS_set_instance_data{.roleId = feature<SampleWorld>().player().id, .passedMask = mask});
}

// Time counts only while runMap_ is set, so the clock stands still once the last guard has fallen.
void DungeonAnswers::tick(float elapsed) {
    if (runMap_)
        runSeconds_ += elapsed;
}

// Instances are checked for the ones before them and then for level, never for the day's entries.
// A map in neither table has no level to meet but still falls under the daily limit.
uint32_t DungeonAnswers::refusalOf(MapNumber map) const {
    const int level = feature<SampleWorld>().player().level;
    if (const std::optional<int> index = instanceIndexOn(map)) {
        // All lower bits: index 3 has bit 8, and 8 - 1 = 7 asks for instances 0, 1 and 2. Index 0
        // asks for none.
        const uint32_t earlier = bitOf(*index) - 1;
        if ((passedMask & earlier) != earlier)
            return kNotOpenYet;
        Query query(kInstanceOnMap, map);
        const Row* row = query.next();
        return row && level < row->integer(1) ? kLevelTooLow : 0;
    }
    Query query(kDungeonOnMap, map);
    const Row* row = query.next();
    if (row && level < row->integer(0))
        return kLevelTooLow;
    // With three entries a day, counts 0 to 2 let the player in and a count of 3 refuses.
    return dungeonEntries >= kDailyDungeons ? kNoEntriesLeft : 0;
}

void DungeonAnswers::onPosthouse(const NET_SIC_posthouse& request) {
    Query query("SELECT * FROM SamplePosthouse WHERE id = ?1", +request.destination);
    const Row* row = query.next();
    if (!row)
        return; // Another feature's destination.
    const MapNumber map{row->integer("map")};
    if (const uint32_t refusal = refusalOf(map); refusal != 0)
        return send(NET_SIS_enter_instance{.timeLimit = kNoTimeLimit, .result = refusal});
    enter(map, {row->real("x"), row->real("y")}, row->integer("timeLimit"));
}

void DungeonAnswers::enter(MapNumber map, Vec2 position, int32_t timeLimit) {
    SampleWorld& world = feature<SampleWorld>();
    const PlayerState& player = world.player();
    // The place is noted only when the player comes from outside, so going straight from one
    // instance or dungeon to another still leads back to the outside in the end.
    if (!instanceIndexOn(player.map) && !isDungeon(player.map))
        before_ = Place{player.map, player.position};
    // guards_ is emptied before the first removal, so onKilled cannot take a removed guard for the
    // kill that completes the run.
    for (const RoleId guard : std::exchange(guards_, {}))
        world.remove(guard);
    runMap_.reset();
    world.teleport(map, position);
    const uint32_t limit = timeLimit == kNoLimit ? kNoTimeLimit : static_cast<uint32_t>(timeLimit);
    send(NET_SIS_enter_instance{.timeLimit = limit, .result = 0});
    if (instanceIndexOn(map))
        return startRun(map);
    ++dungeonEntries;
    sendDungeonEntries();
}

void DungeonAnswers::startRun(MapNumber map) {
    runMap_ = map;
    runSeconds_ = 0;
    // The table needs at least one row for an instance map, because only a guard's death can
    // complete the run.
    for (const Row& row : Query("SELECT * FROM SampleInstanceSpawn WHERE map = ?1", map)) {
        SampleRole& guard = feature<SampleWorld>().spawn(row.unsignedInteger("typeId"), {row.real("x"), row.real("y")});
        guard.respawnSeconds = 0;
        guards_.insert(guard.id);
    }
}

void DungeonAnswers::onKilled(RoleId id) {
    // Deaths of roles that are not guards stop at the first test, and those of guards with others
    // still alive at the second.
    if (guards_.erase(id) == 0 || !guards_.empty() || !runMap_)
        return;
    // Taking the map out of runMap_ ends the run before anything is sent, so it completes only
    // once.
    const MapNumber map = *std::exchange(runMap_, std::nullopt);
    send(NET_SIS_instance_complete{.usedSeconds = static_cast<uint32_t>(std::lround(runSeconds_)),
                                   .mapId = feature<SampleWorld>().idOfMap(map)});
    if (const std::optional<int> index = instanceIndexOn(map))
        setPassed(passedMask | bitOf(*index));
}

void DungeonAnswers::onLeave(const NET_SIC_leave_instance&) {
    SampleWorld& world = feature<SampleWorld>();
    for (const RoleId guard : std::exchange(guards_, {}))
        world.remove(guard);
    runMap_.reset();
    // Without a remembered place the player goes to the start of the sample town.
    const Place back = before_.value_or(Place{kSampleTown, kSampleStart});
    before_.reset();
    world.teleport(back.map, back.position);
}

void DungeonAnswers::onSweep(const NET_SIC_instance_saodang& request) {
    const auto index = static_cast<int32_t>(request.index);
    SweepResult result = SweepResult::Ok;
    if (sweeping)
        result = SweepResult::AlreadySweeping;
    else if (request.index >= kSweepableInstances || (passedMask & bitOf(index)) == 0)
        result = SweepResult::NotPassed;
    send(NET_SIS_instance_saodang{.index = index, .result = result});
    if (result != SweepResult::Ok)
        return;
    sweeping = index;
    server().after(kSweepSeconds, [this, index] {
        // In the ten seconds the sweep may have been called off, or one of another index begun;
        // then this timer gives nothing.
        if (sweeping != index)
            return;
        // The fixed rewards, as for a run of the fewest stars.
        Query query("SELECT * FROM InstanceInfo WHERE \"index\" = ?1", index);
        if (const Row* row = query.next()) {
            for (size_t n = 1; n <= kFixedRewards; ++n)
                feature<SampleInventory>().give(row->unsignedInteger("reward" + std::to_string(n)),
                                                row->integer("num" + std::to_string(n)));
        }
        endSweep();
    });
}

// Calling a sweep off ends it without rewards, since those come only from the timer in onSweep.
void DungeonAnswers::onSweepOver(const NET_SIC_saodang_over&) {
    if (sweeping)
        endSweep();
}

void DungeonAnswers::endSweep() {
    sweeping.reset();
    send(NET_SIS_saodang_over{.result = 0});
}

void DungeonAnswers::sendDungeonEntries() {
    NET_SIS_role_day_claer counters{};
    counters.counters.set(kDayDungeonEntries, static_cast<uint8_t>(dungeonEntries));
    send(counters);
}
