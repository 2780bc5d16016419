/*
 * Opens the welfare window and runs its layer and four of its pages. The layer finds pages and
 * tabs by tag, keeps the index of the current page, and passes touches and control buttons to that
 * page. Showing a page goes through showMy, which brings it back to its place and calls its
 * updateDate to fill it from the player, Attres or RewardMgr. Claims go out as requests, and the
 * pages change when updateDate runs again. Each page's Xinit has to run before its first showMy,
 * since it records the place to return to.
 */
#include "quests/rewards/WelfareUi.h"

#include "foundation/text/StringMgr.h"
#include "items/cells/ItemNode.h"
#include "quests/attributes/Attres.h"
#include "quests/rewards/ActiveUiNode.h"
#include "quests/rewards/RewardMgr.h"
#include "quests/rewards/RewardTexts.h"
#include "quests/rewards/WelfarePages.h"
#include "text/RichLabel.h"
#include "ui/WindowKit.h"
#include "ui/text/MarkupTextField.h"
#include "ui/windows/PopupFrame.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <fmt/format.h>
#include <fmt/printf.h>

using namespace reward_texts;

namespace {

// Tags count within one parent. Pages are children 0 to 4 of the content node and tabs are its
// children 101 to 105, while the mark is child 1 of its tab and so does not clash with the frame's
// tag.
enum LayerTag : int { kTagContent = 0, kTagFrame = 1, kTagFirstTab = 101, kTagTabMark = 1 };

constexpr float kChosenTabScale = 1.1F;
constexpr int kWindowButtonPriority = 1;

bool hasOfflineExp(const LocalPlayer& player) {
    return player.leaveExp > 0;
}

} // namespace

Ref<Node> WelfareUi::openUi() {
    playSound("UISound/uichuxian");
    const Ref<WelfareUiLayer> layer =
        loadLayout<WelfareUiLayer, ActiveUiNode, LevelsWelfareUiNode, PacksWelfareUiNode, RegistrationWelfareUiNode,
                   OnlineWelfareUiNode, OnlineRewardItem>("welfareui");
    if (!layer)
        return nullptr;
    // This must come before showUI. Pages start with shown_ true, so a page that had not been
    // hidden first would ignore showMy(true) and stay unfilled.
    layer->Xinit();
    // Showing the page fills it, so only the tabs' marks are left to set.
    layer->showUI(kSignInPage);
    layer->updateMarks();
    return layer;
}

void WelfareUi::updateDate() {
    tellLayer(&WelfareUiLayer::updateDate);
}

void WelfareUi::showUI(int page) {
    tellLayer(&WelfareUiLayer::showUI, page);
}

WelfareUiNode* WelfareUi::getUiNode() const {
    const WelfareUiLayer* shown = layer();
    return shown ? shown->getUiNode() : nullptr;
}

// The layer.

Selectors WelfareUiLayer::selectors() {
    return {{"onCloseBtn",
             [] {
                 playSound("UISound/fanhui");
                 WelfareUi::close();
             }},
            {"onControlBtn", [this](Node* sender) {
                 if (WelfareUiNode* page = getUiNode())
                     page->onConstrolBtn(sender);
             }}};
}

void WelfareUiLayer::onNodeLoaded() {
    centerOnScreen();
    if (auto* frame = child<util2ui>(kTagFrame))
        frame->set_uiTage(kUiWelfare);
    // A page or tab that the layout lacks leaves a null in its place, so the indices of the others
    // still match. The users of both arrays check for null.
    for (int page = 0; page < kPages; ++page) {
        pages_[page] = child<WelfareUiNode>(kTagContent, page);
        tabs_[page] = child<TouchSprite>(kTagContent, kTagFirstTab + page);
        if (tabs_[page])
            tabs_[page]->touchSignal.connect(this, &WelfareUiLayer::onTab);
    }
    setAllChildernButtonPriority(this, kWindowButtonPriority);
    swallowTouches(kTouchBehindWindow, child(kTagContent));
    coverResidentUi();
}

