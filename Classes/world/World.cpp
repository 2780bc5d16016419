// Entering and leaving the world. The handlers of its messages are in the files beside this one, by topic.
#include "world/World.h"
#include "world/WorldEventMessages.h"
#include "world/WorldMessages.h"
#include "world/WorldQueues.h"

#include "foundation/account/RoleListMessages.h"
#include "foundation/net/InitialState.h"
#include "quests/activities/GameAssistantUiNode.h"
#include "quests/log/TaskTraceUi.h"
#include "scene/Scene.h"
#include "social/chat/ChatUi.h"
#include "ui/UiConstants.h"
#include "world/WorldServices.h"
#include "world/hud/HealthColor.h"
#include "world/hud/MiniMapUi.h"
#include "world/hud/RoleHeadUi.h"
#include "world/hud/SelectRoleHeadUi.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/inspect/RemoteRoleStateMgr.h"
#include "world/roles/names/NameMgr2.h"

namespace {

constexpr float kExperienceSegments = 10;
constexpr float kPercent = 100;

void requestInitialState(const LocalPlayer& player) {
    using enum InitialState;
    for (const InitialState kind : {FinishedQuests, OpenQuests, Progress4, Progress10, Progress13})
        sendMessage(NET_SIC_get_role_init_state{.kind = kind});
    if (player.getGuildId() != kNoId)
        sendMessage(NET_SIC_get_role_init_state{.kind = Guild});
}

} // namespace

World* World::getInstance() {
    return &singleton<World>();
}

World::World() {
    privilegeHandler_.add(this, &World::onPrivilege);
}

World::~World() = default;

void World::open() {
    LocalPlayer* player = localPlayer();
    if (!ensure(player && !isOpen()))
        return;
    worldServices::run(WorldMoment::Entering);
    getScene();
    worldServices::run(WorldMoment::SceneCreated);
    registerHandlers();
    showDeathDialogOnEntry();

    worldServices::run(WorldMoment::HandlersAdded);
    requestInitialState(*player);
    worldServices::run(WorldMoment::StateRequested);
    if (std::string name; NameMgr2::getInstance()->queryName(player->getId(), name))
        showLocalName(name);
    sendMessage(NET_SIC_load_complete{});

    worldServices::run(WorldMoment::Loaded);
    nameArrived_ = NameMgr2::getInstance()->nameArrived.connect(this, &World::onGetName);
    worldServices::run(WorldMoment::NamesFollowed);
    sendMessage(NET_SIC_get_leave_exp{});
    worldServices::run(WorldMoment::LeaveExpAsked);
    player->sendInitTitle();

    const int maxHp = player->getAttribute(kAttrMaxHp);
    if (maxHp > 0 && shareOf(player->getAttribute(kAttrHp), maxHp) < kLowHealth)
        runWarningEffect();
    worldServices::run(WorldMoment::Entered);
}

void World::createRoleHeads() {
    const LocalPlayer* player = localPlayer();
    if (!ensure(player && scene_))
        return;
    roleHead_ = RoleHeadUi::create();
    if (roleHead_) {
        scene_->addChild(roleHead_, kZRoleHead);
        roleHead_->setLevel(player->getShownLevel());
        roleHead_->onHpChanged(player->getAttribute(kAttrHp), player->getAttribute(kAttrMaxHp));
        roleHead_->onMpChanged(player->getAttribute(kAttrMp), player->getAttribute(kAttrMaxMp));
        roleHead_->setVIPLevel(player->getVIPLevel());
    }
    targetHead_ = SelectRoleHeadUi::create();
    if (targetHead_) {
        scene_->addChild(targetHead_, kZTargetHead);
        targetHead_->setVisible(false);
        targetHead_->setBtnVisible(false);
    }
}

