#include "app/ClientUpdate.h"

#include "app/AppMessages.h"
#include "app/AppTexts.h"
#include "app/JavaNatives.h"
#include "app/NewsBackOff.h"
#include "app/loading/CrossSceneUI.h"
#include "app/login/Login.h"
#include "app/roles/CreateRole.h"
#include "app/roles/SelectRole.h"
#include "foundation/net/TcpClient.h"
#include "foundation/time/Clock.h"
#include "scene/Director.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/WorldServices.h"

using namespace app_texts;

using engine::Director;

namespace {

constexpr int64_t kDelayRequestMilliseconds = 10000;

void leaveWorld() {
    worldServices::run(WorldMoment::Leaving);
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
    runningMilliseconds_ += static_cast<int64_t>(seconds * kMillisecondsInASecond);
    followRequestedState();

    if (CrossSceneUI::getInstance()->isUp())
        updateBehindMapChange(seconds);
    else
        updateState(seconds);

    worldServices::run(WorldMoment::FrameEnding, seconds);
    if (backToServerList_)
        gotoSelectServer();
    NewsBackOff::getInstance()->newsUpdate(seconds);
    JavaNatives::getInstance()->publishAnswers();
}

void ClientUpdate::followRequestedState() {
    // A world that is left as soon as it has opened never becomes the current state, and would stay open for good.
    if (requestedState_ != GameState::World && currentState_ != GameState::World && World::getInstance()->isOpen())
        leaveWorld();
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
        worldServices::run(WorldMoment::WorldFrameBehindMapChange, seconds);
    } else {
        c_tcp_client::getSingleton()->step();
    }
}

void ClientUpdate::updateState(float seconds) {
    c_tcp_client::getSingleton()->step();
    worldServices::run(WorldMoment::FrameStarted, seconds);

    if (requestedState_ == GameState::World) {
        worldServices::run(WorldMoment::WorldFrame, seconds);
        requestDelayWhenDue();
    } else if (requestedState_ == GameState::Login) {
        Login::getInstance()->update(seconds);
    }
    frameSignal.emit(seconds);
}

void ClientUpdate::requestDelayWhenDue() {
    if (runningMilliseconds_ - lastDelayRequest_ <= kDelayRequestMilliseconds)
        return;
    lastDelayRequest_ = runningMilliseconds_;
    sendMessage(NET_SIC_get_delay{});
}

void ClientUpdate::connected() {
    if (ensure(firstRequest_) && connectionTarget_ != ConnectionTarget::None)
        sendMessage(*firstRequest_);
}

void ClientUpdate::disconnected() {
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
    Login::getInstance()->open(true);
    Director::instance().replaceScene(Login::getInstance()->getScene());
    SelectRole::getInstance()->clearRole();
    online_ = false;
    backToServerList_ = false;
}
