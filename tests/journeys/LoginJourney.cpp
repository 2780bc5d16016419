/*
 * Plays the login from the account panel to the role list, with the test acting as the player, the
 * Java side and the server. Most tests go through startAtServerList(), press onJinRuYouXibtn and
 * then look at the proof request, which names the chosen server by a CRC. Tests that need a slow,
 * refusing or broken server hold or replace its answers, usually before the press. Three waits
 * matter to the timing: the short watch on a connection attempt, the overlay's half minute, and
 * the queue that switches the watch off.
 */
#include "app/JavaNatives.h"
#include "app/login/AccountForm.h"
#include "app/login/Login.h"
#include "app/login/LoginAnswers.h"
#include "app/login/RegisterUi.h"
#include "app/login/ServerListUi.h"
#include "app/login/ServerListUiLayer.h"
#include "app/login/loginTime.h"
#include "foundation/time/ServerTime.h"
#include "journeys/AccountJourney.h"
#include "journeys/LiteralBytes.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "ui/layout/UiLayouts.h"
#include "ui/windows/UiMgr.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int kChannel = 11;
constexpr auto kConnectTimedOut = "连接服务器超时";
constexpr auto kRoleList = "选择角色";

// The hash runs over the UTF-16 form of the text, so hashing the UTF-8 literal directly would give
// another number. The proof carries both the server's name and the version string in this form.
uint32_t crcOf(std::string_view text) {
    return _crc32(toUtf16(text));
}

} // namespace

class LoginJourney : public AccountJourney {
protected:
    // The channel is set before launch() so that it is already in place while the client starts.
    void startAtServerList() {
        java().platformType = kChannel;
        launch();
        reachServerList();
    }

    // The request holds no readable name, so results are compared with crcOf() of the name that is
    // expected.
    uint32_t serverAskedFor() { return expectRequest<NET_C2L_proof_third>().serverNameCrc; }
};

TEST_F(LoginJourney, ANewAccountIsRegisteredAndLogsIn) {
    launch();
    tapText("立即注册");
    fillIn(kHintAccount, "newbie");
    fillIn(kHintPassword, "Word");
    EXPECT_FALSE(hasText("Word"));
    // Differs from the first entry only in its capital, so this also shows that the comparison
    // minds the case.
    fillIn(kHintPasswordAgain, "word");
    wait(0.25F);
    press("registerPressed");
    waitText("两次输入的密码不一致");
    EXPECT_THAT(javaCalls, Not(Contains(HasSubstr("loginAcountJniRilku"))));

    tapText("****");
    // Four backspaces empty the four-letter field that was tapped. It has to be the repeated
    // password: the first field already holds "Word", and retyping it there would leave the
    // mismatch standing.
    type("\b\b\b\bWord\n");
    wait(0.25F);
    press("registerPressed");
    waitTextGone("注册账号");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"newbie", "****"}));
    waitText("注册成功");
    reachRoleList();
    // Registering and logging in are two calls, told apart by the leading 1 and 2. The three
    // asterisks do not count letters, as "Word" has four.
    EXPECT_THAT(javaCalls,
                testing::IsSupersetOf({"loginAcountJniRilku 1_newbie_***", "loginAcountJniRilku 2_newbie_***"}));
    EXPECT_EQ(expectRequest<NET_C2L_proof_third>().account.str(), "newbie");
}

TEST_F(LoginJourney, ThePanelTakesOnlyWhatIsMeantAndNeedsBothFields) {
    launch();
    fillIn(kHintAccount, "ab");
    // Handed over as one text, the backspace between c and d deletes nothing: "ab" becomes "abcd",
    // not "abd". The keyboard is down once the newline has been taken.
    engine::Director::instance().handleText("c\bd\n");
    EXPECT_THAT(texts(), Contains("abcd"));
    EXPECT_FALSE(platform().isKeyboardVisible());

    wait(0.25F);
    // The password is still empty, so the button must not reach Java. The second that follows
    // gives a wrong call time to show up.
    tapText("登 录");
    wait(1);
    EXPECT_THAT(javaCalls, Not(Contains(HasSubstr("loginAcountJniRilku"))));
}

TEST_F(LoginJourney, APanelThatLeavesTakesNoNewerPanelWithIt) {
    launch();
    // Held weakly, so the test itself does not keep the old scene alive and can see when it is
    // destroyed.
    const Weak<Scene> firstScene = Login::getInstance()->getScene();
    waitText(kHintAccount);
    JavaNatives::getInstance()->GotoServerList();
    waitUntil([&] { return !firstScene; }, "the first login scene to go");
    reachServerList();
    EXPECT_THAT(javaCalls, Contains(fmt::format("loginAcountJniRilku 2_{}_***", kAccount)));
}

