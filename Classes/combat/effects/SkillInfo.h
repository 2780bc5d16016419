// The columns of a skill's row that say how it looks and sounds.
#pragma once

#include "combat/skills/SkillData.h"

/// Column "DirType".
enum eEffectDirType : int { kSingleAnimation = 0, kEightDirections = 1 };

struct SkillInfo {
    std::string EffectFile;
    eEffectDirType DirType = kSingleAnimation;
    eSkillEffectType EffectType = kEffectOnCaster;
    /// The two attacks that a player's body may play, each from 0 to 2 or else none, and their sounds.
    int animIdx1 = 0;
    int animIdx2 = 0;
    std::string music1;
    std::string music2;
    /// The effect's own sound, and its delay in seconds.
    std::string MusicEffect;
    float musicStartTime = 0;

    bool hasEffectFile() const { return !EffectFile.empty() && EffectFile.front() != ' '; }
    bool isOnTarget() const { return EffectType == kEffectOnTarget || EffectType == kEffectAroundTarget; }
    bool isOnCaster() const { return EffectType == kEffectOnCaster || EffectType == kEffectAroundCaster; }
};
