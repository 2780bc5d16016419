// The kinds of animation file, and what a user of the animation cache holds.
#pragma once

#include "foundation/EngineNames.h"

#include <string>
#include <vector>

class BSAnimate;

enum eAnimsType : int {
    kAnimsPlayer,
    kAnimsNpc,
    kAnimsMonster,
    kAnimsWeapon,
    kAnimsSinEffect,     ///< One animation.
    kAnimsOctEffect,     ///< One for each drawn facing.
    kAnimsSpecialEffect, ///< As many as the file has.
    kAnimsWing,
};

inline constexpr int kPlayerAnimationCount = 35;
inline constexpr int kMonsterAnimationCount = 6;

/// An animation frame's offset leads to its top left corner, so that is the anchor of the sprite that shows it.
inline constexpr Vec2 kAnimationAnchor{0, 1};

/// A z-order that leaves the drawing order as it is.
inline constexpr int kKeepZOrder = -1;

/// The opacity of what stands behind a roof or a tree.
inline constexpr uint8_t kHalfTransparent = 128;

using AnimateList = std::vector<Ref<BSAnimate>>;

/// One use of a cached file, to be handed back with AnimationCache::releaseAnims.
struct AnimsUsed {
    eAnimsType kind = kAnimsSinEffect;
    std::string name;
};
