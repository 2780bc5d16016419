// The main loop: it holds the game state and runs every manager's per-frame work in a fixed order.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/Signal.h"
#include "foundation/net/MessageWriter.h"

#include <atomic>
#include <optional>

/// Which controller owns the screen.
enum class GameState { Login = 0, CreateRole = 1, SelectRole = 2, World = 3, None = 4 };

enum class ConnectionTarget { LoginServer = 0, GameServer = 1, None = 2 };

class ClientUpdate : public engine::Object {
public:
    static ClientUpdate* getInstance();

    void init();
    void destroy();
    void update(float seconds);

    /// Called by a controller's open(). The new state runs from the next frame; the old one closes a frame later.
    void requestState(GameState state) { requestedState_ = state; }
    GameState requestedState() const { return requestedState_; }
    /// The state whose controller has yet to be closed.
    GameState currentState() const { return currentState_; }

    /// The first request to a newly connected server. It is kept, and sent on every connection until it is replaced.
    void setCmd(const MessageWriter& request) { firstRequest_ = request; }
    void setConnectionTarget(ConnectionTarget target) { connectionTarget_ = target; }
    ConnectionTarget connectionTarget() const { return connectionTarget_; }

    /// While online, that is from the role list on, a lost connection is reported to the player.
    void setOnline(bool online) { online_ = online; }
    bool isOnline() const { return online_; }

    /// Since the first frame.
    int64_t runningMilliseconds() const { return runningMilliseconds_; }

    void connected();
    void disconnected();

    void gotoSelectServer();
    /// Asks for gotoSelectServer() at the end of the next frame. Safe on any thread.
    void gotoSeverListMsg() { backToServerList_ = true; }
    void onMessageBoxOk();

    /// Emitted with the frame's seconds, except while the map-change screen is up.
    c_signal<void, float> frameSignal;

private:
    void followRequestedState();
    void updateBehindMapChange(float seconds);
    void updateState(float seconds);
    void requestDelayWhenDue();

    GameState requestedState_ = GameState::None;
    GameState currentState_ = GameState::None;
    bool closeWaitsAFrame_ = true;

    std::optional<MessageWriter> firstRequest_;
    ConnectionTarget connectionTarget_ = ConnectionTarget::None;
    bool online_ = false;
    ScopedConnection onConnected_;
    ScopedConnection onDisconnected_;

    int64_t runningMilliseconds_ = 0;
    int64_t lastDelayRequest_ = 0;
    std::atomic<bool> backToServerList_ = false;
};

/// Closes the controller of a state, and nothing else that the state has brought up.
void closeController(GameState state);
