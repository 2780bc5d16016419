#include "social/SocialHooks.h"

#include "combat/autoplay/AutoPlayHooks.h"
#include "items/inventory/PackageHooks.h"
#include "social/chat/ChatMgr.h"
#include "social/friends/SocialMgr.h"
#include "social/guild/GuildMgr.h"
#include "social/team/TeamMgr.h"
#include "world/roles/RoleHooks.h"

void fillSocialHooks(HookConnections&) {
    RoleHooks& roles = roleHooks();
    roles.is_teammate.fill([](RoleId roleId) { return TeamMgr::getInstance()->is_teammate(roleId); });
    roles.getSBKGuildId.fill([] { return GuildMgr::getInstance()->getSBKGuildId(); });
    roles.CancelCompractice.fill([] { SocialMgr::getInstance()->CancelCompractice(); });

    packageHooks().showSystemLine.fill([](const std::string& text) { ChatMgr::getInstance()->showSystemLine(text); });

    autoPlayHooks().teamId.fill([] { return TeamMgr::getInstance()->teamId(); });
}