bool WelfareUiLayer::ccTouchBegan(const Touch& touch) {
    if (!UiLayer::ccTouchBegan(touch))
        return false;
    if (WelfareUiNode* page = getUiNode())
        page->onTouchBegan(touch);
    // The touch counts as taken whatever the page answers, so one that hits nothing on the page
    // still ends here.
    return true;
}

void WelfareUiLayer::Xinit() {
    for (WelfareUiNode* page : pages_) {
        if (!page)
            continue;
        // The order matters: Xinit records the page's position, and showMy(false) then moves the
        // page away. The other way round, the far position would be recorded as the one to show it
        // at.
        page->Xinit();
        page->showMy(false);
    }
}

void WelfareUiLayer::onTab(TouchSprite* tab, bool tapped) {
    // The tab's place in the array is the page number, so the third tab opens page 2. A release
    // that is not a tap changes nothing.
    const auto chosen = std::ranges::find(tabs_, tab);
    if (tapped && chosen != tabs_.end())
        showUI(static_cast<int>(chosen - tabs_.begin()));
}

// An index outside 0 to 4 is ignored, which keeps page_ valid for the arrays. Choosing the current
// page again hides and shows it, and so refreshes it. The old page is hidden first, because when
// old and new are the same the last call must be the one that shows.
void WelfareUiLayer::showUI(int page) {
    if (page < 0 || page >= kPages)
        return;
    if (WelfareUiNode* old = getUiNode())
        old->showMy(false);
    if (page_ >= 0 && tabs_[page_])
        tabs_[page_]->setScale(1.0F);
    if (tabs_[page])
        tabs_[page]->setScale(kChosenTabScale);
    if (pages_[page])
        pages_[page]->showMy(true);
    playSound("UISound/UITAB");
    // Set last, because getUiNode and the tab scaling above still need the old index.
    page_ = page;
}

WelfareUiNode* WelfareUiLayer::getUiNode() const {
    // Before the first showUI page_ is -1 and there is no current page. Afterwards the result can
    // still be null if the layout had no such page.
    return page_ >= 0 ? pages_[page_] : nullptr;
}

void WelfareUiLayer::updateDate() {
    if (WelfareUiNode* page = getUiNode())
        page->updateDate();
    updateMarks();
}

void WelfareUiLayer::updateMarks() {
    const LocalPlayer* player = localPlayer();
    if (!player)
        return;
    // The entries stand in tab order: sign-in with offline experience, online gifts, vitality. The
    // marks of the last two tabs are not touched here.
    const std::array<bool, 3> due{Attres::getInstance()->isSignGigtMap() || hasOfflineExp(*player),
                                  RewardMgr::getInstance()->isOnlineReward(), player->isActive()};
    for (size_t tab = 0; tab < due.size(); ++tab)
        setNodeVisible(findChild(tabs_[tab], {kTagTabMark}), due[tab]);
}

// The base of the pages.

void WelfareUiNode::Xinit() {
    shownPosition_ = position();
}

void WelfareUiNode::showMy(bool show) {
    // A repeated call does nothing. Without this check a second showMy(true) would fill the page
    // again.
    if (show == shown_)
        return;
    shown_ = show;
    setVisible(show);
    if (show) {
        // The page is back in place before updateDate runs, so what it fills is laid out on the
        // visible page.
        setPosition(shownPosition_);
        updateDate();
    } else {
        const Size screen = engine::screenSize();
        // On a screen of 1000 by 600 a hidden page goes to (2000, 1200), outside the reach of
        // touches.
        setPosition({2 * screen.width, 2 * screen.height});
    }
}

// The sign-in page.

namespace {

enum SignInTag : int { kTagSignList = 0, kTagOfflineBox = 1, kTagFirstOption = 101 };
// These tags count within the offline box, so kTagCollect can be 101 although the first option's
// label on the page has that tag too.
enum OfflineBoxTag : int { kTagCost = 1, kTagGain = 2, kTagHours = 3, kTagAmount = 4, kTagCollect = 101 };

// Options run from 0 to 2 and the factor is the option plus one. Option 0 costs 0 and gives the
// amount once, option 1 costs 20 and gives it twice, option 2 costs 50 and gives it three times. A
// new option needs a price in the array and a label in the layout.
constexpr int kOptions = 3;
/// The price and the factor of each way to collect offline experience.
constexpr std::array<int, kOptions> kOptionPrices{0, 20, 50};
constexpr Color kChosenOption{0, 255, 0};
constexpr Color kOtherOption{178, 188, 139};
constexpr float kRowGap = 5;
constexpr float kSignCellGap = 10;
constexpr float kLabelInset = 10;
constexpr float kLabelFromTop = 24;
constexpr int kRowTextSize = 16;
constexpr float kHoursScale = 0.875F;
constexpr float kSignCellY = 30;
/// Leaves room for the day's label above the rewards.
constexpr float kSignCellScale = 0.85F;

} // namespace

