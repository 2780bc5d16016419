// Entering and leaving the world. The handlers of its messages are in the files beside this one, by topic.
#include "world/World.h"
#include "world/WorldEventMessages.h"
#include "world/WorldMessages.h"
#include "world/WorldQueues.h"

#include "foundation/account/RoleListMessages.h"
#include "foundation/net/InitialState.h"
#include "scene/Scene.h"
#include "world/WorldFeatureHooks.h"
#include "world/WorldServices.h"
#include "world/display/HudHooks.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"
#include "world/roles/plates/HealthColor.h"

namespace {

// The bar counts in segments: a quarter of the needed experience is emitted as 2.5.
constexpr float kExperienceSegments = 10;

void requestInitialState(const LocalPlayer& player) {
    using enum InitialState;
    for (const InitialState kind : {FinishedQuests, OpenQuests, Progress4, Progress10, Progress13})
        sendMessage(NET_SIC_get_role_init_state{.kind = kind});
    // A player without a guild has nothing to ask for here.
    if (player.getGuildId() != kNoId)
        sendMessage(NET_SIC_get_role_init_state{.kind = Guild});
}

} // namespace

World* World::getInstance() {
    return &singleton<World>();
}

World::World() {
    // Kept apart from handlers_, because isOpen() takes any handler in there as a sign that the
    // world is open.
    privilegeHandler_.add(this, &World::onPrivilege);
}

// Defined here because the header only declares QueuedStates, and destroying its unique_ptr needs
// the full type.
World::~World() = default;

// The order matters: the scene exists before the handlers that may draw on it, and the handlers
// exist before the requests whose answers they receive. Features hook in between through the
// moments, so moving a step also changes what they find ready.
void World::open() {
    LocalPlayer* player = localPlayer();
    if (!ensure(player && !isOpen()))
        return;
    worldServices::run(WorldMoment::Entering);
    getScene();
    worldServices::run(WorldMoment::SceneCreated);
    // From here on isOpen() is true.
    registerHandlers();
    showDeathDialogOnEntry();

    worldServices::run(WorldMoment::HandlersAdded);
    requestInitialState(*player);
    worldServices::run(WorldMoment::StateRequested);
    // A name that is already known is shown at once; one that arrives later comes through the
    // connection made below.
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
    // A maximum of zero gives no share to compare, so no warning is shown then.
    if (maxHp > 0 && shareOf(player->getAttribute(kAttrHp), maxHp) < kLowHealth)
        runWarningEffect();
    worldServices::run(WorldMoment::Entered);
}

void World::registerHandlers() {
    // A new handler for messages within the world belongs in this list; close() drops them all
    // together.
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
    // The effects are stopped while the scene still exists.
    stopWarningEffect();

    scene_.reset();
    hudHooks().release();
    // States still in the queues would otherwise be built on the next visit, on another map.
    clearRemoteList();
    // Ends a change of map that was under way, so isChangingMap() is false afterwards.
    mapChange_.reset();
    awaitedKiller_.reset();
    worldServices::run(WorldMoment::SceneReleased);

    nameArrived_ = {};
    worldServices::run(WorldMoment::NamesLeft);
    // Last, so that isOpen() stays true through the closing moments above.
    handlers_.clear();
}

void World::update(float seconds) {
    hudHooks().miniMap.update(seconds);
    buildQueuedRoles();
}

void World::showLocalName(const std::string& name) {
    // The portrait gets the name even when there is no local player to carry it.
    if (LocalPlayer* player = localPlayer())
        player->setName(name);
    hudHooks().portrait.setRoleName(name);
}

void World::showExperience(const LocalPlayer& player) {
    worldFeatureHooks().experienceShown.emit(shareOf(player.curExp, player.curMaxExp) * kExperienceSegments);
}

// scene_ keeps the scene alive, so the pointer should not be held beyond close(). Calling this
// after close() creates a new scene; findScene() does not.
Scene* World::getScene() {
    if (!scene_)
        scene_ = Scene::create();
    return scene_;
}

Scene* World::findScene() const {
    return scene_;
}

eBattleMode World::getCurBattleMode() const {
    // The portrait holds the battle mode, and has none to give when the result is kBattleNone by
    // default.
    return hudHooks().portrait.getCurrentBattleMode().value_or(kBattleNone);
}
