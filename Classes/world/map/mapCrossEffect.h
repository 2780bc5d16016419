// The camera move that follows the welcome window.
#pragma once

class mapCrossEffect {
public:
    static mapCrossEffect* getInstance();

    void updateEffect(float seconds);
};
