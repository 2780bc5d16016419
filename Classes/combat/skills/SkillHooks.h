// What the skills and their window ask of the features beside and above them: the skill effects, automatic play, the
// skill bar and the skill book, the dungeons' drops and the beginner's guide. Those features fill the hooks and connect
// to the signals at start-up.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/Hook.h"
#include "foundation/Signal.h"

#include <cstdint>

/// The hooks have the names and arguments of the calls that fill them.
struct SkillHooks {
    /// Whether a creature of that type drops anything that a dungeon lists.
    Hook<bool(uint32_t creatureTypeId)> hasDropData;
    // The beginner's guide.
    Hook<int()> currentStep;
    Hook<void()> onSkillLevelUp;

    /// Whether a role's lasting effect of that skill has ended; so it has while there are no effects.
    Hook<bool(uint32_t skillId, RoleId roleId)> isSkillStoped{true};
    /// Whether automatic play is on.
    Hook<bool()> isAutoAction;

    // The windows that show the skills, each refreshed by its own signal: the bar's buttons and the skill book.
    c_signal<void> barSkillsChanged;
    c_signal<void> bookSkillsChanged;
};

SkillHooks& skillHooks();
