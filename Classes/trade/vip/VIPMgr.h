// VIP levels and their privileges.
#pragma once

class VIPMgr {
public:
    static VIPMgr* getInstance();

    void Init();
    void Destroy();
};
