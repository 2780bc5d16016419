// What the skills and their window ask of the features above them: the dungeons' drops and the beginner's guide.
// Those features fill the hooks at start-up.
#pragma once

#include "foundation/Hook.h"

#include <cstdint>

/// The hooks have the names and arguments of the calls that fill them.
struct SkillHooks {
    /// Whether a creature of that type drops anything that a dungeon lists.
    Hook<bool(uint32_t creatureTypeId)> hasDropData;
    // The beginner's guide.
    Hook<int()> currentStep;
    Hook<void()> onSkillLevelUp;
};

SkillHooks& skillHooks();
