// Carries out the joystick's and the gestures' commands on the local player.
#pragma once

#include "ui/gestures/WorldControls.h"

class PlayerControls : public WorldControls {
public:
    bool canSteer() override;
    void onSteeringRefused() override;
    void onSteeringByHand() override;
    void steer(Vec2 direction) override;
    void stopSteering() override;

    void onSwipeUp() override;
    int roleScaleLevel() override;
    void setRoleScaleLevel(int level) override;
};
