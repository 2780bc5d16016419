/*
 * Drives one frame of the game: update() runs queued Java reports, follows a requested change of
 * state, updates either the map change or the active state, and finally publishes answers for
 * Java. Two states are kept: updates go by requestedState_, while currentState_ trails it until
 * the old controller has been closed. The connection's signals feed connected(), which sends the
 * stored first request, and disconnected(), which leads the player back to the server list through
 * a message box. init() has to come first, as it schedules update() and connects those signals.
 */
#include "app/ClientUpdate.h"

#include "app/AppMessages.h"
#include "app/AppTexts.h"
#include "app/AudioPlayer.h"
#include "app/JavaNatives.h"
#include "app/NewsBackOff.h"
#include "app/loading/CrossSceneUI.h"
#include "app/login/Login.h"
#include "app/roles/CreateRole.h"
#include "app/roles/SelectRole.h"
#include "combat/autoplay/AutoActionMgr.h"
#include "combat/autoplay/AutoSelfProtectMgr.h"
#include "combat/effects/SkillAnimManager.h"
#include "combat/skills/SkillManager.h"
#include "foundation/net/TcpClient.h"
#include "foundation/time/Clock.h"
#include "items/inventory/PackageManager.h"
#include "quests/activities/ActivityMgr.h"
#include "quests/activities/ActivityYunMgr.h"
#include "quests/dungeons/InstanceMgr.h"
#include "quests/gamble/GambleMgr.h"
#include "quests/ladder/LadderMgr.h"
#include "quests/mercenaries/MercenaryMge.h"
#include "quests/rewards/RewardMgr.h"
#include "quests/talk/NPCScriptMgr.h"
#include "scene/Director.h"
#include "social/chat/ChatMgr.h"
#include "trade/stall/StallMgr.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/layout/UiResourceMgr.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/animation/AnimationCache.h"
#include "world/animation/AnimationPlayer.h"
#include "world/ground/CorpseMgr.h"
#include "world/ground/GroundItemManager.h"
#include "world/map/MapManager.h"
#include "world/map/mapCrossEffect.h"
#include "world/roles/RoleManager.h"
#include "world/roles/names/NameMgr2.h"

using namespace app_texts;

using engine::Director;

namespace {

constexpr int64_t kDelayRequestMilliseconds = 10000;

// Clears the managers that hold the world's contents as well as closing World itself, which is
// more than closeController() does for this state.
void leaveWorld() {
    RoleManager::getInstance()->destory();
    GroundItemManager::getInstance()->destroy();
    PackageManager::getInstance()->destroy();
    SkillAnimManager::getInstance()->clearAll();
    MapManager::getInstance()->destroy();
    World::getInstance()->close();
    MercenaryMge::getInstance()->clear();
    // A change of map that was cut short would keep the next state's frames behind its screen.
    CrossSceneUI::getInstance()->close();
}

// Reached with requestedState_ at World and no map-change screen up. SkillManager is also updated
// by updateBehindMapChange(), but a frame takes only one of the two paths.
void updateWorld(float seconds) {
    RoleManager::getInstance()->update(seconds);
    MapManager::getInstance()->update(seconds);
    World::getInstance()->update(seconds);
    SkillManager::getInstance()->update(seconds);
    SkillAnimManager::getInstance()->update(seconds);
    GroundItemManager::getInstance()->update(seconds);
    AutoActionMgr::getInstance()->Update(seconds);
    AutoSelfProtectMgr::getInstance()->SelfProtect_Check();
    ChatMgr::getInstance()->Update();
    RewardMgr::getInstance()->update(seconds);
    StallMgr::getInstance()->update(seconds);
    NameMgr2::getInstance()->update(seconds);
    InstanceMgr::getInstance()->update(seconds);
    CorpseMgr::getInstance()->update(seconds);
    AnimationPlayer::getInstance()->update(seconds);
    PackageManager::getInstance()->update(seconds);
    mapCrossEffect::getInstance()->updateEffect(seconds);
    LadderMgr::getInstance()->update(seconds);
    ActivityYunMgr::getInstance()->update(seconds);
}

} // namespace

void closeController(GameState state) {
    switch (state) {
    case GameState::Login:
        return Login::getInstance()->close();
    case GameState::CreateRole:
        return CreateRole::getInstance()->close();
    case GameState::SelectRole:
        return SelectRole::getInstance()->close();
    case GameState::World:
        return World::getInstance()->close();
    case GameState::None:
        return;
    }
}

ClientUpdate* ClientUpdate::getInstance() {
    return &singleton<ClientUpdate>();
}

void ClientUpdate::init() {
    online_ = false;
    firstRequest_.reset();
    connectionTarget_ = ConnectionTarget::None;
    onConnected_ = c_tcp_client::getSingleton()->connectedSignal.connect(this, &ClientUpdate::connected);
    onDisconnected_ = c_tcp_client::getSingleton()->disconnectedSignal.connect(this, &ClientUpdate::disconnected);
    Director::instance().scheduler().scheduleUpdate(this, [this](float seconds) { update(seconds); });
}

