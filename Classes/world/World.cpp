#include "world/World.h"

#include "scene/Scene.h"

World* World::getInstance() {
    return &singleton<World>();
}

Scene* World::getScene() {
    if (!scene_)
        scene_ = make<Scene>();
    return scene_;
}

// TODO(world): entering and leaving, the heads-up parts, the world's messages and the change of map.
World::World() = default;
void World::open() {}
void World::close() {}
void World::update(float) {}
void World::changeRoleName(const std::string&) {}
void World::gotoNewMapUpdate(float) {}
void World::runWarningEffect() {}
void World::stopWarningEffect() {}

MiniMapUi* World::getMiniMapUi() const {
    return nullptr;
}

RoleHeadUi* World::getRoleHeadUi() const {
    return nullptr;
}

SelectRoleHeadUi* World::getSelectRoleHeadUi() const {
    return nullptr;
}

eBattleMode World::getCurBattleMode() const {
    return kBattleNone;
}

Scene* World::findScene() const {
    return scene_;
}

TaskTraceUi* World::getTaskTraceUi() const {
    return nullptr;
}