Ref<RegistrationWItem> RegistrationWItem::create(int day, float width) {
    const Ref<RegistrationWItem> row = make<RegistrationWItem>();
    row->day_ = day;
    row->setContentSize({width, kHeight});
    addRowBackground(row, {width, kHeight});
    const Ref<MarkupLabel> label = MarkupLabel::create(replaceStr(kSignInDay, kPlaceholder, day), kRowTextSize);
    label->setColor(kRowText);
    label->setScale(kRowTextScale);
    // It stands on its place, so that it keeps clear of the rewards below.
    label->setAnchor(engine::kAnchorBottomLeft);
    label->setPosition({kLabelInset, kHeight - kLabelFromTop});
    row->addChild(label);

    if (const WelfareProto* gift = Attres::getInstance()->getSignGigtProto(static_cast<uint32_t>(day))) {
        const float frame = rewardFrameWidth();
        for (size_t place = 0; place < gift->items.size(); ++place) {
            // An item id of 0 marks an empty place. Its room stays free, because x is counted from
            // the place and not from the cells added.
            if (gift->items[place] == 0)
                continue;
            // x is the centre of the frame, and the step uses the unscaled width. With a frame 80
            // wide, places 0 and 1 are centred at 50 and 140. At scale 0.85 the frames are drawn
            // 68 wide, which leaves 22 between them.
            const float x = static_cast<float>(place) * (frame + kSignCellGap) + kSignCellGap + frame / 2;
            row->cells_.push_back(addRewardCell(row, {x, kSignCellY}, gift->items[place],
                                                static_cast<int>(gift->counts[place]), kSignCellScale));
        }
    }
    // The request names no day. It relies on setState enabling the button just in the row whose
    // turn it is.
    row->claim_.addTo(row, width, [] {
        playSound("UISound/UITAB");
        RewardMgr::getInstance()->sendSignReward();
    });
    return row;
}

void RegistrationWItem::setState(int signInLevel, bool signedToday) {
    // At level 4 the row of day 5 can be claimed, as long as nothing has been signed today.
    if (day_ == signInLevel + 1 && !signedToday)
        claim_.show(true, uiText(kTextClaimable), kClaimGreen);
    else if (day_ <= signInLevel + 1)
        claim_.show(false, uiText(kTextClaimed), kClaimGreen);
    else
        claim_.show(false, kCannotClaimYet, kRowText);
}

// The row is returned only if one of its cells opened a tip, and the search stops at that cell. A
// touch elsewhere on the row gives null.
BoxItmeNode* RegistrationWItem::onTouch(const Touch& touch) {
    for (const ItemNode* cell : cells_) {
        if (openTipOfTouchedCell(cell, touch))
            return this;
    }
    return nullptr;
}

void RegistrationWelfareUiNode::Xinit() {
    WelfareUiNode::Xinit();
    // The gifts must be loaded before updateDate, since fillRows reads them to count and build the
    // rows.
    Attres::getInstance()->loadSignGigtProto();
    rows_.showIn(child(kTagSignList));
    for (int option = 0; option < kOptions; ++option) {
        if (auto* label = child<TouchNode>(kTagFirstOption + option)) {
            label->touchSignal.connect(this, [this, option](TouchNode*, bool tapped) {
                if (!tapped)
                    return;
                playSound("UISound/haoyoupindao");
                chooseOption(option);
            });
        }
    }
}

// The first call picks option 0, and chooseOption then fills the offline box itself. Later calls
// keep the player's choice and refresh the numbers. Either way option_ is at least 0 before
// showOfflineExp uses it as an index.
void RegistrationWelfareUiNode::updateDate() {
    fillRows();
    if (option_ < 0)
        chooseOption(0);
    else
        showOfflineExp();
}

