/*
 * Speaks as the player and as others, then checks the requests sent, the lists kept for each
 * channel and the rows on screen. A typed line passes length, pace and channel checks before it
 * becomes a request. An incoming line lands in its channel's list and becomes a row once the
 * speaker's name is known and the filter lets it through. ChatMgr is a singleton, so a change of
 * role has to clear what the former one left behind. Time matters to pace, history and the
 * loudspeaker, so those tests wait or set the clock.
 */
#include "journeys/ChatJourney.h"

#include "combat/autoplay/AutoActionMgr.h"
#include "foundation/text/StringMgr.h"
#include "foundation/time/Clock.h"
#include "items/SampleInventory.h"
#include "social/chat/ChatMgr.h"
#include "social/chat/ChatTexts.h"
#include "social/chat/ChatUi.h"
#include "social/chat/ChatUiLayer.h"
#include "social/friends/FriendMessages.h"
#include "social/guild/GuildMessages.h"
#include "social/team/TeamMessages.h"
#include "ui/widgets/CheckButton.h"
#include "world/roles/names/NameMessages.h"

#include <gmock/gmock.h>

namespace {

using enum ESendChatChannel;
using testing::ElementsAre;
using testing::Not;

class Chatting : public ChatJourney {
protected:
    static constexpr int kSystemFilter = 6;

    static ChatMgr& manager() { return *ChatMgr::getInstance(); }
    static const ChatMgr::Lines& list(EReceiveChatChannel index) { return *manager().GetChatInfoByChannel(index); }
    // Follows child tags down from the chat layer: 0 is the input field, 1 the expanded panel, 2
    // the filter, 3 the faces and 5 the experience bar.
    static Node* part(TagPath path) { return findChild(ChatUi::layer(), path); }
    static bool isExpanded() { return part({1})->isVisible(); }
    // Goes down through first children to the node that holds the rows; each level must have a
    // child, or front() has nothing to return.
    static size_t rowCount() { return part({1, 0})->children().front()->children().front()->children().size(); }
    SampleInventory& inventory() { return server().feature<SampleInventory>(); }

    // Takes the player's full route of field, keyboard and send button, so the checks on typed
    // text apply.
    void say(const std::string& text) {
        tap(part({0}));
        type(text);
        press("onSendBtnPressed");
    }

    void toggleFilter(int button) {
        press("onSetBtnPressed");
        tap(part({2, button}));
    }

