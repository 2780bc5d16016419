// The guild manager's record of the castle, and the requests about its siege.
#include "social/guild/GuildMgr.h"

// TODO(siege): the castle record, its handlers, the sign-up and the reward.
void GuildMgr::registerSiegeHandlers() {}
void GuildMgr::resetCastle() {}
void GuildMgr::nameCastleRole(RoleId, const std::string&) {}
void GuildMgr::nameCastleOwner(uint32_t, const std::string&) {}
void GuildMgr::sendSBKDataRequest() {}
uint32_t GuildMgr::getSBKGuildId() const {
    return 0;
}
