/*
 * Plays the mailbox from the mini map's button to reading, taking attachments, deleting and
 * receiving mail. The first tests go through the window and check the bytes of each request; the
 * last one feeds handwritten messages straight to the client and reads the result from the
 * MailManager. The button's lit picture is the sign of new mail: it goes out when the mailbox is
 * opened and comes back when a mail arrives.
 */
#include "app/hud/Hud.h"
#include "app/hud/MiniMapUi.h"
#include "controls/Menu.h"
#include "journeys/GoodsJourney.h"
#include "render/SpriteFrameCache.h"
#include "trade/mail/MailAnswers.h"
#include "trade/mail/MailManager.h"
#include "trade/mail/MailUi.h"
#include "ui/helpers/NodeHelpers.h"

namespace {

constexpr MailId kWelcome = 301;
constexpr MailId kLevelUp = 302;
constexpr MailId kFromMaster = 303;
constexpr MailId kLongTitle = 305;
constexpr auto kLongTitleText = "江湖告示：本月十五桃源镇将举办比武大会";

class MailJourney : public GoodsJourney {
protected:
    static MailManager& mailbox() { return *MailManager::getInstance(); }
    MailAnswers& postOffice() { return server().feature<MailAnswers>(); }
    // The attachment cells follow one another from child 12 of the window, so index 0 is child 12
    // and index 2 is child 14.
    static ItemNode* attachmentCell(int index) { return childOf<ItemNode>(getUiNode(kUiMail), 12 + index); }

    // Compares the picture of the button's normal state with the lit one. Without a mini map, or
    // without an item in that place, the button counts as not lit, which lets this serve as the
    // condition of a wait.
    static bool isMailButtonLit() {
        const MiniMapUi* miniMap = Hud::getInstance()->getMiniMapUi();
        const engine::MenuItem* item = miniMap ? findMenuItemAt(miniMap, miniMap->getMailBtnPos()) : nullptr;
        return item && item->frame(engine::ControlState::Normal) ==
                           engine::SpriteFrameCache::instance().find("mainui_BGUbtn_you_h");
    }