void RegistrationWelfareUiNode::fillRows() {
    // The rows are built anew on each refresh, so pointers got from row() do not last beyond the
    // next updateDate, and the list jumps back to its top.
    rows_.clear();
    const LocalPlayer* player = localPlayer();
    const Node* area = findChild(this, {kTagSignList});
    const float width = area ? area->contentSize().width : 0;
    const auto count = static_cast<int>(Attres::getInstance()->getSignGifts().size());
    for (int day = 1; day <= count; ++day) {
        // A day without a gift of its own has no row.
        if (!Attres::getInstance()->getSignGigtProto(static_cast<uint32_t>(day)))
            continue;
        const Ref<RegistrationWItem> row = RegistrationWItem::create(day, width);
        // Without a local player the rows keep the look that ClaimBox::addTo gave them.
        if (player)
            row->setState(player->signInLevel, player->getRoleDayClearInfo(kDaySignIn) != 0);
        rows_->addItme(row);
    }
    rows_->updateDisplayWN(1, 0, kRowGap);
    rows_.scrollToTop();
}

void RegistrationWelfareUiNode::chooseOption(int option) {
    if (option == option_)
        return;
    // The text is child 0 of the touch node that carries the option's tag.
    const auto labelOf = [this](int chosen) { return findChild(this, {kTagFirstOption + chosen, 0}); };
    if (option_ >= 0)
        setLabelColor(labelOf(option_), kOtherOption);
    setLabelColor(labelOf(option), kChosenOption);
    option_ = option;
    showOfflineExp();
}

// Needs a chosen option, because option_ indexes the prices. With nothing to collect the cost
// reads 0 whatever the option, and the button is disabled.
void RegistrationWelfareUiNode::showOfflineExp() {
    const LocalPlayer* player = localPlayer();
    if (!player)
        return;
    Node* box = child(kTagOfflineBox);
    const int amount = player->leaveExp;
    const auto place = static_cast<size_t>(option_);
    setLabelString(childOf(box, kTagCost), amount > 0 ? kOptionPrices[place] : 0);
    // The product is taken in 64 bits, since an amount of 1,000,000,000 times 3 no longer fits in
    // an int.
    setLabelString(childOf(box, kTagGain), int64_t{amount} * (option_ + 1));
    setLabelString(childOf(box, kTagAmount), amount);
    setBtnEnabled(childOf<Button>(box, kTagCollect), amount > 0);
    if (auto* hours = findChild(box, {kTagHours})) {
        engine::RichLabel* label = dynamic_cast<engine::RichLabel*>(hours);
        if (label) {
            // The number is white and the unit after it has the rows' text colour, which takes two
            // pieces of markup in one label.
            label->setMarkup(quib::getHLStr_S2(std::to_string(player->leaveExpKey), kRowTextSize, "#FFFFFF") +
                             quib::getHLStr_S2(kHours, kRowTextSize, kRowTextColor));
            label->setScale(kHoursScale);
            label->setHorizontalAlignment(engine::TextAlign::Right);
        }
    }
}

bool RegistrationWelfareUiNode::onTouchBegan(const Touch& touch) {
    return rows_.cellUnder(touch) != nullptr;
}

void RegistrationWelfareUiNode::onConstrolBtn(Node* sender) {
    if (sender && sender->tag() == kTagCollect)
        collect();
}

void RegistrationWelfareUiNode::collect() {
    playSound("UISound/UITAB");
    LocalPlayer* player = localPlayer();
    // The button shows the state of the last refresh, so the amount is checked again at the moment
    // of the click.
    if (!player || player->leaveExp <= 0)
        return showTip(kNoOfflineExp);
    // The request counts the options from 1, so it carries 1, 2 or 3, the same number as the
    // factor.
    player->SendPickupLeaveExp(option_ + 1);
}

// The online gifts.

