/*
 * Turns rows of the game database into records and hands them out by reference. The getters keep a
 * map for each table and run a query only when the key is not there, with a read function that
 * assigns columns to fields. What they return for a missing row is a shared default record or a
 * default kept in the map, so callers never get null from them. get_RoleAttrEx() keeps nothing and
 * queries on every call.
 */
#include "world/roles/RoleTables.h"

#include "foundation/config/CFGReader.h"
#include "foundation/db/Query.h"
#include "foundation/time/Clock.h"
#include "ui/helpers/NodeHelpers.h"
#include "world/roles/RoleTypes.h"

// Its level stays at -1, so isValid() is false for it.
const CreatureRow CreatureRow::INVALID_CREATURE_INFO;

namespace {

constexpr float kPercent = 100;

// Both 0 and kNoId mean that there is nothing to look up, which spares the query.
bool namesNothing(uint32_t id) {
    return id == 0 || id == kNoId;
}

Color readColor(const Row& row) {
    // Only the low eight bits are kept: 255 stays 255, but 256 would become 0.
    const auto channel = [&](const char* column) { return static_cast<uint8_t>(row.integer(column)); };
    return {channel("red"), channel("green"), channel("blue")};
}

// Designated initializers must stand in the order in which CreatureRow declares its fields, so a
// new column goes to the same place in both.
CreatureRow readCreature(const Row& row) {
    return {.animationFile = row.text("AnimaterFileName"),
            .name = row.text("CreatureName"),
            .headImage = row.text("headImage"),
            .deathSound = row.text("deadAudioEffect"),
            .hitSound = row.text("beAttackAudioEffect"),
            .context = row.text("Context"),
            .level = row.integer("Level"),
            .type = row.integer("type"),
            .color = readColor(row),
            .boundingH = row.integer("boundingH"),
            .pickId = row.integer("pickID"),
            .x = row.integer("xpos"),
            .y = row.integer("ypos"),
            .map = row.integer("map"),
            .canSelect = row.integer("canSelect") > 0,
            .canAttack = row.integer("canAttack") > 0,
            .canSay = row.integer("canSay") > 0,
            .deathAnimation = row.text("deadAnim"),
            .deathAnimationScale = row.real("deadAnimScale") / kPercent,
            .deathAnimationFadesOut = row.integer("deadAnimFadeOut") == 1,
            .fadeOutSeconds = row.real("deadAnimFadeOutTime") / kPercent,
            .voice = row.text("voice"),
            .functionId = row.integer("funid"),
            .functionType = row.integer("funtype"),
            .hitSoundDelay = row.real("beAttackAudioDelay") / kMillisecondsInASecond,
            .showHeadUi = row.integer("showHeadUi") != 0,
            .gotoId = row.integer("goto"),
            .typeIcon = row.text("TypeIcon")};
}

// The values are matched to the fields of DisplayData by position, so the order here must follow
// the struct.
RoleTables::DisplayData readDisplay(const Row& row) {
    return {row.text("AnimFile"), readColor(row), row.integer("specialEffectId")};
}

RoleTables::SpecialEffectData readSpecialEffect(const Row& row) {
    return {.animationFile = row.text("animFile"),
            .count = row.integer("count"),
            .effectIndex = row.integer("effectIndex"),
            .offsetX = row.integer("offsetX"),
            .offsetY = row.integer("offsetY"),
            .color = readColor(row)};
}

RoleTables::RideData readRide(const Row& row) {
    return {.name = row.text("name"),
            .level = row.integer("level"),
            .exp = row.integer("exp"),
            .icon = row.text("icon"),
            .exDefense = row.integer("ExDefense"),
            .inDefense = row.integer("InDefense"),
            .dodge = row.integer("Dodge"),
            .maxHp = row.integer("MaxHP"),
            .tough = row.integer("Tough"),
            .explain = row.text("explain"),
            .effects = row.text("effects")};
}

RoleTables::RideModeData readRideMode(const Row& row) {
    return {.animationFile = row.text("animFile"),
            .name = row.text("name"),
            .photo = row.text("photo"),
            .life = row.integer("life"),
            .mana = row.integer("mana"),
            .hit = row.integer("hit"),
            .miss = row.integer("miss"),
            .critical = row.integer("double"),
            .criticalResistance = row.integer("mianbao"),
            .fightPower = row.integer("zhandouli"),
            .speed = row.integer("speed"),
            .level = row.integer("lvl"),
            .showEffect = row.integer("showEffect"),
            .changeName = row.integer("changeName"),
            .canRaid = row.integer("canraid") != 0};
}

RoleTables::BuffData readBuff(const Row& row) {
    return {.icon = row.text("icon"),
            .targetEffect = row.text("targetEffect"),
            .changeDisplay = row.text("changeDisplay"),
            .isAnim = row.integer("isAnim") == 1,
            .skillId = row.integer("skillId")};
}

/// The cached record; the first call reads it, and caches a miss too.
template <class Key, class Record>
const Record& cached(std::map<Key, Record>& cache, Key key, std::string_view sql, Record (*read)(const Row&)) {
    // One lookup both finds and inserts. A std::map leaves its elements in place as it grows, so
    // references handed out earlier stay good.
    const auto [place, isNew] = cache.try_emplace(key);
    if (isNew)
        place->second = readLastRow(sql, key, read).value_or(Record());
    return place->second;
}

// Gives the getters something to refer to when an id is turned away before it reaches the map.
template <class Record>
const Record& initialRecord() {
    return singleton<Record>();
}

} // namespace

