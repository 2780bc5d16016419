// The bodies that dead monsters leave on the map.
#pragma once

class CorpseMgr {
public:
    static CorpseMgr* getInstance();

    void update(float seconds);
};
