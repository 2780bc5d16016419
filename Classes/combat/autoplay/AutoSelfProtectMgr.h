// Drinks potions when health or mana runs low.
#pragma once

class AutoSelfProtectMgr {
public:
    static AutoSelfProtectMgr* getInstance();

    void SelfProtect_Check();
};
