/*
 * Runs the server list's window: it switches between the quick and the full page, and starts
 * connections from its buttons. Each way to connect ends in _Connect_to_the_server_select, which
 * starts the watch, opens loginTime and hands over to Login. stage_ records how far the attempt
 * has come. Either a later stage stops the watch, or it runs out and _Connect_Error_Return ends
 * the attempt; that also clears stage_, which the next attempt needs to get a watch of its own.
 */
#include "app/login/ServerListUiLayer.h"

#include "app/Backdrop.h"
#include "app/JavaBridge.h"
#include "app/login/Login.h"
#include "app/login/LoginTexts.h"
#include "app/login/SavedLogin.h"
#include "app/login/ServerListUi.h"
#include "app/login/ServerPages.h"
#include "app/login/loginTime.h"
#include "foundation/text/StringMgr.h"
#include "ui/WindowKit.h"
#include "ui/tips/ToolTip.h"

using namespace login_texts;

namespace {

constexpr int kTagBackdrop = 2;
constexpr int kTagSwitchAccount = 3;

/// The one channel whose players switch accounts from inside the game.
constexpr int kPlatformWithAccountSwitch = 11;

constexpr auto kWatchTimer = "connectWatch";
constexpr float kWatchSeconds = 10;
constexpr int kFailureTipSeconds = 1;
constexpr int kTextJoinTimedOut = 313;

// None has no text of its own; the caller filters it out first.
std::string failureText(eCTTSE stage) {
    if (stage == eCTTSE::Maintenance)
        return kUnderMaintenance;
    return uiText(stage == eCTTSE::LoginServer ? kTextConnectTimedOut : kTextJoinTimedOut);
}

} // namespace

// The keys are strings that the compiler does not check, and their spelling differs from that of
// the methods: "onBackbtn" leads to onBackBtn.
Selectors ServerListUiLayer::selectors() {
    return {
        {"onTuiJianFuWuQibtn", &ServerListUiLayer::onTuiJianFuWuQiBtn},
        {"onShangCiDengLubtn", &ServerListUiLayer::onShangCiDengLuBtn},
        {"onBackbtn", &ServerListUiLayer::onBackBtn},
        {"onGengDuoServebtn", &ServerListUiLayer::onGengDuoServeBtn},
        {"onFanHuibtn", &ServerListUiLayer::onFanHuiBtn},
        {"onJinRuYouXibtn", &ServerListUiLayer::onJinRuYouXiBtn},
        {"onSwitchAccount", &ServerListUiLayer::onSwitchAccount},
    };
}

void ServerListUiLayer::onNodeLoaded() {
    centerOnScreen();
    stretchOverScreen(child(kTagBackdrop));
    // The order matters: showUI uses the page number as index, so each page must stand at the
    // position equal to its tag.
    pages_ = {child<Server_node>(kQuickPage), child<Server_node>(kFullPage)};
    for (Server_node* page : pages_) {
        if (page) {
            page->Xinit();
            // A page starts out marked as shown, so this first call does take effect and moves it
            // off the screen.
            page->showMy(false);
        }
    }
    if (auto* button = child<Button>(kTagSwitchAccount)) {
        const bool offered = getPlatformType() == kPlatformWithAccountSwitch;
        button->setVisible(offered);
        button->setEnabled(offered);
    }
    enableTouch(kTouchDialog, engine::TouchMode::Sharing);
}

void ServerListUiLayer::onExit() {
    // The timer's callback captures this, so it must not stay scheduled once the window leaves the
    // scene.
    _unschedule_Connect_Func();
    UiLayer::onExit();
}

bool ServerListUiLayer::ccTouchBegan(const Touch& touch) {
    if (pagesTakeTouches && shownPage_)
        shownPage_->ccTouchBegan(touch);
    return !pagesTakeTouches;
}

// Asking for the page already shown does nothing, not even a refresh; updateDisplay is there for
// that. With -1, for example, next is null, so the current page is hidden and none takes its
// place.
void ServerListUiLayer::showUI(int page) {
    Server_node* next = page == kQuickPage || page == kFullPage ? pages_[page] : nullptr;
    if (next == shownPage_)
        return;
    if (shownPage_)
        shownPage_->showMy(false);
    shownPage_ = next;
    if (shownPage_)
        shownPage_->showMy(true);
}

void ServerListUiLayer::updateDisplay() {
    if (shownPage_)
        shownPage_->updateDisplay();
}

void ServerListUiLayer::onTuiJianFuWuQiBtn() {
    const ServerListFile& file = ServerListUi::getInstance()->file();
    connectTo(file.recommendedZone, file.recommendedServer);
}

void ServerListUiLayer::onShangCiDengLuBtn() {
    playSound(kSoundEnter2);
    const SavedServer saved = SavedServer::read();
    ServerZone::Server server;
    // The saved names must still be in the list. If the saved server "S5" has merge 1 and namedest
    // "S1", the connection goes to "S1" in the same zone.
    if (saved.isComplete() && ServerListUi::getInstance()->getServer(saved.zoneName, saved.serverName, server))
        connectTo(saved.zoneName, server.hostName());
}

void ServerListUiLayer::onGengDuoServeBtn() {
    playSound(kSoundEnter2);
    showUI(kFullPage);
}

void ServerListUiLayer::onFanHuiBtn() {
    playSound(kSoundOut);
    showUI(kQuickPage);
}

void ServerListUiLayer::onBackBtn() {
    backKeyPressed();
}

void ServerListUiLayer::onSwitchAccount() {
    switchAccount();
}

// The names are stored first, because the connecting step takes no arguments and works on the
// selection.
void ServerListUiLayer::connectTo(const std::string& zoneName, const std::string& serverName) {
    ServerListUi::getInstance()->set_curAreaName(zoneName);
    ServerListUi::getInstance()->set_curServerName(serverName);
    _Connect_to_the_server_select();
}

void ServerListUiLayer::_Connect_to_the_server_select() {
    // The watch and loginTime come before the request, so that an error reported during
    // onSeverSelect finds them in place and can undo both.
    _schedule_Connect_Func(eCTTSE::LoginServer);
    loginTime::getInstance()->openUi();
    Login::getInstance()->onSeverSelect();
}

void ServerListUiLayer::_schedule_Connect_Func(eCTTSE stage) {
    _unschedule_Connect_Func();
    // From None to LoginServer the old value is None, so the ten seconds begin. From LoginServer
    // to GameServer the old value is LoginServer, so the watch stopped above is not started again.
    if (std::exchange(stage_, stage) == eCTTSE::None)
        schedule(kWatchTimer, kWatchSeconds, [this](float seconds) { _Connect_to_the_server_waits(seconds); });
}

void ServerListUiLayer::_unschedule_Connect_Func() {
    unschedule(kWatchTimer);
}

// The stage arrives by value, so the watch can pass stage_ itself although it is reset below.
void ServerListUiLayer::_Connect_Error_Return(eCTTSE stage) {
    _unschedule_Connect_Func();
    if (stage != eCTTSE::None)
        ToolTip::getInstance()->push(failureText(stage), kFailureTipSeconds, /*background=*/false);
    loginTime::getInstance()->closeUi();
    stage_ = eCTTSE::None;
}