namespace {

enum OnlineItemTag : int { kTagOnlineState = 1, kTagFirstIcon = 2, kTagClaim = 5, kTagDescription = 6 };
// The icon markers take tags 2 to 4. A fourth would run into kTagClaim, which is 5.
constexpr int kIconsPerGift = 3;
constexpr float kOnlineRefresh = 1.0F;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

std::string clockText(int seconds) {
    // Hours, minutes and seconds have at least two digits each: 3725 seconds gives 01:02:05.
    return fmt::sprintf("%02d:%02d:%02d", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                        seconds % kSecondsPerMinute);
}

} // namespace

Selectors OnlineRewardItem::selectors() {
    return {{"onClaimBtn", [] {
                 playSound("UISound/UITAB");
                 RewardMgr::getInstance()->getOnlineReward();
             }}};
}

engine::Button* OnlineRewardItem::claimButton() const {
    return child<Button>(kTagClaim);
}

// Runs every second while the page is shown, so the work is split. Rewards and description are set
// on the first call only, and later calls touch just the state and the countdown. The slot must be
// a valid index into onlineRewards().
void OnlineRewardItem::refresh(int slot) {
    const OnlineRewardData& gift = RewardMgr::getInstance()->onlineRewards()[static_cast<size_t>(slot)];
    if (!filled_) {
        filled_ = true;
        for (size_t place = 0; place < gift.rewards.size() && place < kIconsPerGift; ++place) {
            const Node* marker = child(kTagFirstIcon + static_cast<int>(place));
            ItemNode* cell =
                marker ? addRewardCell(this, marker->position(), gift.rewards[place].type, gift.rewards[place].count)
                       : nullptr;
            if (!cell)
                continue;
            // The marker's scale fits three rewards beside the texts.
            cell->parent()->setScale(marker->scale());
            cells_.push_back(cell);
        }
        setLabelString(child(kTagDescription), gift.desc);
    }
    switch (gift.state) {
    case OnlineRewardData::kCounting: {
        // This has to come before the clock is written. On entering the state it empties the label
        // and resets shownSeconds_ to -1, so the comparison below is sure to write the first time.
        showState(gift.state, "", kClaimRed, false);
        // Parts of a second are cut off and a negative rest becomes 0: 59.7 shows as 00:00:59. The
        // label changes only when the whole second does.
        const int seconds = static_cast<int>(std::max(gift.secondsLeft, 0.0F));
        if (seconds != shownSeconds_) {
            shownSeconds_ = seconds;
            setLabelString(child(kTagOnlineState), clockText(seconds));
        }
        break;
    }
    case OnlineRewardData::kWaiting:
        showState(gift.state, uiText(kTextWaitForEarlier), kClaimRed, false);
        break;
    case OnlineRewardData::kClaimable:
        showState(gift.state, uiText(kTextClaimable), kClaimGreen, true);
        break;
    case OnlineRewardData::kClaimed:
        showState(gift.state, uiText(kTextClaimed), kClaimGreen, false);
        break;
    default:
        showState(gift.state, kCannotClaimYet, engine::kWhite, false);
        break;
    }
}

void OnlineRewardItem::showState(int state, const std::string& text, Color color, bool enabled) {
    // An unchanged state leaves label and button alone. Otherwise the empty text of the counting
    // state would wipe the clock at every refresh.
    if (shownState_ == state)
        return;
    shownState_ = state;
    shownSeconds_ = -1;
    setBtnEnabled(child<Button>(kTagClaim), enabled);
    Node* label = child(kTagOnlineState);
    setLabelString(label, text);
    setLabelColor(label, color);
}

bool OnlineRewardItem::onTouch(const Touch& touch) const {
    return std::ranges::any_of(cells_, [&touch](const ItemNode* cell) { return openTipOfTouchedCell(cell, touch); });
}

void OnlineWelfareUiNode::showMy(bool show) {
    // The base fills the page at once, so the first countdown does not wait a second for the
    // timer.
    WelfareUiNode::showMy(show);
    if (show)
        schedule("online", kOnlineRefresh, [this](float) { updateDate(); });
    else
        unschedule("online");
}

void OnlineWelfareUiNode::updateDate() {
    for (int slot = 0; slot < RewardMgr::kOnlineGifts; ++slot) {
        // The slot number is both the tag of the item's node and the index of its gift.
        if (auto* item = child<OnlineRewardItem>(slot))
            item->refresh(slot);
    }
}

