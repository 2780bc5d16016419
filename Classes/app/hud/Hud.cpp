/*
 * Builds the parts of the display, hangs them on the world's scene and keeps a reference to each
 * until release(). Each create call needs the scene, and the portraits and the mini map also need
 * the local player, whose current values they copy in at once. Later changes come from outside
 * through the getters, which give null before creation and after release().
 */
#include "app/hud/Hud.h"

#include "app/hud/MiniMapUi.h"
#include "app/hud/RoleHeadUi.h"
#include "app/hud/SelectRoleHeadUi.h"
#include "quests/activities/GameAssistantUiNode.h"
#include "quests/log/TaskTraceUi.h"
#include "scene/Scene.h"
#include "ui/UiConstants.h"
#include "world/World.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/plates/HealthColor.h"

namespace {

constexpr float kPercent = 100;

Scene* worldScene() {
    return World::getInstance()->findScene();
}

} // namespace

Hud* Hud::getInstance() {
    return &singleton<Hud>();
}

void Hud::createRoleHeads() {
    const LocalPlayer* player = localPlayer();
    Scene* scene = worldScene();
    if (!ensure(player && scene))
        return;
    // If creation fails the reference stays null, and the rest of the display goes on without this
    // part.
    roleHead_ = RoleHeadUi::create();
    if (roleHead_) {
        scene->addChild(roleHead_, kZRoleHead);
        // Changes reported before the portrait existed reached nobody, so it is brought up to date
        // here.
        roleHead_->setLevel(player->getShownLevel());
        roleHead_->onHpChanged(player->getAttribute(kAttrHp), player->getAttribute(kAttrMaxHp));
        roleHead_->onMpChanged(player->getAttribute(kAttrMp), player->getAttribute(kAttrMaxMp));
        roleHead_->setVIPLevel(player->getVIPLevel());
    }
    targetHead_ = SelectRoleHeadUi::create();
    if (targetHead_) {
        scene->addChild(targetHead_, kZTargetHead);
        // The target's portrait exists from now on but is hidden, so a pointer from its getter
        // does not mean that a target is on show.
        targetHead_->setVisible(false);
        targetHead_->setBtnVisible(false);
    }
}

void Hud::createMiniMap() {
    const LocalPlayer* player = localPlayer();
    Scene* scene = worldScene();
    if (!ensure(player && scene))
        return;
    miniMap_ = MiniMapUi::create();
    if (!miniMap_)
        return;
    scene->addChild(miniMap_, kZMiniMap);
    const MapManager* maps = MapManager::getInstance();
    const Size mapSize = maps->getMapSize();
    // The bar takes a percentage: a share of 0.25 goes in as 25.
    miniMap_->set_EXP(shareOf(player->curExp, player->curMaxExp) * kPercent);
    miniMap_->setMapSize(static_cast<int>(mapSize.width), static_cast<int>(mapSize.height));
    miniMap_->onFocusPointChanged(player->getPosition());
    miniMap_->changeAreaName(maps->getMapName(maps->getCurMapId()));
    if (GameAssistantUiNode* assistant = miniMap_->get_GameAssistantNode())
        assistant->set_ModeStatus(World::getInstance()->getCurBattleMode());
}

void Hud::createTaskTrace() {
    Scene* scene = worldScene();
    if (!ensure(scene))
        return;
    taskTrace_ = TaskTraceUi::create();
    if (taskTrace_)
        scene->addChild(taskTrace_, kZTaskTrace);
}

// Drops only the references held here and does not take the parts off the scene. Calling it twice
// does no harm.
void Hud::release() {
    roleHead_.reset();
    targetHead_.reset();
    miniMap_.reset();
    taskTrace_.reset();
}

// The getters lend plain pointers. Fetch them anew for each use, as release() may end the part's
// life.
MiniMapUi* Hud::getMiniMapUi() const {
    return miniMap_;
}

RoleHeadUi* Hud::getRoleHeadUi() const {
    return roleHead_;
}

SelectRoleHeadUi* Hud::getSelectRoleHeadUi() const {
    return targetHead_;
}

TaskTraceUi* Hud::getTaskTraceUi() const {
    return taskTrace_;
}
