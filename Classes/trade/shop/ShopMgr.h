// Buying from, selling to and repairing at NPC shops.
#pragma once

class ShopMgr {
public:
    static ShopMgr* getInstance();

    void init();
    void destroy();
};
