/*
 * Grows its list to the number of animations and fills a slot when its index is first asked for;
 * the index must lie within the animations.
 */
#include "world/roles/AnimationLoops.h"

#include "actions/Actions.h"
#include "world/animation/BSAnimate.h"

engine::Action* AnimationLoops::of(const AnimateList& animations, size_t index) {
    if (loops_.size() < animations.size())
        loops_.resize(animations.size());
    Ref<engine::Action>& loop = loops_[index];
    if (!loop)
        loop = engine::repeatForever(animations[index]);
    return loop;
}
