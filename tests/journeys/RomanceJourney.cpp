/*
 * Plays flowers, proposals, divorce, the couple's reward, practice and the marriage NPC through
 * the client's own managers, with a sample server on the other side. Every test starts in town,
 * then calls a manager or sends a server message, and reads the outcome from request bytes, tips,
 * boxes and the managers' state. The client learns of items, money and team members by message, so
 * the tests wait for these before the step that depends on them. Waiting for a tip also empties
 * the strip, so two tips in a row must be expected in the order of their arrival.
 */
#include "journeys/SocialJourney.h"

#include "foundation/text/StringMgr.h"
#include "items/SampleInventory.h"
#include "items/inventory/PackageManager.h"
#include "social/chat/ChatMgr.h"
#include "social/friends/RomanceAnswers.h"
#include "social/marriage/MarryMgr.h"
#include "social/team/TeamAnswers.h"
#include "ui/dialogs/InLoveUi.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/NpcTalkNodeData.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr RoleId kBride = RomanceAnswers::kBride;
constexpr ItemTypeId kFlower = 1400027;
constexpr ItemTypeId kRing = 1300018;

class RomanceJourney : public SocialJourney {
protected:
    /// 苏婉儿, a mage of level 40, stands beside the player, who is of level 40 too.
    void meetBride(Vec2 offset = {56, 0}) {
        // Entering comes first, because the bride's position is reckoned from the local player's.
        enterTown();
        world().setLevel(40);
        world().add({.id = kBride,
                     .position = localPlayer()->getPosition() + offset,
                     .level = 40,
                     .name = "苏婉儿",
                     .roleClass = kClassMage,
                     .sex = kSexFemale});
        // The role is null until the client has learned of her, so the condition tests the pointer
        // before the level.
        waitUntil([] {
            const Role* bride = RoleManager::getInstance()->findRole(kBride);
            return bride && bride->getLevel() == 40;
        });
        world().tellName(kBride);
        waitUntil([] { return localPlayer()->getLevel() == 40; });
        // Drops what was requested while entering and meeting, so that later checks for a request,
        // or for none, see the test's own.
        forgetRequests();
    }

    SampleInventory& bag() { return server().feature<SampleInventory>(); }

    void marry() {
        server().feature<TeamAnswers>().join(kSelf, kBride);
        // The team of two is complete at one entry in this list, not at two.
        waitUntil([] { return team().members().size() == 1; });
        bag().give(kRing);
        // The proposal looks for the ring in the client's bag and is refused without one, so it
        // has to wait until the ring has arrived there.
        waitUntil([] { return PackageManager::getInstance()->getItemNumber(EItemConType::EICT_Bag, kRing) == 1; });
        social().MalePropose();
        expectWords("NET_SIC_male_propose", {kBride});
        expectTip("求婚请求已发出，请等待对方回应");
        expectTip("恭喜你与苏婉儿喜结良缘！");
    }
};

} // namespace

/// The beginning of the tip of flowers sent; the sample table gives the number to the forging window's text, which a
/// player reaches.
constexpr int kTextFlowersSent = 140;

