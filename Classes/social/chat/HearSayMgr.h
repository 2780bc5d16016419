// Turns the server's broadcasts into chat lines and banners.
#pragma once

class HearSayMgr {
public:
    static HearSayMgr* getInstance();

    void Init();
    void Destroy();
};
