// Names of players and guilds that are entered by hand. Unlike NameMgr2 it never asks the server.
#pragma once

#include "foundation/GameTypes.h"

#include <map>
#include <string>

class PlayerNameMgr {
public:
    static PlayerNameMgr* getInstance();

    void Init() {}

    /// An id keeps the first name that it is given, and kNoId gets none.
    void AddPlayerName(RoleId id, const std::string& name) { add(players_, id, name); }
    void AddGuildName(uint32_t id, const std::string& name) { add(guilds_, id, name); }

    /// False, with `name` left alone, when there is none.
    bool GetPlayerNameByID(RoleId id, std::string& name) const { return find(players_, id, name); }
    bool GetGuildNameByID(uint32_t id, std::string& name) const { return find(guilds_, id, name); }

    bool HasPlayerName(RoleId id) const { return players_.contains(id); }
    bool HasGuildName(uint32_t id) const { return guilds_.contains(id); }

private:
    using Names = std::map<uint32_t, std::string>;

    static void add(Names& names, uint32_t id, const std::string& name);
    static bool find(const Names& names, uint32_t id, std::string& name);

    Names players_;
    Names guilds_;
};