TEST_F(RomanceJourney, FlowersAreSentFromTheBagOrBoughtAndReceivedFlowersRaiseTheCharm) {
    meetBride();
    // The expected request has 13 bytes: an 8-byte header, the receiver's id at 8 and one byte for
    // the kind at 12. Kind 1 stands for 1 rose, 2 for 9 and 3 for 99.
    const auto giftOf = [](uint8_t kind) { return LiteralBytes("NET_SIC_send_gift", 13).at(8, kBride).at(12, kind); };
    bag().give(kFlower, 4);
    waitUntil([] { return PackageManager::getInstance()->getItemNumber(EItemConType::EICT_Bag, kFlower) == 4; });

    // One of the four flowers goes, which leaves the three that the next step counts on.
    social().SendFlowers(kBride, "苏婉儿", 1);
    EXPECT_EQ(expectRequestBytes("NET_SIC_send_gift"), giftOf(1).bytes());
    expectTip(uiText(kTextFlowersSent) + "1朵玫瑰花");

    // Three in the bag and 60 ingots: the six that are missing are bought.
    bag().changeMoney(Currency::Diamonds, 60 - bag().money(Currency::Diamonds));
    // The change above is a difference, so adding 60 minus the present balance gives exactly 60
    // whatever the player had.
    waitUntil([] { return PackageManager::getInstance()->baibaoGold() == 60; });
    social().SendFlowers(kBride, "苏婉儿", 2);
    // Kind 2 needs 9 roses: 9 - 3 = 6 are missing, and at 10 each they cost the whole 60. Bag and
    // purse are then both empty, which the recharge offer below relies on.
    waitText("你只有3朵玫瑰花，还差6朵，是否花费60钻石补足并赠送？");
    // The question alone must send nothing; the gift leaves after the confirmation.
    expectNoRequest<NET_SIC_send_gift>();
    tapText("确定");
    EXPECT_EQ(expectRequestBytes("NET_SIC_send_gift"), giftOf(2).bytes());
    expectTip(uiText(kTextFlowersSent) + "9朵玫瑰花");

    // Nothing left to buy with: the player is offered the recharge.
    social().SendFlowers(kBride, "苏婉儿", 1);
    waitText("钻石不足，是否前往充值？");
    EXPECT_TRUE(hasText("充值"));
    tapText("取消");
    // A gift to oneself and a fourth kind are both turned down. The one check after them also
    // covers the recharge that was cancelled.
    social().SendFlowers(kSelf, "", 1);
    social().SendFlowers(kBride, "苏婉儿", 4);
    expectNoRequest<NET_SIC_send_gift>();

    const int charm = localPlayer()->getAttribute(kAttrCharm);
    // The fields are packed: the sender at 8, the kind in the single byte 12 and the charm right
    // after it at 13. The explicit uint8_t matters, since a plain 3 is an int and would take four
    // bytes.
    send(LiteralBytes("NET_SIS_send_gift_to_friend", 21).at(8, kBride).at<uint8_t>(12, 3).at(13, 990));
    waitUntil([charm] { return localPlayer()->getAttribute(kAttrCharm) == charm + 990; });
    const std::string received = "苏婉儿" + uiText(141) + "99朵玫瑰花";
    expectTip(received);
    const auto* lines = ChatMgr::getInstance()->GetChatInfoByChannel(EReceiveChatChannel::System);
    ASSERT_TRUE(lines && !lines->empty());
    // The chat line repeats the tip and adds the charm gained, here 990 for 99 roses.
    EXPECT_EQ(lines->back().text, received + ",魅力增加了990点");

    // Only the result is set in this message, yet the tip still has to name the bride.
    send(NET_SIS_send_gift_to_friend{.result = NET_SIS_send_gift_to_friend::kRecipientAway});
    expectTip("苏婉儿不在线，无法收花");
}