void ClientUpdate::destroy() {
    Director::instance().scheduler().unscheduleUpdate(this);
    firstRequest_.reset();
}

void ClientUpdate::update(float seconds) {
    JavaNatives::getInstance()->runReports();
    // The fraction of a millisecond is cut in each frame: 0.0167 s adds 16.
    runningMilliseconds_ += static_cast<int64_t>(seconds * kMillisecondsInASecond);
    followRequestedState();

    // Asked after followRequestedState(), because leaving the world closes this screen and the
    // frame then belongs to updateState().
    if (CrossSceneUI::getInstance()->isUp())
        updateBehindMapChange(seconds);
    else
        updateState(seconds);

    ActivityMgr::getInstance()->update(seconds);
    GambleMgr::getInstance()->update(seconds);
    if (backToServerList_)
        gotoSelectServer();
    NewsBackOff::getInstance()->newsUpdate(seconds);
    // Last, so that Java sees what this frame has changed.
    JavaNatives::getInstance()->publishAnswers();
}

void ClientUpdate::followRequestedState() {
    // A world that is left as soon as it has opened never becomes the current state, and would stay open for good.
    if (requestedState_ != GameState::World && currentState_ != GameState::World && World::getInstance()->isOpen())
        leaveWorld();
    // The flag delays the close by one frame. After a request to go from Login to World, the first
    // frame finds it true, clears it and returns; the second closes Login, makes World current and
    // sets the flag again. The updates go by the requested state in both frames. While the two
    // states agree, the flag isn't touched.
    if (requestedState_ == currentState_ || std::exchange(closeWaitsAFrame_, false))
        return;
    if (currentState_ == GameState::World)
        leaveWorld();
    else
        closeController(currentState_);
    currentState_ = requestedState_;
    closeWaitsAFrame_ = true;
}

/// In the world the received messages wait: their handlers would find the map half built.
void ClientUpdate::updateBehindMapChange(float seconds) {
    if (requestedState_ == GameState::World) {
        World::getInstance()->gotoNewMapUpdate(seconds);
        SkillManager::getInstance()->update(seconds);
    } else {
        c_tcp_client::getSingleton()->step();
    }
}

void ClientUpdate::updateState(float seconds) {
    c_tcp_client::getSingleton()->step();
    UiResourceMgr::getInstance()->update(seconds);
    AnimationCache::getInstance()->update(seconds);
    AudioPlayer::getSigletonPtr()->update(seconds);
    NPCScriptMgr::getInstance()->update(seconds);

    // Read after step(), so a state requested by a message handler is the one updated in this
    // frame.
    if (requestedState_ == GameState::World) {
        updateWorld(seconds);
        requestDelayWhenDue();
    } else if (requestedState_ == GameState::Login) {
        Login::getInstance()->update(seconds);
    }
    frameSignal.emit(seconds);
}

void ClientUpdate::requestDelayWhenDue() {
    // The limit must be exceeded: after a request at 4000 the next goes out past 14000, not at it.
    // Time in other states counts too, so entering the world late sends one in its first updated
    // frame.
    if (runningMilliseconds_ - lastDelayRequest_ <= kDelayRequestMilliseconds)
        return;
    lastDelayRequest_ = runningMilliseconds_;
    sendMessage(NET_SIC_get_delay{});
}

void ClientUpdate::connected() {
    // A target of None keeps a stored request from being sent on a new connection.
    if (ensure(firstRequest_) && connectionTarget_ != ConnectionTarget::None)
        sendMessage(*firstRequest_);
}

void ClientUpdate::disconnected() {
    // gotoSelectServer() clears online_, so a connection lost after the return to the server list
    // brings up no box.
    if (!online_)
        return;
    // The map-change screen would cover the box and swallow its touches.
    if (CrossSceneUI::getInstance()->isUp())
        CrossSceneUI::getInstance()->close();
    UiMgr::getInstance()->closeAllOpendUi();
    Login::getInstance()->hideTip();
    showMessageBox(kDisconnected, /*title=*/"").onOk(this, &ClientUpdate::onMessageBoxOk);
}

void ClientUpdate::onMessageBoxOk() {
    gotoSelectServer();
}

void ClientUpdate::gotoSelectServer() {
    UiMgr::getInstance()->closeAllOpendUi();
    // Opening comes first: it requests the Login state, and the scene is taken from the controller
    // afterwards.
    Login::getInstance()->open(true);
    Director::instance().replaceScene(Login::getInstance()->getScene());
    SelectRole::getInstance()->clearRole();
    online_ = false;
    // Cleared here, or update() would come back to the server list in every frame.
    backToServerList_ = false;
}
