// Entering and leaving the world. The handlers of its messages are in the files beside this one, by topic.
#include "world/World.h"

#include "app/ClientUpdate.h"
#include "app/roles/RoleListMessages.h"
#include "combat/autoplay/AutoActionMgr.h"
#include "combat/autoplay/HookSetUi.h"
#include "combat/bar/ShortCutUi.h"
#include "combat/bar/ShortCutUiLayer.h"
#include "combat/effects/SkillAnimManager.h"
#include "combat/skills/SkillManager.h"
#include "foundation/net/InitialState.h"
#include "items/inventory/PackageManager.h"
#include "quests/activities/ActivityYunMgr.h"
#include "quests/activities/GameAssistantUiNode.h"
#include "quests/dungeons/InstanceMgr.h"
#include "quests/gamble/GambleMgr.h"
#include "quests/guide/NewPlayerGuider.h"
#include "quests/ladder/LadderMgr.h"
#include "quests/log/QuestMgr.h"
#include "quests/log/TaskTraceUi.h"
#include "quests/mercenaries/MercenaryMge.h"
#include "quests/rewards/RewardMgr.h"
#include "quests/welcome/WelcomeUi.h"
#include "scene/Scene.h"
#include "social/chat/ChatMgr.h"
#include "social/chat/ChatUi.h"
#include "social/chat/HearSayMgr.h"
#include "social/chat/Quanqiutong.h"
#include "social/chat/SystemMsg.h"
#include "social/friends/RemoteRolePosMgr.h"
#include "social/friends/SocialMgr.h"
#include "social/guild/GuildMgr.h"
#include "social/prentice/MasterPrenticeMgr.h"
#include "social/ranking/RankMgr.h"
#include "social/team/TeamMgr.h"
#include "trade/exchange/ExchangeMgr.h"
#include "trade/mail/MailManager.h"
#include "trade/mall/MallMgr.h"
#include "trade/player/ExchangeBusinessMgr.h"
#include "trade/shop/ShopMgr.h"
#include "trade/stall/StallMgr.h"
#include "trade/vip/VIPMgr.h"
#include "ui/dragdrop/DropDragDelegate.h"
#include "ui/gestures/Gesture.h"
#include "ui/gestures/Joystick.h"
#include "ui/tips/ToolTip.h"
#include "world/effects/ShuangXiuMgr.h"
#include "world/ground/GroundItemManager.h"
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

void startSocialManagers() {
    ShopMgr::getInstance()->init();
    GuildMgr::getInstance()->init();
    SocialMgr::getInstance()->Init();
    TeamMgr::getInstance()->Init();
    MasterPrenticeMgr::getInstance()->Init();
}

void requestInitialState(const LocalPlayer& player) {
    using enum InitialState;
    for (const InitialState kind : {FinishedQuests, OpenQuests, Progress4, Progress10, Progress13})
        sendMessage(NET_SIC_get_role_init_state{.kind = kind});
    if (player.getGuildId() != kNoId)
        sendMessage(NET_SIC_get_role_init_state{.kind = Guild});
    GuildMgr::getInstance()->sendSBKDataRequest();
}

/// Those that start once the server knows that the world has been loaded.
void startPlayManagers() {
    PackageManager::getInstance()->init();
    GroundItemManager::getInstance()->init();
    DropDragDelegate::getInstance()->init();
    DropDragDelegate::getInstance()->attachToScene();
    NewPlayerGuider::getInstance()->init();
    GambleMgr::getInstance()->Init();
    MallMgr::getInstance()->OpenMall();
    ChatMgr::getInstance()->Init();
    HearSayMgr::getInstance()->Init();
    ExchangeBusinessMgr::getInstance()->Init();
    InstanceMgr::getInstance()->Init();
    RemoteRoleStateMgr::getInstance()->init();
    AutoActionMgr::getInstance()->Init();
    VIPMgr::getInstance()->Init();
    StallMgr::getInstance()->Init();
    RemoteRolePosMgr::getInstance()->init();
}

void applyCloakSetting(LocalPlayer& player) {
    const HookSetUi* settings = findUi<HookSetUi>();
    if (!settings || settings->isAuraShow)
        player.startCloakEffect();
    else
        player.stopCloakEffect();
}

/// Ends whatever has something on the map, and then the map.
void clearMap() {
    PackageManager::getInstance()->destroy();
    DropDragDelegate::getInstance()->detachFromScene();
    DropDragDelegate::getInstance()->destroy();
    ShuangXiuMgr::getInstance()->clear();
    SkillAnimManager::getInstance()->clearAll();
    SkillManager::getInstance()->destroy();
    RoleManager::getInstance()->freeAll();
    MapManager::getInstance()->closeMap();
}

void endManagers() {
    RemoteRolePosMgr::getInstance()->Destroy();
    GambleMgr::getInstance()->Destroy();
    MallMgr::getInstance()->Destroy();
    RemoteRoleStateMgr::getInstance()->Destroy();
    SocialMgr::getInstance()->Destroy();
    TeamMgr::getInstance()->Destroy();
    AutoActionMgr::getInstance()->Destroy();
    ChatMgr::getInstance()->Destroy();
    HearSayMgr::getInstance()->Destroy();
    ExchangeBusinessMgr::getInstance()->Destroy();
    InstanceMgr::getInstance()->Destroy();
    ShopMgr::getInstance()->destroy();
    GroundItemManager::getInstance()->destroy();
    NewPlayerGuider::getInstance()->destroy();
    VIPMgr::getInstance()->Destroy();
    GuildMgr::getInstance()->destroy();
    QuestMgr::getInstance()->destroy();
    StallMgr::getInstance()->Destroy();
    ExchangeMgr::getInstance()->Destroy();
    MasterPrenticeMgr::getInstance()->Destroy();
    RankMgr::getInstance()->Destroy();
    NameMgr2::getInstance()->Destroy();
    MailManager::getInstance()->destory();
    LadderMgr::getInstance()->destroy();
    ToolTip::getInstance()->closeString();
    MercenaryMge::getInstance()->destroy();
    ActivityYunMgr::getInstance()->destroy();
}

} // namespace