// Unlike the other getters, this one does not remember a miss: an unknown type is queried again on
// each call. A row whose level is 0 or less counts as missing too.
const CreatureRow& RoleTables::getCreatureInfo(uint32_t typeId) {
    if (const auto known = creatures_.find(typeId); known != creatures_.end())
        return known->second;
    if (namesNothing(typeId))
        return CreatureRow::INVALID_CREATURE_INFO;
    const auto row = readLastRow("SELECT * FROM CreatureInfo WHERE AnimaterId = ?1", typeId, readCreature);
    // Both branches are lvalues, so the result refers to the map's element or the shared constant
    // and not to a temporary copy.
    return row && row->isValid() ? creatures_[typeId] = *row : CreatureRow::INVALID_CREATURE_INFO;
}

const RoleTables::DisplayData& RoleTables::getDisplayData(uint32_t id) {
    if (namesNothing(id))
        return initialRecord<DisplayData>();
    return cached(displays_, id, "SELECT * FROM DisplayData WHERE Id = ?1", readDisplay);
}

// Only kNoId is turned away here; 0 is looked up like any other id.
const RoleTables::SpecialEffectData& RoleTables::getSpecialEffectData(uint32_t id) {
    if (id == kNoId)
        return initialRecord<SpecialEffectData>();
    return cached(specialEffects_, id, "SELECT * FROM SpecialEffect WHERE id = ?1", readSpecialEffect);
}

const RoleTables::RideData& RoleTables::getRideData(int64_t level) {
    return cached(rides_, level, "SELECT * FROM PifengData WHERE level = ?1", readRide);
}

// The key is the pair of model and gender, so each sex has its own record. The query finds the
// rows of the model for all genders, and the loop picks the one that fits; if several do, the last
// wins. With no match the default record stays in the map, and the query is not repeated.
const RoleTables::RideModeData& RoleTables::getRideModeData(uint32_t modelId, int gender) {
    if (namesNothing(modelId))
        return initialRecord<RideModeData>();
    const auto [place, isNew] = rideModes_.try_emplace({modelId, gender});
    if (!isNew)
        return place->second;
    for (const Row& row : Query("SELECT * FROM RideModeData WHERE modeId = ?1", modelId)) {
        if (row.integer("gender") == gender)
            place->second = readRideMode(row);
    }
    return place->second;
}

// cachedRow() reports a missing row as null, which is turned into the default record here.
const RoleTables::BuffData& RoleTables::getBuffData(uint32_t buffId) {
    const BuffData* buff = cachedRow(buffs_, buffId, "SELECT * FROM BuffData WHERE buffId = ?1", readBuff);
    return buff ? *buff : initialRecord<BuffData>();
}

bool RoleTables::get_RoleAttrEx(int level, int roleClass, RoleAttrEx& bonuses) {
    for (const Row& row : Query("SELECT * FROM PlayerMaxExpEx WHERE Level = ?1", levelKey(level, roleClass)))
        bonuses = {row.integer("Attack"), row.integer("Armor"), row.integer("Hit"), row.integer("hp")};
    return true;
}

// Each class has a block of 1000 keys: level 70 of class 2 gives 2070, and with an unknown class
// just 70. Levels must stay below 1000, or they run into the next class: 1005 of class 1 would
// equal 5 of class 2.
int64_t RoleTables::levelKey(int level, int roleClass) {
    constexpr int64_t kKeysPerClass = 1000;
    return level + (isRoleClass(roleClass) ? roleClass * kKeysPerClass : 0);
}

uint32_t RoleTables::getDisplayId(uint32_t id, int sex, int roleClass) {
    if (id == kNoId || !isRoleClass(roleClass))
        return kNoId;
    // The last two decimal digits are the sex and the class.
    return id * 100 + static_cast<uint32_t>(sex) * 10 + static_cast<uint32_t>(roleClass - kClassWarrior);
}

SpriteFrame* RoleTables::getHeadFrameFromName(const std::string& name, const std::string& folderKey) {
    return name.empty() ? nullptr : getSpritFreame(name, artPath(folderKey, name + ".png"));
}

// The result is empty for an empty name as well as for one without a picture, so a caller need
// only test for an empty string.
std::string RoleTables::getHeadFrameName(const std::string& name, const std::string& folderKey) {
    return getHeadFrameFromName(name, folderKey) ? name : std::string();
}
