// Asks where a contact is and walks there.
#pragma once

class RemoteRolePosMgr {
public:
    static RemoteRolePosMgr* getInstance();

    void init();
    void Destroy();
};
