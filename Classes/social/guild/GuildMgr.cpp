#include "social/guild/GuildMgr.h"

#include "foundation/EngineNames.h"

GuildMgr* GuildMgr::getInstance() {
    return &singleton<GuildMgr>();
}

// TODO(guild): the records, handlers and requests.
void GuildMgr::init() {}
void GuildMgr::destroy() {}
void GuildMgr::sendSBKDataRequest() {}
uint32_t GuildMgr::getSBKGuildId() const {
    return 0;
}
int GuildMgr::ownPosition() const {
    return 0;
}
void GuildMgr::sendWelcomeSomeOne(RoleId) {}
bool GuildMgr::hasGuild() const {
    return false;
}
