#include "journeys/WorldJourney.h"

#include "app/ClientUpdate.h"

void WorldJourney::enterWorld(int width, int height) {
    launch(width, height);
    reachRoleList();
    playSelectedRole();
}

void WorldJourney::playSelectedRole() {
    press("onPlayBtn");
    waitUntil([] { return ClientUpdate::getInstance()->currentState() == GameState::World; }, "the world");
    forgetRequests();
}
