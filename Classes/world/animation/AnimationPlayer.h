// Plays an effect on a node and clears it away when its time is up.
#pragma once

#include "world/animation/AnimationTypes.h"
#include "world/animation/Direction.h"

#include <string>
#include <vector>

class AnimationPlayer {
public:
    static AnimationPlayer* getInstance();

    /// Shows the effect `name` at `position` in `node`, after `delay` seconds if that is positive. It lasts `duration`
    /// seconds, or as long as the animation if that is not positive; a repeated effect needs a duration.
    /// With `fiveDirections` the file has an animation for each drawn facing, and `direction` chooses.
    void runAnimation(Node* node, const std::string& name, Vec2 position, int z, float delay = -1, float duration = -1,
                      bool repeat = false, bool fiveDirections = false, eOctDir direction = kDirDown);

    void update(float seconds);

private:
    struct Playing {
        Ref<Sprite> sprite;
        AnimsUsed use;
        float secondsLeft = 0;
    };

    std::vector<Playing> playing_;
};
