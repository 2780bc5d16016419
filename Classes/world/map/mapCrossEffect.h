// The camera's descent onto the map, with which a new character's game begins.
#pragma once

#include "scene/Node.h"

class mapCrossEffect {
public:
    static mapCrossEffect* getInstance();

    /// Remembers where the map's eye is, and moves it away from there by so much.
    void setCameraEyeXYZ(float dx, float dy, float dz);
    void runEffect() { running_ = true; }
    bool isRunning() const { return running_; }
    /// Does nothing unless the effect is running.
    void updateEffect(float seconds);
    /// Puts the eye back and shows the heads-up display and the guide.
    void stopEffect();

private:
    engine::CameraEye home_;
    bool running_ = false;
};
