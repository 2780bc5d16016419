// The words in which roles are described: attributes, kinds, classes, looks and states.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/time/DwordTime.h"

#include <cstdint>

/// The indexes of a role's attributes.
enum eRoleAttribute : int {
    kAttrDirectionX = 0,
    kAttrDirectionY = 1,
    kAttrSex = 2,        ///< kSexFemale or kSexMale.
    kAttrBattleMode = 3, ///< An eBattleMode.
    kAttrClass = 4,      ///< kClassWarrior, kClassMage or kClassAssassin.
    kAttrDead = 5,       ///< 1 while dead.
    kAttrStall = 6,      ///< Keeps a stall. This and the next three are set while they are above 0.
    kAttrPractice = 7,   ///< In dual practice.
    kAttrRiding = 8,
    kAttrTrading = 9, ///< Trades with another player; also known as escorting.
    kAttrHp = 10,
    kAttrMp = 11,
    kAttrSpeed = 12, ///< The current speed in points per second.
    kAttrMaxHp = 13,
    kAttrMaxMp = 14,
    kAttrMinDamage = 20,
    kAttrMaxDamage = 21,
    kAttrAttack = 22, ///< Added to both ends of the damage range.
    kAttrAttackSpeed = 24,
    kAttrPkValue = 26,
    kAttrOfficialRank = 27,
    kAttrFightPower = 29,
    kAttrCharm = 30,
    kAttrHonour = 31, ///< Also known as exploits.
    kAttrWalkSpeed = 32,
    kAttrRideSpeed = 33,
    kAttrServerFlag = 34, ///< Only stored.
    kAttrScale = 44,      ///< In units of 1 / kNormalScale.

    // The client only shows these. They are named after their labels in the character windows.
    kAttrHit = 15,
    kAttrDodge = 16,
    kAttrCritical = 17,
    kAttrToughness = 18,
    kAttrCriticalDamage = 19,
    kAttrInnerAttack = 23,
    kAttrLuck = 25,
    kAttrPotential = 28,
    kAttrStrength = 35,
    kAttrAgility = 36,
    kAttrSpirit = 37,
    kAttrPhysique = 38,
    kAttrHpRecovery = 39,
    kAttrMpRecovery = 40,
    kAttrOuterDefense = 41,
    kAttrInnerDefense = 42,
    kAttrCastSpeed = 43,

    kAttrCount = 45,
};

inline constexpr int kSexFemale = 0;
inline constexpr int kSexMale = 1;

inline constexpr int kClassWarrior = 1;
inline constexpr int kClassMage = 2;
inline constexpr int kClassAssassin = 3;

inline constexpr int kNormalScale = 10000;
/// The last two decimal digits of a buff's id are its level.
inline constexpr uint32_t kLevelsOfABuff = 100;

constexpr bool isRoleClass(int roleClass) {
    return roleClass >= kClassWarrior && roleClass <= kClassAssassin;
}

/// The bits of a player's state word in the server's messages.
inline constexpr uint32_t kStateBitServerFlag = 1U << 1;
inline constexpr uint32_t kStateBitTrading = 1U << 9;
inline constexpr uint32_t kStateBitStall = 1U << 10;
inline constexpr uint32_t kStateBitRiding = 1U << 13;
inline constexpr uint32_t kStateBitPractice = 1U << 24;

/// Points per second for a speed as the server counts it in attributes.
constexpr int speedFromServer(int32_t serverSpeed) {
    return static_cast<int>(serverSpeed * 0.18);
}

/// Monsters and NPCs have ids outside this range.
constexpr bool isPlayerId(RoleId id) {
    return id >= 1 && id <= 2'000'000'000;
}

/// The bit indexes of a role's state mask. The server uses others too, which are only stored.
enum EState : uint32_t { kStateDizzy = 1, kStateTied = 2 };

enum eCreatureType : int { kCreaturePlayer, kCreatureNpc, kCreatureMonster, kCreatureProxy };

/// A player's class and sex in one code: for each class in order, the male type and then the female one.
enum RoleType : int { kWarriorMale, kWarriorFemale, kMageMale, kMageFemale, kAssassinMale, kAssassinFemale };

inline constexpr int kSexesPerClass = 2;

// The type must be one of the six, and the class one of the three.
constexpr int classIndexOf(int roleType) {
    return roleType / kSexesPerClass;
}
constexpr int classOf(int roleType) {
    return kClassWarrior + classIndexOf(roleType);
}
constexpr int sexOf(int roleType) {
    return roleType % kSexesPerClass == 0 ? kSexMale : kSexFemale;
}
constexpr RoleType roleTypeFor(int roleClass, int sex) {
    return static_cast<RoleType>((roleClass - kClassWarrior) * kSexesPerClass + (sex == kSexFemale ? 1 : 0));
}

/// The parts of a player's look.
enum ePlayerDisplayAttr : uint8_t { kDisplayBody, kDisplayWing, kDisplayWeapon, kDisplayCount };

/// Whom the local player may attack. Outside the world there is no mode.
enum eBattleMode : int { kBattlePeace, kBattleGuild, kBattleAll, kBattleNone };

/// What a touch may pick, in order of precedence.
enum ePickRoleType : int { kPickNone = -1, kPickNpc, kPickStall, kPickPlayer, kPickMonster, kPickProxy, kPickAny };

/// The local player's privileges, as the server sends them: a mask and when each of them ends.
struct [[gnu::packed]] tagPrivilegeProto {
    uint32_t value;
    tagDWORDTime endTimes[10];
};
static_assert(sizeof(tagPrivilegeProto) == 44);
