// Where the parts of a role lie among the children of its node, and small helpers that its effects share.
#pragma once

#include "foundation/EngineNames.h"

#include <string>

inline constexpr int kZRoleCloak = 4;
inline constexpr int kZRoleFigure = 5;
inline constexpr int kZRolePlate = 8;
inline constexpr int kZRoleEffect = 11;
inline constexpr int kZRoleAutoAttackMark = 13;
inline constexpr int kZRoleLove = 100;

inline constexpr int kTagLevelUpEffect = 0;
inline constexpr int kTagDizzyEffect = 1;
inline constexpr int kTagCloak = 2;
inline constexpr int kTagBossDrops = 5;

/// How long a speech bubble stays.
inline constexpr float kSpeechSeconds = 5;

/// The buffs under which a player is taller, so that the name plate must rise.
inline constexpr uint32_t kBuffGodForm = 9000003;
inline constexpr uint32_t kBuffDemonForm = 9000004;

struct RisingText {
    std::string text;
    Color color;
    float riseSeconds = 0;
    /// The last part of the rise, in which the text fades.
    float fadeSeconds = 0;
};

/// Shows a text that rises from the chest of a role whose feet are at `feet` in `parent`, and then removes itself.
void showRisingText(Node& parent, Vec2 feet, int z, const RisingText& rising);