    void openMailbox() {
        tap(Hud::getInstance()->getMiniMapUi()->getMailBtnPos().center());
        waitUntil(MailUi::isOpen, "the mailbox");
    }

private:
    // Searches depth first and tests a child before what lies beneath it. The place must match
    // exactly, so an item that is moved by even a little is not found and the result is null.
    static const engine::MenuItem* findMenuItemAt(const Node* node, const Rect& place) {
        for (const Ref<Node>& child : node->children()) {
            const auto* item = dynamic_cast<const engine::MenuItem*>(child.get());
            if (item && getNodeRect(item) == place)
                return item;
            if (const engine::MenuItem* found = findMenuItemAt(child.get(), place))
                return found;
        }
        return nullptr;
    }
};

TEST_F(MailJourney, AMailIsReadAndItsAttachmentsAreTaken) {
    enterWorld();
    waitUntil(isMailButtonLit, "the lit mail button");
    openMailbox();
    // Opening the mailbox is enough to put the light out, before a mail has been read.
    EXPECT_FALSE(isMailButtonLit());
    waitText("1 / 2");
    EXPECT_TRUE(hasText("欢迎来到江湖") && hasText("剩余7天") && hasText("不足1天"));

    tapText("欢迎来到江湖");
    EXPECT_EQ(expectRequestBytes("NET_SIC_read_mail"), LiteralBytes("NET_SIC_read_mail", 12).at(8, kWelcome).bytes());
    waitText("少侠初到桃源镇，送上一点心意，愿你一路顺风。");
    EXPECT_EQ(typeIn(attachmentCell(0)), kLifePotion);
    EXPECT_EQ(typeIn(attachmentCell(1)), 1300001U);
    // The mail has two kinds of goods, so the third cell must be empty.
    EXPECT_EQ(typeIn(attachmentCell(2)), kNoId);
    EXPECT_TRUE(mailbox().getMailData(kWelcome)->read);

    const int potions = PackageManager::getInstance()->getItemNumber(EICT_Bag, kLifePotion);
    const int64_t silver = PackageManager::getInstance()->silver();
    press("onGetAttachmentBtn");
    // The id sits at offset 8 as in the reading request, but this message is four bytes longer,
    // and those bytes stay unset.
    EXPECT_EQ(expectRequestBytes("NET_SIC_accept_accessory_mail"),
              LiteralBytes("NET_SIC_accept_accessory_mail", 16).at(8, kWelcome).bytes());
    waitTextGone("欢迎来到江湖");
    EXPECT_EQ(PackageManager::getInstance()->getItemNumber(EICT_Bag, kLifePotion), potions + 10);
    EXPECT_EQ(PackageManager::getInstance()->silver(), silver + 500);

    // A system mail's values become names; a full bag keeps the sword in the mail.
    tapText("升级奖励");
    waitText("恭喜你达到30级！特赠完美品质的赤霄剑一把，请在附件中领取。");
    // Shrinks the bag to the cells in use: with 12 of 40 free the capacity becomes 28, and nothing
    // more fits.
    inventory().bagCapacity = static_cast<int16_t>(40 - inventory().freeCells());
    press("onGetAttachmentBtn");
    waitText("背包空间不足，请整理后再领取附件");
    // A refused attachment must not cost the player the mail.
    EXPECT_TRUE(mailbox().getMailData(kLevelUp));
}

TEST_F(MailJourney, AMailIsDeletedOnceThePlayerConfirms) {
    enterWorld();
    openMailbox();
    tapText("师父的叮嘱");
    waitText("出门在外");
    press("onDeleteBtn");
    press("cancelBtnPressed");
    // The question stands between the button and the request: cancelling sends nothing, and only
    // the second round deletes.
    expectNoRequest<NET_SIC_delete_mail>();
    press("onDeleteBtn");
    press("okBtnPressed");
    EXPECT_EQ(expectRequestBytes("NET_SIC_delete_mail"),
              LiteralBytes("NET_SIC_delete_mail", 12).at(8, kFromMaster).bytes());
    waitTextGone("师父的叮嘱");
    EXPECT_TRUE(hasText("1 / 1"));

    // A tap below the last row leaves no mail ticked, and Delete has nothing to ask about.
    tapText("寄卖成交");
    tap(placeOf(childOf(getUiNode(kUiMail), 0)) + Vec2(160, 20));
    press("onDeleteBtn");
    EXPECT_FALSE(hasText("确定要删除"));
    expectNoRequest<NET_SIC_delete_mail>();
}

TEST_F(MailJourney, ANewMailIsAnnouncedAndComesFirst) {
    enterWorld();
    openMailbox();
    press("onNextpageBtn");
    waitText("2 / 2");
    EXPECT_EQ(mailbox().getMailData(kLongTitle)->title, kLongTitleText);
    EXPECT_TRUE(hasText(kLongTitleText));

    // Delivered while the second page is open. The new mail goes to the front, which pushes the
    // others back, so 寄卖成交 turns up on this page.
    postOffice().deliver(postOffice().makeMail(400, "故人来信"));
    EXPECT_EQ(expectRequest<NET_SIC_get_one_mail>().mailId, 400U);
    // The page that is shown is rebuilt in the mailbox's new order.
    waitText("寄卖成交");
    EXPECT_TRUE(hasText("2 / 2"));
    press("onPrepageBtn");
    waitText("故人来信");
    EXPECT_EQ(mailbox().mails().front()->mailId, 400U);
    EXPECT_THAT(sounds, testing::Contains("UISound/mail"));
    EXPECT_TRUE(isMailButtonLit());
}

TEST_F(MailJourney, TextsEndWithTheirFieldOrTheMessage) {
    enterWorld();
    // All nineteen units of the title, then the id; values without a terminator.
    LiteralBytes list("NET_SIS_get_own_mail", 12 + 71);
    // Nineteen units of two bytes fill 38, so the id follows directly at 12 + 38 = 50. The four
    // bytes at 12 + 67 are the last of the 71-byte record.
    list.at<int32_t>(8, 1).utf16(12, kLongTitleText).at(12 + 38, 77U).at(12 + 67, 90000U);
    send(list);
    ASSERT_TRUE(mailbox().getMailData(77));
    EXPECT_EQ(mailbox().getMailData(77)->title, kLongTitleText);
    // A full list replaces what the mailbox held, so a mail that it does not name is gone.
    EXPECT_FALSE(mailbox().getMailData(kWelcome));

    // Eight bytes are four characters, and the text ends where the message does.
    send(LiteralBytes("NET_SIS_get_mail_content", 12 + 8).at(8, 77U).utf16(12, "一二三四"));
    EXPECT_EQ(mailbox().getMailData(77)->content, "一二三四");

    // Two messages of attachments add up; one that is cut short changes nothing.
    LiteralBytes items("NET_SIS_get_mail_item", 20 + 85);
    // One record of 85 bytes starts at offset 20, with the item's type at its byte 8 and the
    // number at its byte 12.
    items.at(8, 77U).at<int32_t>(16, 1).at(20 + 8, kPill).at<int16_t>(20 + 12, 2);
    send(items);
    send(items);
    // The same goods sent twice stay two attachments and are not merged into one.
    EXPECT_EQ(mailbox().getMailData(77)->attachments.size(), 2U);
    expectError("NET_SIS_get_mail_item");
    // One record is announced, but only 84 of its 85 bytes are there.
    send(LiteralBytes("NET_SIS_get_mail_item", 20 + 84).at(8, 77U).at<int32_t>(16, 1));
    EXPECT_EQ(mailbox().getMailData(77)->attachments.size(), 2U);

    send(NET_SIS_inform_delete_mail{.mailId = 77});
    EXPECT_FALSE(mailbox().hasMail());
    EXPECT_FALSE(isMailButtonLit());
}

} // namespace
