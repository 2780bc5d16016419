/*
 * Checks the client's friend, blacklist, recent-contact and role-card data by calling the social
 * module directly and sending it server messages, mostly without the friend window. Requests are
 * compared word by word or byte by byte, and the answers are read back from the lists, the tips
 * and the confirmation boxes. Some answers are held back or written by hand to create overlaps,
 * full lists and malformed messages. The steps of a test build on each other, so their order
 * matters.
 */
#include "journeys/SocialJourney.h"

#include "social/friends/FriendAnswers.h"
#include "social/team/TeamAnswers.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FriendJourney : public SocialJourney {
protected:
    // Starts with one blank row on purpose: the call has to replace the contents of the vector, or
    // an empty name would lead the result.
    static std::vector<std::string> namesIn(EFriendTypeList list, bool onlineOnly = false) {
        std::vector<tagFriendGeneralInfo> rows(1);
        social().ShowOnlineRoleOrNot(list, rows, onlineOnly);
        std::vector<std::string> names;
        for (const tagFriendGeneralInfo& row : rows)
            names.push_back(row.name.str());
        return names;
    }
};

} // namespace

TEST_F(FriendJourney, FriendsAddedTogetherKeepTheirOwnNamesAndTheirOwnBoxes) {
    enterTown();
    // Holding the answers keeps both requests open at once, so each reply has to find its own
    // name.
    server().holdAnswer<NET_SIC_role_make_friend>();
    actOn(kMoon, "onGuanZhuBtnPressed");
    social().onAddFriend(kShadow);
    expectWords("NET_SIC_role_make_friend", {kMoon});
    expectWords("NET_SIC_role_make_friend", {kShadow});
    server().releaseAnswer<NET_SIC_role_make_friend>();
    expectTip("月如霜已成为你的好友");
    EXPECT_THAT(namesIn(EFriendTypeList::Friends), ElementsAre("月如霜", "夜无影"));
    social().onAddFriend(kMoon);
    expectTip("对方已经是你的好友");

    social().onDelFriend(kMoon);
    waitText("确定要删除好友月如霜");
    social().onAddBlack(kShadow);
    waitText("将夜无影拉黑");
    // Two boxes are open, and the one opened last is answered first: this confirms the
    // blacklisting, the next tap the removal.
    tapText("确定");
    expectWords("NET_SIC_move_to_black_list", {kShadow});
    tapText("确定");
    expectWords("NET_SIC_role_cancel_friend", {kMoon});
    // One friend left through the blacklist and the other through the removal, so nobody remains.
    waitUntil([] { return social().friends().empty(); });
    EXPECT_THAT(namesIn(EFriendTypeList::Blacklist), ElementsAre("夜无影"));

    social().onAddFriend(kShadow);
    expectTip("对方在你的黑名单中");
    social().onAddBlack(kShadow);
    expectTip("对方已经在黑名单中");
    social().onDelBlack(kShadow);
    expectWords("NET_SIC_delete_black_list", {kShadow});
    waitUntil([] { return !social().has_black(kShadow); });
}

TEST_F(FriendJourney, OnlyAPlayerWithAKnownNameIsAskedAndOnlyWhileThereIsRoom) {
    enterTown();
    world().addName(900, "过客");
    social().onAddFriend(900);
    // Neither a creature nor the player's own id leads to a request.
    social().onAddFriend(spawnNearby(2000001));
    social().onAddBlack(kSelf);
    expectNoRequest<NET_SIC_role_make_friend>();
    EXPECT_FALSE(hasText("拉黑"));
    // Time for the name of 900 to arrive; the same call that sent nothing before now goes through.
    wait(6);
    social().onAddFriend(900);
    expectWords("NET_SIC_role_make_friend", {900});
    expectTip("对方不在线");

    // A count of 100 at byte 8 and 22 bytes for each row after byte 12. The blank rows still count
    // towards the limit.
    send(LiteralBytes("NET_SIS_send_friend_list", 12 + 100 * 22).at(8, 100));
    send(LiteralBytes("NET_SIS_send_black_list", 12 + 20 * 13).at(8, 20));
    social().onAddFriend(kMoon);
    expectTip("好友数量已达上限");
    social().onAddBlack(kMoon);
    expectTip("黑名单已满");

    expectError("NET_SIS_send_friend_list");
    // Announces one row but carries none. The message is rejected as a whole and the 100 friends
    // stay.
    sendWords("NET_SIS_send_friend_list", {1});
    EXPECT_EQ(social().friends().size(), 100);
    sendWords("NET_SIS_send_friend_list", {kNoId});
    EXPECT_THAT(social().friends(), IsEmpty());
}

