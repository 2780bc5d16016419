// A skill's row in the game data, and a skill as the local player has it.
#pragma once

#include "combat/skills/SkillIds.h"

#include <string>

/// Column "SkillTarget". Other values need no target and no range.
enum eSkillTarget : int { kSkillOnEnemy = 0, kSkillOnSelf = 1 };

/// Column "EffectType": where the effect plays. A single animation follows a caster and stays behind a target; for one
/// in eight directions it is the other way round. Other values play on the caster and stay behind.
enum eSkillEffectType : int {
    kEffectOnCaster = 0,
    kEffectOnTarget = 1,
    kEffectAroundCaster = 2,
    kEffectAroundTarget = 3,
    kEffectLasting = 4, ///< A shield or a charge, which plays until it is stopped.
    kEffectHoming = 5,  ///< A missile, which shows the hit itself.
};

/// A row of "SkillData", without the columns of SkillInfo.
struct SkillData {
    static const SkillData INVALID_SKILLDATA;

    int ID = kNoSkill;
    /// The skill that this one opens at the top level; for a class-bound skill, the one that opens it.
    int ICON2 = kNoSkill;
    int MP = 0;
    int AttackRange = 0;
    int proficiency = 0;
    /// What the next level requires.
    int lv = 0;
    /// The automatic choice prefers the lowest.
    int Priority = 0;
    /// In seconds.
    float CD = 0;
    bool Passive = false;
    std::string ICON;
    std::string Desc;
    std::string skillName;
    std::string hitEffect;
    eSkillTarget SkillTarget = kSkillOnEnemy;
    eSkillEffectType EffectType = kEffectOnCaster;
    /// Whether the automatic choice considers it.
    bool useOnhook = true;

    bool isValid() const { return ID != kNoSkill; }
};

struct SkillDataEx {
    static const SkillDataEx INVALID_SKILLDATAEX;

    float cdLeft = 0;
    /// Comes from the server, and is only kept.
    uint32_t skillValue = 0;
    /// False for an entry that only shows what the class can learn.
    bool opened = false;
    SkillData data;
};

inline const SkillData SkillData::INVALID_SKILLDATA{};
inline const SkillDataEx SkillDataEx::INVALID_SKILLDATAEX{};
