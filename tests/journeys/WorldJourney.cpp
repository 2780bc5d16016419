/*
 * Carries out the steps shared by the world tests: entering, travelling, spawning and waiting. The
 * ways in all end in playSelectedRole, which leaves the player in the world with an empty record
 * of requests. Changes are made on the sample server first, and the helpers then wait until the
 * client shows them.
 */
#include "journeys/WorldJourney.h"

#include "quests/welcome/WelcomeUi.h"
#include "world/map/mapCrossEffect.h"

#include "app/ClientUpdate.h"
#include "app/StartupFiles.h"
#include "foundation/db/DbManager.h"
#include "foundation/db/Query.h"
#include "platform/Platform.h"
#include "scene/Node.h"
#include "social/chat/ChatAnswers.h"
#include "world/World.h"
#include "world/map/MapManager.h"
#include "world/roles/Role.h"
#include "world/roles/RoleRegistry.h"

void WorldJourney::enterWorld(int width, int height) {
    launch(width, height);
    reachRoleList();
    playSelectedRole();
}

void WorldJourney::enterWorldAfter(std::initializer_list<std::string> statements) {
    launch();
    reachRoleList();
    // The file cannot be written to.
    const std::string file = engine::Platform::current().writableFolder() + kDatabaseFile;
    // The statements run on a copy in memory, so the file stays as it is. A failed assertion
    // leaves this function only; the calling test runs on.
    ASSERT_TRUE(c_db_manager::getSingleton()->create_a_connection(file, databaseKey(), /*copyToMemory=*/true));
    for (const std::string& sql : statements) {
        Query change(sql);
        ASSERT_FALSE(change.failed()) << sql;
        change.next();
    }
    // The list of maps has been read by now.
    MapManager::getInstance()->destroy();
    MapManager::getInstance()->init();
    playSelectedRole();
}

void WorldJourney::playSelectedRole() {
    server().feature<ChatAnswers>().talkative = false;
    press("onPlayBtn");
    waitUntil([] { return ClientUpdate::getInstance()->currentState() == GameState::World; }, "the world");
    // The greeting is closed unless a test asked to keep it. The camera must have finished before
    // positions on the screen can be relied on.
    if (!keepGreeting && WelcomeUi::isOpenWelcomeUi()) {
        press("onOkBtnPressed");
        waitUntil([] { return !mapCrossEffect::getInstance()->isRunning(); }, "the camera to come down");
    }
    // Requests made on the way in are dropped, so a later check sees just what the test itself
    // caused.
    forgetRequests();
}

void WorldJourney::travelTo(MapNumber map, Vec2 position) {
    world().teleport(map, position);
    // Gives the client a chance to begin the change; otherwise the wait could end at once on the
    // old map.
    step();
    waitUntil([] { return !World::getInstance()->isChangingMap(); }, "the new map");
    waitForRoles();
}

// The offset counts from the position the server holds for the player, and the id is returned only
// when the client has built the role.
RoleId WorldJourney::spawnNearby(uint32_t typeId, Vec2 offset) {
    const RoleId id = world().spawn(typeId, world().player().position + offset).id;
    waitForRoles();
    return id;
}

// Takes the server's list as the measure: each role on it must exist in the client and be more
// than a proxy. Roles that only the client still has are not noticed.
void WorldJourney::waitForRoles() {
    const auto isBuilt = [](const SampleRole* role) {
        const Role* shown = RoleManager::getInstance()->findRole(role->id);
        return shown && shown->getCreatureType() != kCreatureProxy;
    };
    waitUntil([&] { return std::ranges::all_of(world().rolesOnMap(), isBuilt); }, "the roles on the map");
    // A new role takes two frames to load its look and its first state.
    step();
    step();
}

// Without a map the point comes back unchanged.
Vec2 WorldJourney::onScreen(Vec2 mapPoint) {
    const Node* map = MapManager::getInstance()->getMapNode();
    return map ? map->toWorldSpace(mapPoint) : mapPoint;
}
