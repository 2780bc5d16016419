// The local player's guild and the requests about guilds.
#pragma once

#include "foundation/GameTypes.h"

#include <cstdint>

class GuildMgr {
public:
    static GuildMgr* getInstance();

    void init();
    void destroy();
    void sendSBKDataRequest();
    uint32_t getSBKGuildId() const;
    bool hasGuild() const;
    int ownPosition() const;
    void sendWelcomeSomeOne(RoleId roleId);
};