// Walks through the client's conditions in their order: a team, then a ring, then being unmarried.
// Each refusal has its own tip, and the proposal goes out once team and ring are there.
TEST_F(RomanceJourney, AProposalIsCheckedAskedAnsweredAndTheDivorceAnnounced) {
    meetBride();
    // The sample's text for a team of two is a mount's.
    social().MalePropose();
    expectTip(uiText(120));
    server().feature<TeamAnswers>().join(kSelf, kBride);
    waitUntil([] { return team().members().size() == 1; });
    social().MalePropose();
    expectTip(uiText(125)); // The sample gives the number to the auction.
    // Covers both refusals above, the one without a team and the one without a ring.
    expectNoRequest<NET_SIC_male_propose>();

    bag().give(kRing);
    waitUntil([] { return PackageManager::getInstance()->getItemNumber(EItemConType::EICT_Bag, kRing) == 1; });
    social().MalePropose();
    expectWords("NET_SIC_male_propose", {kBride});
    expectTip("求婚请求已发出，请等待对方回应");
    expectTip("恭喜你与苏婉儿喜结良缘！");
    EXPECT_EQ(social().spouseId(), kBride);
    EXPECT_EQ(social().spouseName(), "苏婉儿");
    // Team and marriage both stand at this point, and the tip shows that the marriage is what
    // stops a second proposal.
    social().MalePropose();
    expectTip(uiText(121));

    sendWords("NET_SIS_login_to_spouse", {});
    expectTip("您的伴侣上线啦");

    // The divorce costs five million silver.
    social().PlayerDivorce();
    expectTip("银两不足500万，无法离婚");
    bag().changeMoney(Currency::Silver, 5'000'000);
    // The sum is added to what the player already has, so the balance may end above five million;
    // hence the comparison with >=.
    waitUntil([] { return PackageManager::getInstance()->silver() >= 5'000'000; });
    social().PlayerDivorce();
    tapText("确定");
    expectWords("NET_SIC_role_divorce", {});
    expectTip("你与苏婉儿解除了婚姻关系");
    EXPECT_EQ(social().spouseId(), kNoId);
    // A second divorce is refused, which shows that the first one cleared the marriage for the
    // manager's own checks too.
    social().PlayerDivorce();
    expectTip("您当前还没有结婚");
}

// Two proposals are open at once and are answered in reverse order. Each box has to hold its own
// proposer: with one shared field for the latest, the second answer would go to 夜无影 again instead
// of 云中鹤.
TEST_F(RomanceJourney, EachProposalBoxAnswersItsOwnProposerAndTheSpouseIsKeptWithoutAName) {
    meetBride();
    sendWords("NET_SIS_propose_to_both", {kCrane, 0});
    waitText("云中鹤向你求婚，你愿意嫁给他吗？");
    sendWords("NET_SIS_propose_to_both", {kShadow, 0});
    waitText("夜无影向你求婚，你愿意嫁给他吗？");
    tapText("取消");
    expectWords("NET_SIC_propose_reply", {kShadow, 0});
    tapText("确定");
    expectWords("NET_SIC_propose_reply", {kCrane, 1});
    expectTip("恭喜你与云中鹤喜结良缘！");

    // The wedding holds although the client has yet to learn the groom's name.
    sendWords("NET_SIS_propose_reply_to_both", {900, kSelf, 0});
    // One step lets the client handle the message. The spouse's id is set at once, while the
    // congratulation stays away as long as there is no name to put in it.
    step();
    EXPECT_EQ(social().spouseId(), 900U);
    EXPECT_FALSE(hasTips());
    introduce(900, "过客");
    EXPECT_EQ(social().spouseName(), "过客");

    sendWords("NET_SIS_role_divorce_to_both", {900, 0});
    expectTip("过客与你解除了婚姻关系");
    // The second word is a result: 0 opened the question above, while 45 gives a tip instead.
    sendWords("NET_SIS_propose_to_both", {kCrane, 45});
    expectTip(uiText(124));
}

// Passes the conditions one by one: unmarried, married to a wife without the mark, and at last
// with it, when the request goes out.
TEST_F(RomanceJourney, TheCouplesRewardNeedsTheWifesRedLip) {
    meetBride();
    social().GetQbjjReward();
    expectTip(uiText(2172));
    marry();
    social().GetQbjjReward();
    expectTip("妻子需要拥有红唇印记");
    // As her role's state would have it.
    dynamic_cast<Player*>(RoleManager::getInstance()->findRole(kBride))->setRedLip(true);
    social().GetQbjjReward();
    expectWords("NET_SIC_get_qbjj_reward", {});
    expectTip("奖励领取成功");
    // A result other than 0 is turned into a text, here 54 into text 2177.
    sendWords("NET_SIS_get_qbjj_reward", {54});
    expectTip(uiText(2177));

    // The words are the role, the number 10 and the value: 1 sets the mark and 0 takes it away.
    sendWords("NET_SIS_update_role_script_data", {kSelf, 10, 1});
    EXPECT_TRUE(localPlayer()->hasRedLip());
    sendWords("NET_SIS_update_role_script_data", {kSelf, 10, 0});
    EXPECT_FALSE(localPlayer()->hasRedLip());
}

