// The server list's window: two pages, and the watch that reports a connection that makes no progress.
#pragma once

#include "ui/layout/UiLayer.h"

#include <array>

class Server_node;

/// How far the connection has come.
enum class eCTTSE { None = -1, LoginServer = 0, GameServer = 1, Maintenance = 2 };

class ServerListUiLayer : public UiLayer {
public:
    // The pages, by their tags.
    static constexpr int kQuickPage = 0;
    static constexpr int kFullPage = 1;

    /// Any other number only hides the page that is shown.
    void showUI(int page);
    void updateDisplay();

    /// Connects to the selected server.
    void _Connect_to_the_server_select();

    /// The first stage starts the watch. A later one shows that the server is alive, and so only stops it.
    void _schedule_Connect_Func(eCTTSE stage);
    void _unschedule_Connect_Func();
    /// Ends the attempt and tells the player at which stage it failed, unless that is None.
    void _Connect_Error_Return(eCTTSE stage);

    void onloginAcount(float) {}

    /// While this is clear the pages hear of no touch.
    bool pagesTakeTouches = true;

    Selectors selectors() override;
    void onNodeLoaded() override;
    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;

private:
    void _Connect_to_the_server_waits(float) { _Connect_Error_Return(stage_); }
    void connectTo(const std::string& zoneName, const std::string& serverName);

    void onTuiJianFuWuQiBtn();
    void onShangCiDengLuBtn();
    void onGengDuoServeBtn();
    void onFanHuiBtn();
    void onJinRuYouXiBtn() { _Connect_to_the_server_select(); }
    void onBackBtn();
    void onSwitchAccount();

    std::array<Server_node*, 2> pages_{};
    Server_node* shownPage_ = nullptr;
    eCTTSE stage_ = eCTTSE::None;
};
