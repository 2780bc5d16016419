// Friends, the blacklist and recent contacts.
#pragma once

#include "foundation/GameTypes.h"

class SocialMgr {
public:
    static SocialMgr* getInstance();

    void Init();
    void Destroy();
    bool has_black(RoleId roleId) const;
    void add_LatelyPerson(RoleId roleId);
    void onAddFriend(RoleId roleId);
    void InvitePlayerCompractice(RoleId targetId, int gold);
    void AgreeCompractice();
    void DisagreeCompractice();
    void CancelCompractice();
};
