#include "social/SocialHooks.h"

#include "combat/autoplay/AutoPlayHooks.h"
#include "items/inspect/InspectHooks.h"
#include "items/inventory/PackageHooks.h"
#include "social/chat/ChatMgr.h"
#include "social/chat/ChatUi.h"
#include "social/friends/SocialMgr.h"
#include "social/guild/GuildMgr.h"
#include "social/profile/RoleInfoUi.h"
#include "social/team/TeamMgr.h"
#include "ui/windows/UiMgr.h"
#include "world/WorldFeatureHooks.h"
#include "world/roles/RoleHooks.h"

void fillSocialHooks(HookConnections& connections) {
    RoleHooks& roles = roleHooks();
    roles.is_teammate.fill([](RoleId roleId) { return TeamMgr::getInstance()->is_teammate(roleId); });
    roles.getSBKGuildId.fill([] { return GuildMgr::getInstance()->getSBKGuildId(); });
    roles.CancelCompractice.fill([] { SocialMgr::getInstance()->CancelCompractice(); });

    packageHooks().showSystemLine.fill([](const std::string& text) { ChatMgr::getInstance()->showSystemLine(text); });

    WorldFeatureHooks& world = worldFeatureHooks();
    world.showSystemLine.fill([](const std::string& line) { ChatMgr::getInstance()->showSystemLine(line); });
    connections.push_back(world.levelShown.connect([](int level) { notifyUi(&ChatUi::set_OpenFunction, level); }));
    connections.push_back(
        world.experienceShown.connect([](float segments) { notifyUi(&ChatUi::setPlayerExp, segments); }));

    connections.push_back(
        inspectHooks().roleInfoShown.connect([](RoleId id) { notifyUi(&RoleInfoUi::updateData, id); }));

    autoPlayHooks().teamId.fill([] { return TeamMgr::getInstance()->teamId(); });
}