TEST_F(LoginJourney, AChannelsAccountIsProvedAndHandedOverByteForByte) {
    // With both answers held, the server stays quiet and the test writes the replies itself, byte
    // by byte.
    server().holdAnswer<NET_C2L_proof_third>();
    server().holdAnswer<NET_SIC_join_game>();
    startAtServerList();
    EXPECT_TRUE(hasText("切换账号"));
    // Both texts fill their fields to the last byte: 8 + 32 = 40, where the channel starts, and 52
    // + 36 = 88, the end of the message. There is no room for a terminator.
    const std::string account(32, 'a');
    const std::string ticket(36, 't');
    JavaNatives::getInstance()->loginCallback(true, account, ticket);
    tapText("西域二区");
    tapText("长河落日");
    EXPECT_EQ(JavaNatives::getInstance()->getServerId(), 202);
    // Java gets the version as the number 205, while the proof below carries the CRC of "2.0.5".
    EXPECT_EQ(JavaNatives::getInstance()->getVersion(), 205);
    press("onJinRuYouXibtn");
    EXPECT_EQ(expectRequestBytes("NET_C2L_proof_third"), LiteralBytes("NET_C2L_proof_third", 88)
                                                             .text(8, account)
                                                             .at(40, kChannel)
                                                             .at(44, crcOf("2.0.5"))
                                                             .at(48, crcOf("长河落日"))
                                                             .text(52, ticket)
                                                             .bytes());

    // 0x0100007F is the loopback address with its first byte lowest. The port takes the last two
    // bytes, 32 and 33, of the 34.
    send(LiteralBytes("NET_L2C_proof_result", 34)
             .at(20, 222)
             .at(24, 111)
             .at(28, 0x0100007F)
             .at(32, server().gamePort()));
    // The two numbers of the proof's result come back in the opposite order: 222 was read from
    // offset 20 and goes to 12, 111 was read from 24 and goes to 8.
    EXPECT_EQ(expectRequestBytes("NET_SIC_join_game"),
              LiteralBytes("NET_SIC_join_game", 16).at(8, 111).at(12, 222).bytes());
    send(NET_SIS_synchronize_time{.time = tagDWORDTime::of(2031, 3, 4)});
    EXPECT_EQ(ServerTime::getInstance()->get_current_year(), 2031);
    send(NET_SIS_join_game{});
    waitText(kRoleList);
}

TEST_F(LoginJourney, AMergedServerLeadsToItsHostAndTheQuickPageToItsTwoServers) {
    startAtServerList();
    tapText("旧梦江南");
    press("onJinRuYouXibtn");
    // The tapped server has been merged into another one, so the proof has to name the host
    // instead.
    EXPECT_EQ(serverAskedFor(), crcOf("枫溪晚渡"));

    // The first button must lead to the host that was asked for above, not to the name that was
    // tapped. Two steps back are needed before the buttons of the quick page can be pressed.
    for (const auto& [button, name] :
         {std::pair("onShangCiDengLubtn", "枫溪晚渡"), {"onTuiJianFuWuQibtn", "桃源仙境"}}) {
        press("onBackServeBtn");
        press("onFanHuibtn");
        press(button);
        EXPECT_EQ(serverAskedFor(), crcOf(name));
    }
}

TEST_F(LoginJourney, AQueueOutlastsTheWatch) {
    server().holdAnswer<NET_C2L_proof_third>();
    startAtServerList();
    press("onJinRuYouXibtn");
    expectRequest<NET_C2L_proof_third>();
    // The first report is written as raw bytes to pin the count to offset 8; the next one can then
    // use the struct.
    send(LiteralBytes("NET_L2C_queue", 12).at(8, 12));
    wait(5);
    EXPECT_TRUE(hasText("前面还有12个玩家在排队，请耐心等待！"));
    send(NET_L2C_queue{.playersAhead = 11});
    // The second report starts no new watch either.
    wait(12);
    EXPECT_TRUE(hasText("前面还有11个玩家在排队，请耐心等待！"));
    EXPECT_FALSE(hasText("前面还有12个"));
    EXPECT_FALSE(hasText(kConnectTimedOut));
    EXPECT_TRUE(loginTime::getInstance()->isOpenUi());
    // Opening it again does not make the overlay wait longer than its half minute.
    loginTime::getInstance()->openUi();
    // 5 + 12 + 14 makes 31 seconds since the queue was first reported, just past the overlay's
    // half minute. Had openUi() started the time afresh, the overlay would still be up here.
    wait(14);
    EXPECT_FALSE(loginTime::getInstance()->isOpenUi());
    EXPECT_TRUE(hasText(kConnectTimedOut));
    // The timeout tip does not end the attempt: an answer that comes after it still leads to the
    // roles.
    server().releaseAnswer<NET_C2L_proof_third>();
    waitText(kRoleList);

    // The overlay's large picture goes with it, rather than staying for the rest of the game.
    engine::TextureCache::instance().purgeUnused();
    EXPECT_FALSE(engine::TextureCache::instance().find(uiResourcePath("RefreshIcon.png")));
}

