/*
 * Shows the mailbox a page at a time and turns taps into requests to MailManager. The mails stay
 * with the manager: a row keeps only its mail's id, and the layer looks the mail up again when it
 * is needed. Taking and deleting only send requests, and the window changes when the manager
 * reports the server's answer through MailUi, which passes the call on to the layer. A changed
 * list rebuilds the whole page, while news of one mail refreshes its row and, if it is the chosen
 * one, the details.
 */
#include "trade/mail/MailUi.h"

#include "foundation/text/StringMgr.h"
#include "items/cells/ItemNode.h"
#include "quests/guide/NewPlayerGuider.h"
#include "trade/mail/MailManager.h"
#include "trade/mail/MailTexts.h"
#include "ui/WindowKit.h"
#include "ui/lists/Pager.h"
#include "ui/lists/VerticalList.h"
#include "ui/windows/PopupFrame.h"
#include "world/World.h"
#include "world/display/HudHooks.h"

namespace {

// The places of the attachment cells take 5, 6 and 7, right below kTagAmount, and the cells
// themselves start at 12. More than three cells would run into the next tag.
enum Tag : int {
    kTagList = 0,
    kTagPage = 1,
    kTagTitle = 3,
    kTagContentPlace = 4,
    kTagFirstCellPlace = 5,
    kTagAmount = 8,
    kTagFrame = 9,
    kTagAcceptButton = 10,
    kTagContent = 11,
    kTagFirstCell = 12,
};

// Looked up inside a row's own node, so these may repeat the numbers of the window's tags.
enum RowTag : int { kTagTick, kTagState, kTagRowTitle, kTagTimeLeft };

constexpr int kMailsPerPage = 4;
constexpr int kAttachmentCells = 3;
constexpr float kRowHeight = 60;
constexpr uint32_t kSecondsPerDay = 86400;

constexpr auto kFrameRead = "mailui_read";
constexpr auto kFrameNew = "mailui_new";

MailManager& mailbox() {
    return *MailManager::getInstance();
}

std::string timeLeftText(uint32_t seconds) {
    // Whole days, rounded down: 172799 seconds give 1 day, and 86399 give 0, which is shown as
    // less than a day.
    const uint32_t days = seconds / kSecondsPerDay;
    return days >= 1 ? replaceStr(uiText(mail_texts::kDaysLeft), kPlaceholder, days)
                     : uiText(mail_texts::kLessThanADay);
}

} // namespace

/// One mail of the page: its tick, whether it has been read, its title and the time it has left.
class MailListItem : public NodeListItem {
public:
    MailListItem() : NodeListItem(readUiFromCCBI("maillistitem").get()) {}

    MailId mailId() const { return mailId_; }
    bool isTicked() const { return ticked_; }

    // A fixed height, whatever the layout's own, keeps the lines of the list evenly spaced.
    Size getContentSize() const override { return {NodeListItem::getContentSize().width, kRowHeight}; }

    void setData(const MailData& mail) {
        ensure(mail.mailId != kNoId);
        mailId_ = mail.mailId;
        Node* row = content();
        if (!row)
            return;
        // The row hangs from its top left corner: a taller row rises by half its excess, to be centred on its line.
        row->setPositionY((row->contentSize().height - kRowHeight) * 0.5F);
        setLabelString(childOf(row, kTagRowTitle), mail.title);
        setLabelString(childOf(row, kTagTimeLeft), timeLeftText(mail.remainingSeconds));
        // Brings the layout's tick into line with the flag: a new row starts unticked, and a row
        // that is only refreshed keeps its tick.
        setTicked(ticked_);
        if (auto* state = childOf<Sprite>(row, kTagState))
            state->setFrameName(mail.read ? kFrameRead : kFrameNew);
    }

    void setTicked(bool ticked) {
        ticked_ = ticked;
        setNodeVisible(findChild(content(), {kTagTick}), ticked);
    }

    // Deletion goes by ticks, so choosing a row to read it also marks it for the delete button.
    void onSelectChanged(bool selected) override { setTicked(selected); }

private:
    MailId mailId_ = kNoId;
    bool ticked_ = false;
};

class MailUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"onCloseBtnPressed", &MailUiLayer::onCloseBtnPressed},
                {"onGetAttachmentBtn", &MailUiLayer::onGetAttachmentBtn},
                {"onNextpageBtn", &MailUiLayer::onNextpageBtn},
                {"onPrepageBtn", &MailUiLayer::onPrepageBtn},
                {"onDeleteBtn", &MailUiLayer::onDeleteBtn}};
    }

    void onNodeLoaded() override {
        centerOnScreen();
        frame_ = child<util2ui>(kTagFrame);
        if (frame_)
            frame_->set_uiTage(kUiMail);
        list_.showIn(child(kTagList));
        for (int cell = 0; cell < kAttachmentCells; ++cell)
            cells_[cell] = ItemNode::addAt(child(kTagFirstCellPlace + cell), kTagFirstCell + cell);
        // The text takes its width, anchor and position from a placeholder in the layout, so
        // moving the placeholder moves the text.
        if (Node* place = child(kTagContentPlace)) {
            const Ref<MarkupLabel> content = MarkupLabel::create("", kFontSmall, kContentColor);
            content->setDimensions({place->contentSize().width, 0});
            content->setHorizontalAlignment(engine::TextAlign::Left);
            content->setAnchor(place->anchor());
            content->setPosition(place->position());
            addChild(content, 0, kTagContent);
        }
        swallowTouches();
        // Without a list there is nothing to show yet; the page is then built by onMailInit() when
        // the server's list arrives.
        if (mailbox().isListReceived())
            updateMailList();
        else
            mailbox().getMailList();
        coverResidentUi();
    }

    void updateMailList() {
        ensure(mailbox().isListReceived());
        list_.clear();
        const auto& mails = mailbox().mails();
        // The pager must know the present count before it is asked for a page or for the number of
        // pages. Five mails at four a page make two pages, and the first is labelled "1 / 2", as
        // page() counts from 0.
        pager_.setItemCount(mails.size());
        for (const auto& mail : pager_.itemsOnPage(mails))
            list_.emplaceItem()->setData(*mail);
        list_.updateDisplay();
        setLabelString(child(kTagPage), fmt::format("{} / {}", pager_.page() + 1, pager_.pageCount()));
        // The old rows are gone, and the choice with them, so an empty mail clears the details.
        setMailInfo(MailData());
        NewPlayerGuider::getInstance()->onMainUiInit();
    }

    void appendListItem(const MailData& mail) {
        list_.insertItem(std::make_unique<MailListItem>(), 0, false)->setData(mail);
        // The mailbox already holds the new mail, so rebuilding from it brings the page back to
        // four rows at most.
        updateMailList();
    }

    void updateMailInfo(const MailData& mail) {
        // The mail may lie on another page; then no row matches and the list stays as it is.
        for (int index = 0; index < list_.size(); ++index) {
            if (MailListItem* row = list_.getItem(index); row->mailId() == mail.mailId) {
                row->setData(mail);
                list_.updateDisplay();
            }
        }
        const MailListItem* selected = list_.getSelectItem();
        if (!selected)
            setMailInfo(MailData());
        else if (selected->mailId() == mail.mailId)
            setMailInfo(mail);
    }

    Rect acceptButtonRect() const { return getNodeRect(findChild(this, {kTagAcceptButton})); }

    Rect rowRect(int index) const {
        const MailListItem* row = list_.getItem(index);
        return row && row->content() ? getNodeRect(row->content()) : Rect();
    }