TEST_F(RomanceJourney, PracticeIsOfferedWithinReachAcceptedAndCancelled) {
    meetBride({64, 0});
    // The two amounts lie just outside the permitted range of 100 to 10000, one on each side.
    const std::pair<int, std::string> refusals[] = {{99, "赠送的金币不能少于100"}, {10001, uiText(2037)}};
    for (const auto& [gold, tip] : refusals) {
        social().InvitePlayerCompractice(kBride, gold);
        expectTip(tip);
    }
    // The gold is the lowest permitted amount, so the refusal can come from nothing but the
    // partner.
    social().InvitePlayerCompractice(kShadow, 100);
    expectTip("只能与异性双修");
    expectNoRequest<NET_SIC_invite_practice>();

    // The upper limit itself is still accepted and is sent as it is.
    social().InvitePlayerCompractice(kBride, 10000);
    expectWords("NET_SIC_invite_practice", {kBride, 10000});
    expectTip("双修邀请已发出");
    waitUntil([] { return social().inPractice(); });
    EXPECT_EQ(social().practicePartner(), kBride);

    // The player's own states ask before ending the practice, one box at a time.
    localPlayer()->setAttribute(kAttrPractice, 1);
    social().CancelCompractice();
    // The second call comes while the first box is open and must not add another. The last check
    // of the test would find such a box still standing after the confirmation.
    social().CancelCompractice();
    waitText(uiText(2133));
    tapText("确定");
    expectWords("NET_SIC_cancel_practice", {kBride});
    waitUntil([] { return !social().inPractice(); });
    EXPECT_EQ(social().practicePartner(), kNoId);
    EXPECT_FALSE(hasText(uiText(2133)));
}

TEST_F(RomanceJourney, AnInvitationNamesTheInviterSafelyAndIsAnsweredWithOne) {
    enterTown();
    // The name looks like markup and has to appear letter by letter in the question.
    introduce(900, "<b>浪子");
    sendWords("NET_SIS_invite_practice_to_both", {900, 500, 0});
    waitText("<b>浪子想跟你谈个恋爱,并送给你500金币。");
    tapText("同意");
    expectWords("NET_SIC_invite_practice_reply", {900, 1});
    // With 0 gold the question drops its second half about the present.
    sendWords("NET_SIS_invite_practice_to_both", {900, 0, 0});
    waitText("<b>浪子想跟你谈个恋爱。");
    tapText(InLoveEndUI::kRefuseCaption);
    expectWords("NET_SIC_invite_practice_reply", {900, 0});

    sendWords("NET_SIS_invite_practice_to_src", {900, kSelf, 0});
    waitUntil([] { return social().inPractice(); });
    // The message names both roles, and the partner is the one who is not the local player.
    EXPECT_EQ(social().practicePartner(), 900U);
    // Here the practice ends because a state is unset on the player, without any cancel request
    // from the client.
    send(LiteralBytes("NET_SIS_unset_role_state", 20).at(8, kSelf).at(12, 0x01000000).at(16, 0));
    waitUntil([] { return !social().inPractice(); });
}

TEST_F(RomanceJourney, TheMarriageNpcOffersItsThreeOptions) {
    enterTown();
    NpcTalkNodeData menu;
    MarryMgr::getInstance()->doTransScript(MarryMgr::kMarriageScript, 5, menu);
    ASSERT_EQ(menu.options.size(), 3U);
    EXPECT_EQ(menu.options[2].text, "领取情比金坚奖");
    MarryMgr::getInstance()->onSelect(1);
    expectTip("您当前还没有结婚");
    // Another script number takes the place of the marriage script, so the same choice must no
    // longer reach the divorce and its tip.
    MarryMgr::getInstance()->doTransScript(1, 5, menu);
    MarryMgr::getInstance()->onSelect(1);
    EXPECT_FALSE(hasTips());
}
