// Turns the ids of roles and guilds into names: at once from its cache, or later through a signal.
#pragma once

#include "foundation/Signal.h"
#include "foundation/net/MessageHandlers.h"
#include "world/roles/names/NameMessages.h"

#include <map>
#include <string>
#include <vector>

class NameMgr2 {
public:
    static NameMgr2* getInstance();

    NameMgr2();

    /// Gives a name that is known. Otherwise leaves `name` alone, answers false and asks the server soon.
    bool queryName(RoleId id, std::string& name) { return roles_.query(id, name); }
    bool queryGuildName(uint32_t guildId, std::string& name) { return guilds_.query(guildId, name); }

    /// Replaces a known name, without a signal.
    void updateRoleName(RoleId id, const std::string& name);

    /// Asks for up to 50 role names every five seconds, and for a guild name twice a second.
    void update(float seconds);

    /// Forgets the names, but not what is still to be asked.
    void Destroy();

    /// Emitted for every name that arrives. Names come from players: escape them before they enter markup.
    c_signal<void, RoleId, const std::string&> nameArrived;
    c_signal<void, uint32_t, const std::string&> guildNameArrived;

private:
    struct Directory {
        bool query(uint32_t id, std::string& name);
        void advance(float seconds);
        void forget();

        std::map<uint32_t, std::string> names;
        /// In the order in which they were first wanted.
        std::vector<uint32_t> wanted;
        uint32_t millisecondsSinceRequest = 0;
    };

    void requestRoleNames();
    void requestGuildName();
    unsigned onGetNames(const NET_SIS_role_get_some_name& msg, MessageReader& tail);
    unsigned onGetGuildNames(const NET_SIS_get_guild_name& msg, MessageReader& tail);

    Directory roles_;
    Directory guilds_;
    MessageHandlers handlers_;
};