TEST_F(FriendJourney, TheListsFollowTheServerAndFillInNamesThatComeLater) {
    enterTown();
    LiteralBytes list("NET_SIS_send_friend_list", 12 + 2 * 22);
    // Rows of 22 bytes start at 12 and 34. The online flag is 9 bytes into a row, hence 21 and 43:
    // 900 is offline and 月如霜 online.
    list.at(8, 2).at(12, 900).at(21, 0).at(25, 44).at(29, 3).at<uint8_t>(33, 1).at(34, kMoon).at(43, 1);
    send(list);
    send(LiteralBytes("NET_SIS_send_black_list", 25).at(8, 1).at(12, 900).at(16, 44).at(20, 3).at<uint8_t>(24, 1));
    // One id comes twice and must still be listed once.
    for (const RoleId id : {kCrane, 900U, kCrane, kMoon})
        social().add_LatelyPerson(id);
    // 900 is in the list already but has no name yet, so its row is left out until the
    // introduction below.
    EXPECT_THAT(namesIn(EFriendTypeList::Friends), ElementsAre("月如霜"));

    introduce(900, "过客");
    social().del_LatelyPerson(kMoon);
    EXPECT_THAT(namesIn(EFriendTypeList::Friends), ElementsAre("过客", "月如霜"));
    EXPECT_THAT(namesIn(EFriendTypeList::Friends, true), ElementsAre("月如霜"));
    EXPECT_THAT(namesIn(EFriendTypeList::Blacklist), ElementsAre("过客"));
    EXPECT_THAT(namesIn(EFriendTypeList::Recent), ElementsAre("云中鹤", "过客"));
    EXPECT_THAT(namesIn(EFriendTypeList::Nearby), testing::IsSupersetOf({"云中鹤", "月如霜", "夜无影"}));
    tagFriendInfo_ found{};
    ASSERT_TRUE(social().get_friendDate(900, found));
    EXPECT_EQ(std::tuple(+found.level, +found.classType, +found.sex), std::tuple(44, 3, 1));

    sendWords("NET_SIS_login_to_friend", {900});
    expectTip("你的好友过客上线了");
    // One entry: 900 goes offline and reaches level 45.
    sendWords("NET_SIS_update_friend_state", {1, 900, 0, 45});
    EXPECT_FALSE(social().friend_is_online(900));
    EXPECT_EQ(social().friends().front().level, 45);

    // The team reports a teammate itself.
    server().feature<TeamAnswers>().join(kSelf, kMoon);
    expectTip("组队成功");
    sendWords("NET_SIS_logout_to_friend", {kMoon});
    EXPECT_FALSE(social().friend_is_online(kMoon));
    EXPECT_FALSE(hasTips());
}

TEST_F(FriendJourney, TheCardIsReplacedWholeAndComesBackWhenAnEditIsRefused) {
    enterTown();
    const auto cardOf = [](RoleId id, const std::string& signature, uint8_t bytes) {
        return LiteralBytes("NET_SIS_get_role_card", 256)
            .at(12, id)
            .at<uint8_t>(40, 7)
            .at(55, bytes)
            .utf16(56, signature);
    };
    // 200 bytes of UTF-16 are 100 characters, of which the card keeps 31.
    send(cardOf(kSelf, std::string(100, 'a'), 200));
    EXPECT_EQ(social().roleCard().signature.str(), std::string(31, 'a'));
    send(cardOf(kSelf, "短句", 4));
    // Another role's card must not overwrite the player's own.
    send(cardOf(kMoon, "别人的", 6));
    EXPECT_EQ(social().roleCard().signature.str(), "短句");

    // 0 and 14 are refused as constellations, and the third card for its wording; none of them is
    // sent.
    social().SetRoleSocialData({0, "江南", ""});
    social().SetRoleSocialData({14, "江南", ""});
    social().SetRoleSocialData({3, "江南", "卖外挂"});
    expectTip("内容含有不当词语");
    expectNoRequest<NET_SIC_set_role_card>();

    server().holdAnswer<NET_SIC_set_role_card>();
    social().SetRoleSocialData({3, "江南", "其一"});
    social().SetRoleSocialData({4, "塞北", "其二"});
    LiteralBytes request("NET_SIC_set_role_card", 90);
    // Byte 27 holds the signature field's full size, 31 * 2 = 62, not the length of the text.
    request.at(8, kSelf).at<uint8_t>(12, 3).utf16(13, "江南").at<uint8_t>(27, 62).utf16(28, "其一");
    EXPECT_EQ(expectRequestBytes("NET_SIC_set_role_card"), request.bytes());
    // Edits show before they are answered. Accepting the first leaves the second on display;
    // refusing the second brings back the first, the last card accepted.
    sendWords("NET_SIS_set_role_card", {0, kSelf});
    EXPECT_EQ(social().roleCard().signature.str(), "其二");
    sendWords("NET_SIS_set_role_card", {1, kSelf});
    EXPECT_EQ(social().roleCard().signature.str(), "其一");
    EXPECT_EQ(social().roleCard().constellation, 3);
}
