// Drinks the potions chosen in the settings when health or mana runs low, whether or not automatic play is on.
#pragma once

#include <ctime>

class AutoSelfProtectMgr {
public:
    static AutoSelfProtectMgr* getInstance();

    AutoSelfProtectMgr();

    void SelfProtect_Check();

private:
    // When each rule last found a potion in the bag.
    std::time_t dangerStamp_;
    std::time_t hpStamp_;
    std::time_t mpStamp_;
};