TEST_F(LoginJourney, AfterARefusalAnotherServerCanBeChosen) {
    startAtServerList();
    tapText(LoginAnswers::kClosedServer);
    press("onJinRuYouXibtn");
    waitText("服务器正在维护，请稍后再来");
    // An overlay left standing would keep the taps below from reaching the list.
    EXPECT_FALSE(hasText("正在连接服务器"));
    tapText("确定");

    tapText(LoginAnswers::kFullServer);
    press("onJinRuYouXibtn");
    waitText("前面还有1个玩家");
    waitText(kRoleList);
}

TEST_F(LoginJourney, ABlockedAccountGetsNoFurther) {
    // Result 6 brings up no box to confirm, unlike the 99 used further down. The player only sees
    // the wait run out, and entering again sends no new proof.
    server().replaceAnswer<NET_C2L_proof_third>([this](auto&) { server().send(NET_L2C_proof_result{.result = 6}); });
    startAtServerList();
    press("onJinRuYouXibtn");
    expectRequest<NET_C2L_proof_third>();
    waitText(kConnectTimedOut);
    tapText("进入游戏");
    expectNoRequest<NET_C2L_proof_third>();
}

TEST_F(LoginJourney, AnUnreachableServerEndsInATip) {
    // Set before the launch, so that the list already leads to the dead port when it is shown.
    platform().pointServerListAt({StandInServer::kHost, 1});
    startAtServerList();
    press("onJinRuYouXibtn");
    // The failed connection is not reported at once: nine seconds in, the overlay still says it is
    // connecting, and the tip comes only when the watch ends.
    wait(9);
    EXPECT_TRUE(hasText("正在连接服务器"));
    waitText(kConnectTimedOut);
    press("onFanHuibtn");
    waitText("更多服务器");
}

TEST_F(LoginJourney, ALineThatFallsSilentOrDropsAtAnyStepLeavesTheListUsable) {
    startAtServerList();
    // The Request argument is there only to name the type. With drop false the server receives the
    // request and says nothing; with drop true it cuts the line instead of answering.
    const auto failAt = [this]<class Request>(Request, bool drop) {
        server().replaceAnswer<Request>([this, drop](const Request&) {
            if (drop)
                server().dropLine();
        });
        press("onJinRuYouXibtn");
        // Once the game server has welcomed the client, only the overlay's half minute is left to end the wait.
        if (std::same_as<Request, NET_SIC_enum_role>)
            wait(20);
        waitText(kConnectTimedOut);
        // The tip has to go before the next round, or that round's wait would be met by the old
        // text.
        waitTextGone(kConnectTimedOut);
        server().restoreAnswer<Request>();
    };
    failAt(NET_C2L_proof_third{}, false);
    failAt(NET_C2L_proof_third{}, true);
    failAt(NET_SIC_join_game{}, true);
    failAt(NET_SIC_enum_role{}, true);
    reachRoleList();
}

TEST_F(LoginJourney, LateAnswersFindTheListAndThePanelGone) {
    server().holdAnswer<NET_C2L_proof_third>();
    startAtServerList();
    JavaNatives::getInstance()->returnCreateMamer(true, "late", "comer");
    press("onJinRuYouXibtn");
    expectRequest<NET_C2L_proof_third>();

    // Without an answer to the login the client stays short of a new server list, so the messages
    // below arrive when the list is gone.
    java().answersLogins = false;
    JavaNatives::getInstance()->GotoServerList();
    waitTextGone("选择服务器");
    send(NET_L2C_queue{.playersAhead = 1});
    // The refusal still opens its box without the list, and the proof that is released afterwards
    // still leads to the roles.
    send(NET_L2C_proof_result{.result = 99});
    tapText("确定");
    server().releaseAnswer<NET_C2L_proof_third>();
    waitText(kRoleList);

    // Java may call late as well: once the roles are shown, the list must not open over them.
    JavaNatives::getInstance()->openServerList();
    wait(1);
    EXPECT_FALSE(hasText("选择服务器"));
}

