// The families of skill ids. An id is the skill's base id times 100 plus its level.
#pragma once

#include <cstdint>

inline constexpr int kNoSkill = -1;
inline constexpr int kSkillLevels = 100;

/// The highest level; reaching it opens the skill's linked skill.
inline constexpr int kTopSkillLevel = 15;

/// The two skills that every class can open with an item.
inline constexpr int kFirstSharedSkill = 6000101;
inline constexpr int kSecondSharedSkill = 6000201;

/// A class's skills are numbered in the last two digits of their base ids: the basic attack, then those of the bar.
inline constexpr int kBasicAttackNumber = 1;
inline constexpr int kFirstBarNumber = 2;

constexpr int skillBaseOf(int id) {
    return id / kSkillLevels;
}

constexpr int skillLevelOf(int id) {
    return id % kSkillLevels;
}

constexpr int skillNumberOf(int id) {
    return skillBaseOf(id) % 100;
}

/// Values from the wire may be anything, so this wraps instead of overflowing.
constexpr int skillIdOf(uint32_t base, uint32_t level) {
    return static_cast<int>(base * kSkillLevels + level);
}

constexpr bool isSharedSkill(int id) {
    return id == kFirstSharedSkill || id == kSecondSharedSkill;
}

constexpr bool isBasicAttack(int id) {
    return skillNumberOf(id) == kBasicAttackNumber && !isSharedSkill(id);
}

/// The four of a class share one base id, so their last digits are no levels.
constexpr bool isClassBoundSkill(int id) {
    return id >= 6000300 && id <= 6000599;
}

/// Gathering and opening.
constexpr bool isSearchSkill(int id) {
    return id >= 9000000 && id <= 9999999;
}

constexpr bool isChargeSkill(int id) {
    return skillBaseOf(id) == 10104;
}

constexpr bool isShieldSkill(int id) {
    return skillBaseOf(id) == 10207;
}
