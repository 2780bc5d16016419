// What the joystick and the gestures command in the world.
#pragma once

#include "foundation/EngineNames.h"

class WorldControls {
public:
    virtual ~WorldControls() = default;

    /// Whether there is a local player who is free to walk.
    virtual bool canSteer() = 0;
    /// The stick has been moved although the player is not free.
    virtual void onSteeringRefused() = 0;
    /// The player has taken over from automatic play and automatic questing.
    virtual void onSteeringByHand() = 0;
    virtual void steer(Vec2 direction) = 0;
    virtual void stopSteering() = 0;

    virtual void onSwipeUp() = 0;
    virtual int roleScaleLevel() = 0;
    /// A level that does not exist is ignored.
    virtual void setRoleScaleLevel(int level) = 0;
};
