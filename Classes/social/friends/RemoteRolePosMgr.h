// Asks the server where a contact is, and walks the local player there, across maps when needed.
#pragma once

#include "foundation/MapId.h"
#include "foundation/net/MessageHandlers.h"

struct NET_SIS_get_enemy_position;

/// A reported position.
struct tagRemoteRolePos {
    float x = 0;
    float y = 0;
    uint32_t extra = 0; ///< Carried, and not used.
    MapId mapId{};
};

class RemoteRolePosMgr {
public:
    static RemoteRolePosMgr* getInstance();

    void init();
    void Destroy();

    /// Nothing is asked while the player practises.
    void onSendCmdRRoleIDfoPos(RoleId roleId);
    /// A map that the client does not know is not walked to.
    static void onTrackRemoteRole(const tagRemoteRolePos& position);

private:
    unsigned onGetRemoteRolePosition(const NET_SIS_get_enemy_position& msg);

    MessageHandlers handlers_;
};
