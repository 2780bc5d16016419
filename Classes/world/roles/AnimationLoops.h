// The endless rounds in which a figure plays its animations while it stands or walks.
#pragma once

#include "world/animation/AnimationTypes.h"

#include <vector>

namespace engine {
class Action;
} // namespace engine

/// A round is made for an animation when it is first played and run again at every later turn, so that a role that
/// turns at every report makes none. The rounds belong to one list of animations: clear them when it is replaced.
class AnimationLoops {
public:
    void clear() { loops_.clear(); }

    /// The endless round of `animations[index]`.
    engine::Action* of(const AnimateList& animations, size_t index);

private:
    std::vector<Ref<engine::Action>> loops_;
};
