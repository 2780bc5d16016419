// Exchanging and composing items at NPCs.
#pragma once

#include <string>

class ExchangeMgr {
public:
    static ExchangeMgr* getInstance();

    void Init();
    void Destroy();
    void setFestivalItemName(const std::string& name);
};
