// Trade between two players.
#pragma once

class ExchangeBusinessMgr {
public:
    static ExchangeBusinessMgr* getInstance();

    void Init();
    void Destroy();
    void CancleExchange();
};