TEST_F(LoginJourney, AccountAndServerAreRememberedButThePasswordIsNeverInTheClear) {
    // The earlier run leaves only its files behind, so what the second launch shows must have come
    // from them.
    inEarlierRun([this] {
        launch();
        reachServerList();
        tapText("南海三区");
        tapText("珊瑚龙宫");
        reachRoleList();
    });
    // The saved password is 78 hexadecimal digits, which is 39 bytes.
    EXPECT_THAT(homeFile("playerClient.cfg"), testing::AllOf(HasSubstr("user=xiake"), Not(HasSubstr(kPassword)),
                                                             testing::ContainsRegex("pwd=[0-9a-f]{78}\n")));

    launch();
    waitText(kAccount);
    EXPECT_THAT(texts(), Contains(std::string(std::strlen(kPassword), '*')));
    reachRoleList();
    EXPECT_EQ(serverAskedFor(), crcOf("珊瑚龙宫"));
    EXPECT_THAT(log.lines(), testing::Each(Not(HasSubstr(kPassword))));
}

TEST_F(LoginJourney, StaleSettingsGiveWayToWhatIsShown) {
    // The user name is kept, but the hint in the password field shows that a "pwd" in plain
    // letters is dropped. The saved server is not the one asked for in the end either.
    writeHomeFile("playerClient.cfg", "[general]\r\nuser=old\r\npwd=plain\r\narea=南海三区\r\nserver=沉没之城\r\n");
    launch();
    waitText(kHintPassword);
    EXPECT_THAT(texts(), Contains("old"));
    reachRoleList();
    EXPECT_EQ(serverAskedFor(), crcOf("碧海潮生"));
}

TEST_F(LoginJourney, AnUnreadableListCanBeDownloadedAgain) {
    java().platformType = kChannel;
    launch();
    // A declaration without a root element is not a complete XML document, so loading the list
    // fails.
    writeHomeFile("serverCfg.xml", "<?xml version=\"1.0\"?>");
    waitText("加载服务器列表失败，是否重新加载？");
    tapText("确定");
    EXPECT_THAT(javaCalls, Contains("downloadServerList"));
    // The test plays Java's part here and reports the list as ready after the download was asked
    // for.
    JavaNatives::getInstance()->openServerList();
    reachRoleList();
}

TEST_F(LoginJourney, AnEmptyListSpinsAndSendsNothing) {
    platform().overrideAsset("serverCfg.xml", "<list/>");
    startAtServerList();
    EXPECT_TRUE(isUiOpen(kUiLoadingSpinner));
    ServerListUi::getInstance()->UpdateVersion();
    EXPECT_THAT(javaCalls, Contains("updateVersion 0.0"));
    // With no server to choose, the press still starts the wait and ends in the same tip, but no
    // request leaves the client.
    press("onJinRuYouXibtn");
    waitText(kConnectTimedOut);
    EXPECT_THAT(server().allRequests(), testing::IsEmpty());
}

TEST_F(LoginJourney, TheLargeRegistrationPanelHandsOutItsFields) {
    startAtServerList();
    const auto panel = RegisterUi::create();
    UiMgr::getCurScene()->addChild(panel);
    panel->setUserName("someone");
    fillIn(kHintPasswordAgain, "again");
    EXPECT_EQ(panel->getUserName(), "someone");
    // The password was never filled in, so its getter gives an empty text although the repeated
    // one has content.
    EXPECT_EQ(panel->getPassword(), "");
    EXPECT_EQ(panel->getconfirmPassword(), "again");
}

TEST_F(LoginJourney, AChannelShowsOnlyItsPictureUntilTheListComes) {
    java().platformType = kChannel;
    java().answersLogins = false;
    launch();
    waitUntil([] { return Login::getInstance()->getScene(); }, "the login scene");
    wait(2);
    EXPECT_THAT(javaCalls, Contains("loginAcount"));
    EXPECT_FALSE(hasText("登 录"));
    EXPECT_FALSE(hasText(kHintAccount));
    // A field that is merely unseen could still take a tap, so the keyboard is checked as well as
    // the texts.
    tap({432, 244});
    EXPECT_FALSE(platform().isKeyboardVisible());
}

TEST_F(LoginJourney, ASecondAttemptWithinTheWatchSendsAnotherProofAndLeavesNoWatch) {
    server().holdAnswer<NET_C2L_proof_third>();
    startAtServerList();
    press("onJinRuYouXibtn");
    expectRequest<NET_C2L_proof_third>();
    // The overlay keeps a finger from the button, so this is the second press.
    ServerListUi::getInstance()->getUiLayer()->_Connect_to_the_server_select();
    expectRequest<NET_C2L_proof_third>();
    // Eleven seconds outlast the watch of either attempt. No tip by then means that the second
    // attempt ended the first watch without starting its own; the overlay's half minute brings the
    // tip.
    wait(11);
    EXPECT_FALSE(hasText(kConnectTimedOut));
    EXPECT_TRUE(loginTime::getInstance()->isOpenUi());
    waitText(kConnectTimedOut);
}