void World::createMiniMap() {
    const LocalPlayer* player = localPlayer();
    if (!ensure(player && scene_))
        return;
    miniMap_ = MiniMapUi::create();
    if (!miniMap_)
        return;
    scene_->addChild(miniMap_, kZMiniMap);
    const MapManager* maps = MapManager::getInstance();
    const Size mapSize = maps->getMapSize();
    miniMap_->set_EXP(shareOf(player->curExp, player->curMaxExp) * kPercent);
    miniMap_->setMapSize(static_cast<int>(mapSize.width), static_cast<int>(mapSize.height));
    miniMap_->onFocusPointChanged(player->getPosition());
    miniMap_->changeAreaName(maps->getMapName(maps->getCurMapId()));
    if (GameAssistantUiNode* assistant = miniMap_->get_GameAssistantNode())
        assistant->set_ModeStatus(getCurBattleMode());
}

void World::createTaskTrace() {
    if (!ensure(scene_))
        return;
    taskTrace_ = TaskTraceUi::create();
    if (taskTrace_)
        scene_->addChild(taskTrace_, kZTaskTrace);
}

void World::registerHandlers() {
    handlers_.add(this, &World::onSynchronizeStand, &World::onSynchronizeWalk, &World::onGetRemoteRoleState,
                  &World::onRemoveRemote, &World::onSkill, &World::onHPChange, &World::onRoleDead, &World::onRevive,
                  &World::onMainAttrChange, &World::onMultiAttrChange, &World::onOtherAttrChange,
                  &World::onOtherMultiAttrChange, &World::onGetRemoteCreatureState, &World::onRoleLevelChanged,
                  &World::onRoleLevelChangedEx, &World::onSpecialMove, &World::onHitTarget, &World::onRoleExpChanged,
                  &World::onRoleExpChangedEx, &World::onGotoNewMap, &World::onGetLocalRoleDayClearData,
                  &World::onEnumRoleList, &World::onReturnSelectRole, &World::onGetRoleTitles, &World::onUseRoleTitle,
                  &World::onAddRoleTitle, &World::ondeleteRoleTitle, &World::onOtherRoleTitleChange,
                  &World::onInitActiveInfo, &World::onGetLeaveExpInfo, &World::onPickupLeaveExp,
                  &World::onChangeRoleName);
}

void World::close() {
    worldServices::run(WorldMoment::Closing);
    firstRecharge_ = false;
    stopServerAnimation();
    worldServices::run(WorldMoment::MapClosing);
    stopWarningEffect();

    scene_.reset();
    roleHead_.reset();
    targetHead_.reset();
    miniMap_.reset();
    taskTrace_.reset();
    clearRemoteList();
    mapChange_.reset();
    awaitedKiller_.reset();
    worldServices::run(WorldMoment::SceneReleased);

    nameArrived_ = {};
    worldServices::run(WorldMoment::NamesLeft);
    handlers_.clear();
}

void World::update(float seconds) {
    if (miniMap_)
        miniMap_->update(seconds);
    buildQueuedRoles();
}

void World::showLocalName(const std::string& name) {
    if (LocalPlayer* player = localPlayer())
        player->setName(name);
    if (roleHead_)
        roleHead_->setRoleName(name);
}

void World::showExperience(const LocalPlayer& player) {
    notifyUi(&ChatUi::setPlayerExp, shareOf(player.curExp, player.curMaxExp) * kExperienceSegments);
}

Scene* World::getScene() {
    if (!scene_)
        scene_ = Scene::create();
    return scene_;
}

Scene* World::findScene() const {
    return scene_;
}

MiniMapUi* World::getMiniMapUi() const {
    return miniMap_;
}

RoleHeadUi* World::getRoleHeadUi() const {
    return roleHead_;
}

SelectRoleHeadUi* World::getSelectRoleHeadUi() const {
    return targetHead_;
}

TaskTraceUi* World::getTaskTraceUi() const {
    return taskTrace_;
}

eBattleMode World::getCurBattleMode() const {
    return roleHead_ ? roleHead_->getCurrentBattleMode() : kBattleNone;
}
