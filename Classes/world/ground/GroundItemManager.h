// The items that lie on the map.
#pragma once

class GroundItemManager {
public:
    void init();
    static GroundItemManager* getInstance();

    void destroy();
    void update(float seconds);
};