bool OnlineWelfareUiNode::onTouchBegan(const Touch& touch) {
    for (int slot = 0; slot < RewardMgr::kOnlineGifts; ++slot) {
        const auto* item = dynamic_cast<const OnlineRewardItem*>(findChild(this, {slot}));
        if (item && item->onTouch(touch))
            return true;
    }
    return false;
}

// The level gifts.

namespace {

constexpr float kLevelCellGap = 20;

} // namespace

void LevelsWelfareUiNode::Xinit() {
    WelfareUiNode::Xinit();
    Attres::getInstance()->loadLvlGiftProto();
}

void LevelsWelfareUiNode::updateDate() {
    // The cells belong to the rows, so both lists are emptied together. A cell pointer kept past
    // this point would refer to a removed node.
    for (const Ref<Node>& row : rows_)
        row->removeFromParent();
    rows_.clear();
    cells_.clear();
    const float frame = rewardFrameWidth();
    // The level is also the tag of its label: the gift of level 30 goes beside the page's child
    // 30.
    for (const auto& [level, gift] : Attres::getInstance()->getLvlGifts()) {
        // A gift is shown beside the label of its level; one that the page has no label for is left out.
        const Node* label = findChild(this, {static_cast<int>(level)});
        if (!label)
            continue;
        const Ref<Node> row = Node::create();
        addChild(row);
        rows_.push_back(row);
        for (size_t place = 0; place < gift.items.size(); ++place) {
            if (gift.items[place] == 0)
                continue;
            // With a frame 80 wide, places 0 and 1 are centred at 60 and 160. The row is given no
            // position of its own, so the label's height on the page can be used as it is.
            const float x = static_cast<float>(place) * (frame + kLevelCellGap) + frame / 2 + kLevelCellGap;
            cells_.push_back(
                addRewardCell(row, {x, label->position().y}, gift.items[place], static_cast<int>(gift.counts[place])));
        }
    }
}

bool LevelsWelfareUiNode::onTouchBegan(const Touch& touch) {
    return std::ranges::any_of(cells_, [&touch](const ItemNode* cell) { return openTipOfTouchedCell(cell, touch); });
}

// The gift code.

namespace {

enum GiftCodeTag : int { kTagInputArea = 0, kTagExchange = 101 };

} // namespace

void PacksWelfareUiNode::Xinit() {
    WelfareUiNode::Xinit();
    // The field can be missing, which is why the other methods check it before use.
    field_ = createInputWithContent(child(kTagInputArea), kFontSmall, /*useNodeSize=*/false);
    if (field_)
        addChild(field_);
}

void PacksWelfareUiNode::showMy(bool show) {
    WelfareUiNode::showMy(show);
    if (show) {
        scheduleUpdate();
        // Sets the exchange button at once. From then on update runs every frame and follows what
        // is typed.
        update(0);
    } else {
        unscheduleUpdate();
        // Lets go of the keyboard, which would otherwise stay attached to a field on a hidden
        // page.
        if (field_)
            field_->detachWithIME();
    }
}

void PacksWelfareUiNode::update(float) {
    setBtnEnabled(child<Button>(kTagExchange), field_ && !field_->getString().empty());
}

bool PacksWelfareUiNode::onTouchBegan(const Touch& touch) {
    if (!field_)
        return false;
    // A touch on the input area starts typing, and one elsewhere on the page ends it.
    if (isTouchOnNodeContent(child(kTagInputArea), touch))
        field_->attachWithIME();
    else
        field_->detachWithIME();
    return true;
}

void PacksWelfareUiNode::onConstrolBtn(Node* sender) {
    if (!sender || sender->tag() != kTagExchange)
        return;
    playSound("UISound/UITAB");
    // An empty code is never sent, even if the click comes before update has disabled the button.
    if (field_ && !field_->getString().empty())
        RewardMgr::getInstance()->sendSerialReward(field_->getString());
}

void PacksWelfareUiNode::onExit() {
    // The page can leave the scene while it is still shown, so the frame updates are ended here as
    // well as in showMy(false).
    unscheduleUpdate();
    WelfareUiNode::onExit();
}
