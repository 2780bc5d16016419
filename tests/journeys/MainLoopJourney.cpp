/*
 * Drives the client's main loop step by step: connecting, changing the game state, losing the line
 * and taking calls from Java. The fixture waits on the login screen until the fade is over, and
 * connect() and goOnline() then set up the loop by hand. Much of what is asked of the loop takes
 * effect only in a later frame, so the tests look at the state both before and after step().
 */
#include "app/AppMessages.h"
#include "app/ClientUpdate.h"
#include "app/JavaNatives.h"
#include "app/loading/CrossSceneUI.h"
#include "app/login/Login.h"
#include "foundation/net/TcpClient.h"
#include "journeys/WorldJourney.h"
#include "scene/Director.h"

#include <thread>

namespace {

constexpr auto kOffline = "你已经掉线，请重新连接！";

struct [[gnu::packed]] NET_SIC_test_greeting : s_net_cmd {
    uint32_t number;
};

} // namespace

/// Starts on the login screen, and connects by hand so as to reach every case of the main loop.
class MainLoopJourney : public Journey {
protected:
    void SetUp() override {
        launch();
        waitUntil(
            [this] { return loop->currentState() == GameState::Login && !engine::Director::instance().isFading(); });
    }

    void connect(ConnectionTarget target) {
        // The target is set before the connection is made, because the loop looks at it once
        // connected; the step gives it the frame to do so.
        loop->setConnectionTarget(target);
        c_tcp_client::getSingleton()->connect(StandInServer::kHost, server().gamePort());
        step();
    }

    void goOnline() {
        // A connection that has a target needs a first request to send, or the loop reports an
        // error, as the first test shows.
        loop->setCmd(NET_SIC_test_greeting{});
        connect(ConnectionTarget::GameServer);
        loop->setOnline(true);
    }

    ClientUpdate* loop = ClientUpdate::getInstance();
};

TEST_F(MainLoopJourney, TheFirstRequestGoesOutOnEveryConnectionThatHasATarget) {
    // No first request has been set yet, so this connection ends in a reported error.
    expectError("ClientUpdate::connected");
    connect(ConnectionTarget::LoginServer);

    // Set once and sent on both connections, so sending does not use the request up.
    loop->setCmd(NET_SIC_test_greeting{.number = 7});
    for (const ConnectionTarget target : {ConnectionTarget::LoginServer, ConnectionTarget::GameServer}) {
        connect(target);
        EXPECT_EQ(expectRequest<NET_SIC_test_greeting>().number, 7U);
    }
    connect(ConnectionTarget::None);
    expectNoRequest<NET_SIC_test_greeting>();
}

TEST_F(MainLoopJourney, TheOldControllerClosesOnTheSecondFrame) {
    loop->requestState(GameState::CreateRole);
    step();
    // One frame after the request the old state still stands. The second request then overtakes
    // the first, and the loop ends in None without passing through CreateRole.
    EXPECT_EQ(loop->currentState(), GameState::Login);
    loop->requestState(GameState::None);
    step();
    EXPECT_EQ(loop->currentState(), GameState::None);
    EXPECT_EQ(Login::getInstance()->getScene(), nullptr);
}

TEST_F(MainLoopJourney, ALostLineIsReportedOnlyWhileOnline) {
    goOnline();
    loop->setOnline(false);
    server().dropLine();
    wait(1);
    EXPECT_FALSE(hasText(kOffline));
}

TEST_F(MainLoopJourney, ALineLostBehindTheMapChangeScreenLeadsBackToTheLogin) {
    goOnline();
    const Weak<Scene> firstScene = Login::getInstance()->getScene();
    CrossSceneUI::getInstance()->open(0);
    int signals = 0;
    // Declared after the counter it writes to, so it is disconnected before that counter goes.
    const ScopedConnection counter = loop->frameSignal.connect([&](float) { ++signals; });
    wait(0.5F);
    // Behind the map change screen the frame signal is held back; it runs again once the lost line
    // has been confirmed.
    EXPECT_EQ(signals, 0);

    server().dropLine();
    waitText(kOffline);
    tapText("确定");
    waitTextGone(kOffline);
    EXPECT_GT(signals, 0);
    EXPECT_FALSE(loop->isOnline());
    waitUntil([&] { return !firstScene; }, "a new login scene");
}

TEST_F(MainLoopJourney, JavaMayAskForTheServerListFromAnyThread) {
    goOnline();
    // Joined at once, so the call is over before the checks. It only leaves a request behind, and
    // the line goes down in the main loop's next step.
    std::thread([] { JavaNatives::getInstance()->GotoServerList(); }).join();
    EXPECT_TRUE(loop->isOnline());
    step();
    EXPECT_FALSE(loop->isOnline());
}

using WorldLoopJourney = WorldJourney;

TEST_F(WorldLoopJourney, TheDelayIsRequestedEveryTenSeconds) {
    enterWorld();
    EXPECT_EQ(expectRequestBytes("NET_SIC_get_delay").size(), 8U);
    wait(9);
    expectNoRequest<NET_SIC_get_delay>();
    const size_t before = server().requests<NET_SIC_get_delay>().size();
    // Nine and two seconds make eleven, so exactly one more request falls due.
    wait(2);
    EXPECT_EQ(server().requests<NET_SIC_get_delay>().size(), before + 1);
}