private:
    static constexpr Color kContentColor{90, 58, 28};

    bool ccTouchBegan(const Touch& touch) override { return frame_ && frame_->onTouch(touch); }

    void ccTouchEnded(const Touch& touch) override {
        if (!frame_ || !frame_->onTouch(touch) || !isTap(touch) || !isTouchOnNodeContent(child(kTagList), touch))
            return;
        // Fetched before onTouch(), which may change the selection; the comparison below needs the
        // old one.
        MailListItem* previous = list_.getSelectItem();
        MailListItem* row = list_.onTouch(touch);
        // A tap below the last row selects nothing, and so must leave nothing ticked.
        if (!row && previous)
            previous->setTicked(false);
        // A second tap on the chosen row neither asks the server again nor plays the sound.
        if (!row || row == previous)
            return;
        // The row has only an id, and a mail that the mailbox no longer holds is passed over.
        if (const MailData* mail = mailbox().getMailData(row->mailId())) {
            setSelectMail(*mail);
            NewPlayerGuider::getInstance()->onMailListSelect();
        }
    }

    void setSelectMail(const MailData& mail) {
        // A mail whose attachments have come is shown at once from memory. For any other, the
        // server is told that it is being read, and the details change when updateMailInfo() is
        // called for it.
        if (mail.attachmentsReceived)
            setMailInfo(mail);
        else
            mailbox().readMail(mail.mailId);
        playSound(kSoundSelect);
    }

    // Also serves to clear the details, when given a default MailData.
    void setMailInfo(const MailData& mail) {
        setLabelString(child(kTagTitle), mail.title);
        setLabelString(child(kTagAmount), mail.amount);
        setLabelString(child(kTagContent), mail.content);
        for (size_t cell = 0; cell < cells_.size(); ++cell) {
            if (!cells_[cell])
                continue;
            // Each cell is emptied first, or the last mail's items would linger: with one
            // attachment, the first cell is filled and the other two stay blank. Attachments
            // beyond the third are not shown.
            cells_[cell]->clearMarks();
            cells_[cell]->setBlank();
            if (cell < mail.attachments.size())
                cells_[cell]->initWithItem(mail.attachments[cell].get());
        }
    }

    void onGetAttachmentBtn() {
        playSound(kSoundConfirm);
        if (const MailListItem* selected = list_.getSelectItem())
            mailbox().acceptMailItem(selected->mailId());
        // The guide hears of the press even when no mail is chosen and nothing is sent.
        NewPlayerGuider::getInstance()->onMailAcceptBtn();
    }

    // Covers the page on show only, as turning the page rebuilds the rows without their ticks.
    std::vector<MailId> tickedMails() const {
        std::vector<MailId> ticked;
        for (int index = 0; index < list_.size(); ++index)
            if (const MailListItem* row = list_.getItem(index); row->isTicked())
                ticked.push_back(row->mailId());
        return ticked;
    }

    void onDeleteBtn() {
        std::vector<MailId> ticked = tickedMails();
        if (ticked.empty())
            return;
        // The box keeps the ids itself: the rows may be rebuilt before the player answers.
        showConfirmBox(mail_texts::kAskDelete).onOk(this, [ticked = std::move(ticked)] {
            // One request for each mail. A row leaves the page only when the server confirms that
            // its mail is deleted.
            for (const MailId id : ticked)
                mailbox().delectMail(id);
        });
    }

    void turn(bool turned) {
        // When the pager has nowhere to turn, the page is not rebuilt, so the chosen mail and its
        // tick remain.
        if (turned)
            updateMailList();
    }

    void onNextpageBtn() {
        playSound(kSoundTurnPage);
        turn(pager_.next());
    }

    void onPrepageBtn() {
        playSound(kSoundTurnPage);
        turn(pager_.previous());
    }

    void onCloseBtnPressed() {
        playSound(kSoundClose);
        MailUi::close();
    }

    VerticalList<MailListItem> list_;
    Pager pager_{kMailsPerPage};
    // Null when the layout has no frame; the window then ignores touches on its rows.
    util2ui* frame_ = nullptr;
    std::array<ItemNode*, kAttachmentCells> cells_{};
};

Ref<Node> MailUi::openUi() {
    playSound(kSoundWindowOpen);
    // Opening the window puts the button's light out, whether or not the mails have been read.
    hudHooks().miniMap.stopMailEffect();
    return loadLayout<MailUiLayer>("mailui");
}

void MailUi::onMailInit() {
    // No mails are passed along: the layer fetches them from the mailbox, which must have stored
    // the list by now.
    tellLayer(&MailUiLayer::updateMailList);
}

void MailUi::updateMailList() {
    tellLayer(&MailUiLayer::updateMailList);
}

void MailUi::appendListItem(const MailData& mail) {
    tellLayer(&MailUiLayer::appendListItem, mail);
}

void MailUi::updateMailInfo(const MailData& mail) {
    tellLayer(&MailUiLayer::updateMailInfo, mail);
}

Rect MailUi::getAcceptBtnRect() const {
    const MailUiLayer* shown = layer();
    return shown ? shown->acceptButtonRect() : Rect();
}

Rect MailUi::getItemRect(int row) const {
    const MailUiLayer* shown = layer();
    return shown ? shown->rowRect(row) : Rect();
}