World* World::getInstance() {
    return &singleton<World>();
}

World::World() {
    privilegeHandler_.add(this, &World::onPrivilege);
    SystemMsg::getInstance();
}

void World::open() {
    LocalPlayer* player = localPlayer();
    if (!ensure(player && !isOpen()))
        return;
    ClientUpdate::getInstance()->requestState(GameState::World);
    RewardMgr::getInstance()->init();
    getScene();
    notifyUi(&HookSetUi::setConfigData);
    SkillManager::getInstance()->init();

    JoyStickUi::open();
    notifyUi(&JoyStickUi::setActivity, true);
    createRoleHeads(*player);
    createMiniMap(*player);
    openResidentWindows(*player);
    ActivityYunMgr::getInstance()->init();
    registerHandlers();
    showDeathDialogOnEntry();

    startSocialManagers();
    requestInitialState(*player);
    if (std::string name; NameMgr2::getInstance()->queryName(player->getId(), name))
        showLocalName(name);
    sendMessage(NET_SIC_load_complete{});

    startPlayManagers();
    nameArrived_ = NameMgr2::getInstance()->nameArrived.connect(this, &World::onGetName);
    TeamMgr::getInstance()->Refresh_GroupInfo();
    sendMessage(NET_SIC_get_leave_exp{});
    ExchangeMgr::getInstance()->Init();
    RewardMgr::getInstance()->sendServerActivityNotice();
    player->sendInitTitle();

    const int maxHp = player->getAttribute(kAttrMaxHp);
    if (maxHp > 0 && shareOf(player->getAttribute(kAttrHp), maxHp) < kLowHealth)
        runWarningEffect();
    applyCloakSetting(*player);
    MapManager::getInstance()->setupMiniMap(MapManager::kMiniMapScale);
    MailManager::getInstance()->init();
    MercenaryMge::getInstance()->init();
    WelcomeUi::openWelcomeUi();
    notifyUi(&HookSetUi::applyVolumes);
    scene_->addChild(Gesture::create());
}

void World::createRoleHeads(const LocalPlayer& player) {
    roleHead_ = RoleHeadUi::create();
    if (roleHead_) {
        scene_->addChild(roleHead_, kZRoleHead);
        roleHead_->setLevel(player.getShownLevel());
        roleHead_->onHpChanged(player.getAttribute(kAttrHp), player.getAttribute(kAttrMaxHp));
        roleHead_->onMpChanged(player.getAttribute(kAttrMp), player.getAttribute(kAttrMaxMp));
        roleHead_->setVIPLevel(player.getVIPLevel());
    }
    targetHead_ = SelectRoleHeadUi::create();
    if (targetHead_) {
        scene_->addChild(targetHead_, kZTargetHead);
        targetHead_->setVisible(false);
        targetHead_->setBtnVisible(false);
    }
}

void World::createMiniMap(const LocalPlayer& player) {
    miniMap_ = MiniMapUi::create();
    if (!miniMap_)
        return;
    scene_->addChild(miniMap_, kZMiniMap);
    const MapManager* maps = MapManager::getInstance();
    const Size mapSize = maps->getMapSize();
    miniMap_->set_EXP(shareOf(player.curExp, player.curMaxExp) * kPercent);
    miniMap_->setMapSize(static_cast<int>(mapSize.width), static_cast<int>(mapSize.height));
    miniMap_->onFocusPointChanged(player.getPosition());
    miniMap_->changeAreaName(maps->getMapName(maps->getCurMapId()));
    if (GameAssistantUiNode* assistant = miniMap_->get_GameAssistantNode())
        assistant->set_ModeStatus(getCurBattleMode());
}

void World::openResidentWindows(const LocalPlayer& player) {
    UiMgr* windows = UiMgr::getInstance();
    windows->openUi(kUiShortCut);
    taskTrace_ = TaskTraceUi::create();
    if (taskTrace_)
        scene_->addChild(taskTrace_, kZTaskTrace);
    if (MapManager::getInstance()->getCurMapNumber() == MapManager::kTownMap)
        windows->openUi(kUiActivityButtons);
    windows->openUi(kUiChat);
    notifyUi(&ChatUi::set_OpenFunction, player.getLevel());
    LadderMgr::getInstance()->init();

    if (roleHead_)
        roleHead_->showStateSignal.connect([] { notifyUi(&ChatUi::slotChangeShowState); });
    showExperience(player);
    if (auto* skillBar = getUiNodeByTag<ShortCutUiLayer>(kUiShortCut)) {
        skillBar->attackSignal.connect(this, &World::onAttackBtnPressed);
        skillBar->skillSignal.connect(this, &World::onManualAttrackBtnPressed);
    }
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
    SystemMsg::getInstance()->clear();
    Quanqiutong::getInstance()->clear();
    if (miniMap_)
        miniMap_->stopShouChongAnimation();
    firstRecharge_ = false;
    stopServerAnimation();
    clearMap();
    stopWarningEffect();

    scene_.reset();
    roleHead_.reset();
    targetHead_.reset();
    miniMap_.reset();
    taskTrace_.reset();
    clearRemoteList();
    mapChange_.reset();
    awaitedKiller_.reset();

    nameArrived_ = {};
    endManagers();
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