    /// A request without its id.
    Bytes sent(std::string_view name) {
        const Bytes bytes = expectRequestBytes(name);
        // Drops the four id bytes. A shorter result becomes empty, so the comparison fails instead
        // of reading past the end.
        return bytes.size() < sizeof(uint32_t) ? Bytes() : Bytes(bytes.begin() + sizeof(uint32_t), bytes.end());
    }
};

TEST_F(Chatting, ALineWithAFaceGoesToTheMapAndIsAnswered) {
    enterTown();
    tapText("点击输入聊天内容");
    EXPECT_TRUE(isExpanded());
    // The backspace removes the x, so only the first character is left to send.
    type("嗨x\b");
    press("onFaceBtnPressed");
    tap(part({3, 0})->toWorldSpace({170, 10}));
    press("onSendBtnPressed");

    // The leading 28 is the full size: 4 id bytes and these 24. The 4 is the map channel. Text
    // travels in two-byte units, low byte first and closed by a zero unit: 嗨 is 0x55E8, sent as E8
    // 55. The chosen face travels as a name in brackets.
    EXPECT_EQ(sent("NET_SIC_role_char"), (Bytes{28, 0, 0,    0,    0xFF, 0xFF, 0xFF, 0xFF, 4,   0, 0, 0,
                                                0,  0, 0xE8, 0x55, '[',  0,    0xAE, 0x76, ']', 0, 0, 0}));
    waitText("[剑无尘]嗨");
    EXPECT_FALSE(hasText("[皮]"));
    // Contains compares whole texts, so the row with the speaker's name in front does not match.
    EXPECT_THAT(texts(), testing::Contains("嗨")) << "the speech bubble";
    EXPECT_THAT(sounds, testing::Contains("UISound/msgsend"));
    waitText("[月如霜]你好呀");

    tap({600, 300});
    EXPECT_TRUE(isExpanded()) << "the first touch outside only closes the keyboard";
    tap({600, 300});
    EXPECT_FALSE(isExpanded());
    // Collapsed, the chat shows the latest line and no longer the one before it.
    EXPECT_TRUE(hasText("[月如霜]你好呀"));
    EXPECT_FALSE(hasText("[剑无尘]嗨"));
}

TEST_F(Chatting, CollapsingKeepsTheKeyboardThatATouchOutsideCloses) {
    enterTown();
    tap(part({0}));
    ASSERT_TRUE(platform().isKeyboardVisible());
    // The button folds the panel but leaves the keyboard up. The next touch outside closes just
    // the keyboard and must not unfold anything.
    press("onChatBtnPressed");
    EXPECT_FALSE(isExpanded());
    EXPECT_TRUE(platform().isKeyboardVisible());

    tap({600, 300});
    EXPECT_FALSE(platform().isKeyboardVisible());
    EXPECT_FALSE(isExpanded());
}

TEST_F(Chatting, LinesAreLimitedInLengthAndPaceAndMasked) {
    enterTown();
    say("");
    waitText(uiText(kTextEmptyLine));
    // One more than allowed: 21 characters are refused, while the 18 + 2 below pass.
    say(std::string(21, 'a'));
    waitText(uiText(kTextLineTooLong));
    expectNoRequest<NET_SIC_role_char>();

    press("onShijieBtnPressed");
    say(std::string(18, 'a') + "外挂");
    EXPECT_EQ(expectRequest<NET_SIC_role_char>().channel, 5);
    // The mask has one star per byte: two characters of three UTF-8 bytes each give six.
    waitText(std::string(18, 'a') + "******");

    // Lets the pause after the line just sent run out, or the first line of the loop would be
    // refused too.
    wait(6);
    const std::time_t start = Clock::unixTime();
    // Five seconds after an accepted line is still too soon, six is enough. The refused line does
    // not restart the pause, or the one at 6 would fail as well.
    for (const int seconds : {0, 5, 6}) {
        Clock::setUnixTime(start + seconds);
        manager().Send_Chat("第" + std::to_string(seconds), World);
    }
    waitText("第6");
    EXPECT_TRUE(hasText("第0"));
    EXPECT_FALSE(hasText("第5"));
    waitText(uiText(kTextChatTooSoon));
}

// Works on the manager alone, without a world or a window.
TEST(ChatHistory, RemembersTheLastTenTextsOfAChannelForFiveSeconds) {
    constexpr std::time_t kNow = 1000;
    constexpr uint32_t kNowMilliseconds = kNow * 1000;
    Clock::setUnixTime(kNow);
    ChatMgr& chat = *ChatMgr::getInstance();
    // Eleven texts go into a history of ten, so "0" drops out and "1" is the oldest kept. An age
    // of exactly 5000 ms still counts; 5001 does not.
    for (int number = 0; number <= 10; ++number)
        chat.pushChatRecord(std::to_string(number), kNowMilliseconds - 5000, Guild);
    chat.pushChatRecord("old", kNowMilliseconds - 5001, Team);
    chat.pushChatRecord("unrecorded", kNowMilliseconds, World);

    EXPECT_TRUE(chat.is_resaid("1", Guild));
    EXPECT_FALSE(chat.is_resaid("0", Guild));
    // Histories are separate: the guild's "1" is no repetition for the team.
    EXPECT_FALSE(chat.is_resaid("1", Team));
    EXPECT_FALSE(chat.is_resaid("old", Team));
    EXPECT_FALSE(chat.is_resaid("unrecorded", World));
}

TEST_F(Chatting, OrdersAreNeverSaidAloud) {
    enterTown();
    say("~hello");
    // An order without anything after it sends nothing, and like an unknown one it is not said
    // aloud.
    say("~gm");
    expectNoRequest<NET_SIC_gm_command>();
    say("~gm up 5");
    // All that follows "~gm" is passed on, the space included.
    EXPECT_EQ(expectRequest<NET_SIC_gm_command>().command.str(), " up 5");
    EXPECT_FALSE(AutoActionMgr::getInstance()->debugLines);
    // Switches a setting in the client.
    say("~gm wendolux");
    EXPECT_TRUE(AutoActionMgr::getInstance()->debugLines);
    expectNoRequest<NET_SIC_role_char>();
}

TEST_F(Chatting, TheLoudspeakerCostsAnItemAndScrollsEachLineInTurn) {
    enterTown();
    press("onChatBtnPressed");
    press("onQuanqiutongBtnPressed");
    say("喂");
    waitText(uiText(kTextNoLoudspeakerItem));
    tapText("取消");
    expectNoRequest<NET_SIC_role_char>();

    inventory().give(ChatMgr::kLoudspeakerItem);
    // Gives the new item time to reach the client; the check for it is made when the line is sent.
    wait(0.2F);
    say("喂");
    EXPECT_EQ(expectRequest<NET_SIC_role_char>().channel, 7);
    hear(kCrane, Loudspeaker, "听见了");
    // The second line waits its turn: after 12 seconds the first still scrolls, after 18 the
    // second does.
    wait(12);
    EXPECT_THAT(texts(), testing::Contains("喂"));
    EXPECT_THAT(texts(), Not(testing::Contains("听见了")));
    wait(6);
    EXPECT_THAT(texts(), testing::Contains("听见了"));

    EXPECT_EQ(list(EReceiveChatChannel::Loudspeaker).size(), 2U);
    wait(23);
    // By now 41 seconds have passed and both have left the loudspeaker's own list, while the chat
    // row stays.
    EXPECT_TRUE(list(EReceiveChatChannel::Loudspeaker).empty());
    EXPECT_TRUE(hasText("[云中鹤]听见了"));

    inventory().give(ChatMgr::kPaidChatItem);
    wait(0.2F);
    manager().Send_Chat("传音", Paid);
    waitText("[剑无尘]传音");
}

TEST_F(Chatting, ANameLeadsToAWhisperAndAnInspection) {
    enterTown();
    press("onChatBtnPressed");
    // Written out by hand: sender 101 in the second group of four bytes, then channel 5 and "hi"
    // in two-byte units closed by zero.
    send(MessageWriter(message_id_crc("NET_SIS_role_char"),
                       Bytes{0, 0, 0, 0, 101, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 5, 1, 2, 'h', 0, 'i', 0, 0, 0}));
    waitText("[云中鹤]hi");
    tapText("[云中鹤]");
    tapText("私聊");
    waitText("悄悄对云中鹤说");

    say("在吗");
    const auto whisper = expectRequest<NET_SIC_role_char>();
    // The whisper is addressed by id, although the player only touched a name.
    EXPECT_EQ(whisper.targetId, kCrane);
    EXPECT_EQ(whisper.channel, 13);
    waitText("你对[云中鹤]说：在吗");
    waitText("[云中鹤]对你说：你好呀");

    // The name stays in the chat after its owner has left, so a whisper must report the absence
    // and the name's menu must still work.
    world().remove(kCrane);
    say("走了？");
    waitText(uiText(kTextListenerOffline));

    tapText("[云中鹤]");
    tapText("查看");
    expectRequestBytes("NET_SIC_get_remote_role_equip_info");
}

TEST_F(Chatting, TheTeamAndTheGuildAreForTheirMembers) {
    enterTown();
    // Used twice with the same lines: without membership both are refused, with it both go out,
    // the team's first.
    const auto sayOnBoth = [this] {
        press("onDuiwuBtnPressed");
        say("队友好");
        press("onGonghuiBtnPressed");
        say("会长好");
    };
    press("onChatBtnPressed");
    sayOnBoth();
    waitText(uiText(kTextChannelClosed));
    expectNoRequest<NET_SIC_role_char>();

    send(NET_SIS_get_team_id{.teamId = 7});
    // The player is a member because his own id is in the agreed reply; empty places are filled
    // with kNoId.
    send(NET_SIS_invite_reply{.roleIds = {{kCrane, role().id, kNoId, kNoId, kNoId}}, .answer = TeamAnswer::Agree});
    send(NET_SIS_get_role_init_state_guild{.guildId = 9, .leaderId = kCrane});
    sayOnBoth();
    EXPECT_EQ(expectRequest<NET_SIC_role_char>().channel, 2);
    EXPECT_EQ(expectRequest<NET_SIC_role_char>().channel, 3);
    waitText("[剑无尘]队友好");
    waitText("[剑无尘]会长好");
}

TEST_F(Chatting, TheBlacklistedAreHeardOnlyWhenTheyPay) {
    enterTown();
    press("onChatBtnPressed");
    // The count of 1 announces the single entry appended after it.
    send(MessageWriter(NET_SIS_send_black_list{.count = 1}).append(WireBlacklisted{.roleId = kCrane}));
    hear(kCrane, World, "听不见");
    hear(kCrane, Paid, "听得见");
    // The world line is dropped and the paid one from the same speaker comes through.
    EXPECT_FALSE(hasText("听不见"));
    EXPECT_TRUE(hasText("听得见"));

    hear(kFrost, World, "交个朋友");
    tapText("[月如霜]");
    tapText("加为好友");
    expectRequest<NET_SIC_role_make_friend>();
    tapText("[月如霜]");
    tapText("邀请组队");
    EXPECT_EQ(expectRequest<NET_SIC_invite_join_team>().inviteeId, kFrost);
}

TEST_F(Chatting, AShownItemOpensItsTip) {
    enterTown();
    press("onChatBtnPressed");
    const ItemSerial worn = inventory().at(EICT_Equipment, 2)->item.serial;
    ChatMgr::sendShowEquip("a", EICT_Equipment, worn, World, kNoId);
    // The text is in single bytes here, closed by one zero, unlike the two-byte units of an
    // ordinary line. The item's serial, 2, takes the eight bytes before it.
    EXPECT_EQ(sent("NET_SIC_role_show_equip"),
              (Bytes{27, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 5, 5, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 'a', 0}));
    waitText("[剑无尘]a展示了<");

    chat().showItem(kCrane, inventory().makeItem(9101002), "看");
    tapText("<赤霄剑>");
    waitText("耐久");

    // A length of -1 must be reported as an error and add no line: the world list keeps its two
    // entries.
    send(MessageWriter(NET_SIS_role_show_equip{.senderId = kCrane, .channel = 5}).append(ShownItemLengths{0, -1}));
    expectError("NET_SIS_role_show_equip");
    EXPECT_EQ(list(EReceiveChatChannel::World).size(), 2U);
}

TEST_F(Chatting, MarkupInNamesAndLinesIsShownAsItIsOnceTheNameArrives) {
    enterTown();
    world().addName(kStranger, "<br/>");
    // Holds back the name, and with it the line: even after six seconds there is no row until the
    // answer is released.
    server().holdAnswer<NET_SIC_role_set_some_name>();
    hear(kStranger, World, "<font color='#f00'>&lt;");
    wait(6);
    EXPECT_EQ(rowCount(), 0U);
    server().releaseAnswer<NET_SIC_role_set_some_name>();
    // Both parts appear as written; neither the tags nor the entity is interpreted.
    waitText("[<br/>]<font color='#f00'>&lt;");
}

TEST_F(Chatting, ListsAreBoundedAndTheWorldIsNotFlooded) {
    enterTown();
    for (int number = 0; number < 25; ++number)
        chat().say(kCrane, Map, std::to_string(number));
    // Numbers 0 to 36 give 37 different lines, followed by eight equal ones. A size of 40 with "0"
    // still in front means that three of the eight were taken.
    for (int number = 0; number < 45; ++number)
        chat().say(kCrane, World, number < 37 ? std::to_string(number) : "刷屏");
    wait(1);

    EXPECT_EQ(list(EReceiveChatChannel::Map).size(), 20U);
    // The map list holds 20, so of 25 lines the first five, 0 to 4, have dropped out.
    EXPECT_EQ(list(EReceiveChatChannel::Map).front().text, "5");
    EXPECT_EQ(list(EReceiveChatChannel::World).size(), 40U);
    EXPECT_EQ(list(EReceiveChatChannel::World).front().text, "0");
    EXPECT_EQ(rowCount(), 60U);

    // These are 502 bytes, as the last character takes three. It is dropped whole instead of being
    // cut in the middle.
    hear(kCrane, Team, std::string(499, 'a') + "长");
    EXPECT_EQ(list(EReceiveChatChannel::Team).back().text, std::string(499, 'a'));
}

TEST_F(Chatting, TheFilterHidesLinesAndANewRoleStartsAfresh) {
    enterTown();
    press("onChatBtnPressed");
    hear(kCrane, World, "世界的话");
    manager().showSystemLine("系统的话");
    EXPECT_FALSE(hasText("系统的话"));
    // Filters also act on lines already received: the system line appears now, and the world line
    // goes with the next call.
    toggleFilter(kSystemFilter);
    toggleFilter(0);
    EXPECT_TRUE(hasText("系统的话"));
    EXPECT_FALSE(hasText("世界的话"));

    // These leave lines waiting to scroll when the world is left; the new role must not see them.
    hear(kCrane, Loudspeaker, "旧的一");
    hear(kCrane, Loudspeaker, "旧的二");
    hear(kNoId, Announcement, "旧的公告");
    const RoleId formerId = role().id;
    // A different id makes this a new role, for which rows and filters return to their starting
    // state.
    role().id = formerId + 1;
    leaveWorld();
    playSelectedRole();

    EXPECT_EQ(rowCount(), 0U);
    EXPECT_TRUE(UiMgr::getInstance()->isWorldGestureEnabled());
    EXPECT_TRUE(dynamic_cast<CheckButton*>(part({2, 0}))->isChecked());
    EXPECT_FALSE(dynamic_cast<CheckButton*>(part({2, kSystemFilter}))->isChecked());
    // With the name known beforehand, the new line need not wait for it, and one second shows that
    // no old line is ahead in the queue.
    learnNames({kCrane});
    hear(kCrane, Loudspeaker, "新的");
    wait(1);
    EXPECT_THAT(texts(), testing::Contains("新的"));
    EXPECT_FALSE(hasText("旧的"));
    hear(formerId + 1, Private, "是我", kCrane);
    EXPECT_TRUE(hasText("你对[云中鹤]说：是我"));
}

TEST_F(Chatting, TextIsSplitIntoWordsAndFaces) {
    enterTown();
    const ChatCell smile{true, "Art/face/smile.ccbi"};
    // A bracket that starts no complete face name stays text, and the face behind it is still
    // found.
    EXPECT_THAT(manager().checkFace("[[笑]"), ElementsAre(ChatCell{false, "["}, smile));
    // An unknown name in brackets and an unclosed one both remain text, joined with the words
    // around them.
    EXPECT_THAT(manager().checkFace("a[无]b][笑][笑"),
                ElementsAre(ChatCell{false, "a[无]b]"}, smile, ChatCell{false, "[笑"}));

    const s_receive_chat_info line{.senderId = kCrane, .channel = Paid, .senderName = "甲", .text = "a[笑]"};
    EXPECT_EQ(manager().getHtmlString(line, true, false),
              "<p style=\"text-align:left;margin:3px; padding:3px\">\n"
              "<a id=\"2001\" name=\"rolename\" herf=\"rolename\">"
              "<font face=\"font16\" color=\"#12ebeb\">[甲]</font>\n</a>"
              "<font face=\"font16\" color=\"#FF0000\">a</font>\n"
              "<ccb src=\"Art/face/smile.ccbi\" play=\"auto\" anim=\"anim\"/></p>");

    manager().pushChatMsgToUi({.senderId = kCrane, .channel = World, .text = "-", .challenge = ChatChallenge::Solo});
    waitText("[云中鹤]天梯solo<谁来与我决一死战！>");
}

TEST_F(Chatting, TheBarShowsExperienceAndTheNextFeature) {
    // The bar names the next level that opens something: 14 leads to 15 and 17 to 18. At 19
    // nothing is left and the text goes.
    role().level = 14;
    enterTown();
    EXPECT_TRUE(hasText("15级开启"));
    world().setLevel(17);
    waitText("18级开启");
    world().setLevel(19);
    waitTextGone("级开启");

    // Sets the experience and collects the widths of the segments up to the first hidden one, ten
    // at most.
    const auto lit = [](float value) {
        notifyUi(&ChatUi::setPlayerExp, value);
        std::vector<float> widths;
        for (int index = 0; index < 10 && part({5, index})->isVisible(); ++index)
            widths.push_back(part({5, index})->scaleX());
        return widths;
    };
    // One unit fills one segment, so 3.5 gives three full ones and a half; 0 shows none.
    EXPECT_THAT(lit(3.5F), ElementsAre(1, 1, 1, 0.5F));
    EXPECT_EQ(lit(10), std::vector<float>(10, 1));
    EXPECT_THAT(lit(0), ElementsAre());
}

} // namespace
