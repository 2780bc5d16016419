// What the stand-in server knows of a player, an NPC or a monster.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/MapId.h"
#include "world/roles/RemoteStateMessages.h"

#include <string>

inline constexpr MapNumber kSampleField{1};
inline constexpr MapNumber kSampleTown{2};
inline constexpr MapNumber kSampleSnow{3};
inline constexpr MapNumber kSampleCave{4};
inline constexpr Vec2 kSampleStart{1024, 704};

struct SampleRole {
    RoleId id = kNoId;
    MapNumber map = kSampleTown;
    Vec2 position = kSampleStart;
    Vec2 facing{0, -1};
    int level = 1;
    int hp = 500;
    int maxHp = 500;
    int mp = 200;
    int maxMp = 200;
    /// As the server counts it: see speedFromServer().
    int speed = 1000;

    // Players only.
    std::string name;
    int roleClass = kClassWarrior;
    int sex = kSexMale;
    /// By ePlayerDisplayAttr; 0 is the class's plain body, and no wings or weapon.
    std::array<uint32_t, kDisplayCount> look{};
    int exp = 0;
    /// From the worn equipment.
    int attackBonus = 0;
    int defenseBonus = 0;
    int vipLevel = 0;
    int rebirthLevel = 0;
    int title = -1;
    uint32_t guildId = kNoId;
    uint32_t teamId = kNoId;
    uint32_t stateBits = 0;
    /// Made on the role screen of this run: it plays the new-player quest line, which every other role has behind it.
    bool newcomer = false;

    // Creatures only.
    /// The row of "CreatureInfo".
    uint32_t typeId = 0;
    WireCreatureKind kind = WireCreatureKind::Monster;
    RoleId ownerId = kNoId;
    /// What killing it gives, and when it is back after that; 0 for never.
    int expReward = 0;
    float respawnSeconds = 0;

    /// It strolls about within this distance of its home; 0 keeps it still.
    float wanderRadius = 0;
    Vec2 home{0, 0};
    /// Where it is walking to, if it is.
    std::optional<Vec2> destination;
    float restSeconds = 0;

    bool isPlayer() const { return isPlayerId(id); }
    bool isDead() const { return hp <= 0; }
    WireLook wireLook() const;
    /// The values that other players see of it.
    RemoteValues remoteValues() const;
};

/// The state of the role that the client plays.
using PlayerState = SampleRole;
