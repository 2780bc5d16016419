/*
 * Builds the auction window: a layer with three tabs over a market page, a page of the player's
 * own consignments and a sell page. Touches arrive at AuctionUiLayer, which tries the tabs first
 * and then hands them to the page shown. Pages send their requests through AuctionMgr, whose
 * answers come back through the AuctionUi functions and tellPage. Those reach just the page shown,
 * so each page refills itself from the managers in show(). Every page must have run onInit before
 * it is shown or hidden.
 */
#include "trade/auction/AuctionUi.h"

#include "foundation/text/StringMgr.h"
#include "items/bag/PackageUiLayer.h"
#include "items/cells/ItemDisplay.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "items/tips/TipOpening.h"
#include "text/RichLabel.h"
#include "trade/auction/AuctionMgr.h"
#include "trade/auction/AuctionTexts.h"
#include "trade/vip/VIPMgr.h"
#include "ui/WindowKit.h"
#include "ui/dialogs/NumKeypad.h"
#include "ui/dragdrop/DropDragInterface.h"
#include "ui/lists/VerticalList.h"
#include "ui/widgets/TouchWidgets.h"
#include "ui/windows/UiBackground.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

// The marks take tags 1 to 3 and the pages 4 to 6 in the same order, and markOf and pageIndex
// calculate with that. A new page has to keep both runs unbroken.
enum LayerTag : int {
    kTagBackground = 0,
    kTagFirstMark = 1,
    kTagMarket = 4,
    kTagOwn = 5,
    kTagSell = 6,
    kNoPage = -1,
};

// Sizes pages_ and bounds the loops over pages and their marks.
constexpr int kPageCount = 3;

/// Everything, in the words of the market query.
constexpr unsigned long kEveryFilter = 0xFFFFFFFF;
/// The window sells for diamonds, and asks for nothing else.
constexpr unsigned char kCurrencyDiamonds = 2;
constexpr bool kNoFlag = false;

constexpr auto kSoundPageChanged = kSoundSelect;

AuctionMgr& auction() {
    return *AuctionMgr::getInstance();
}

/// The tip of a consignment: the type's for an item, the record's for equipment.
void openConsignmentTip(Vec2 point, const tag_own_paimai_info& entry) {
    if (isEquipType(entry.typeId()))
        openInspectedTip(point, entry.item);
    else
        openItemTip_32(point, entry.typeId());
}

void showConsignment(ItemNode& cell, const tag_own_paimai_info& entry) {
    // Cells are reused for different consignments, so what the last one left is removed first.
    cell.clearMarks();
    cell.setBlank();
    cell.setDataId(entry.typeId());
    cell.setNum(entry.count, false);
}

// A node's position is relative to its parent, so the parent does the conversion. A null node or
// one without a parent gives the origin.
Vec2 worldPlaceOf(const Node* node) {
    return node && node->parent() ? node->parent()->toWorldSpace(node->position()) : Vec2();
}

} // namespace

/// The base of the window's three pages, which move out of sight instead of hiding, so that their lists stay put.
class AuctionUiNode : public UiNode {
public:
    using eGetResult = DropDragInterface::eGetResult;

    // Both moves start from the stored x, so repeated calls do not add up.
    virtual void show() { setPositionX(shownX_); }
    // A page 500 wide whose place is x = 100 goes to 1400 on a screen 800 wide, beyond the right
    // edge.
    virtual void hide() { setPositionX(shownX_ + engine::screenSize().width + contentSize().width); }
    // Records the layout's place. It must run before the first hide(), or show() would bring the
    // page back to x = 0.
    virtual void onInit() { shownX_ = position().x; }
    // By default a page neither starts a drag nor takes a drop.
    virtual short getItemBegin(const Touch&, eGetResult& result) {
        result = DropDragInterface::kMiss;
        return DropDragInterface::kNoCell;
    }
    virtual short getItemEnd(const Touch&, eGetResult& result, EItemConType, short) {
        result = DropDragInterface::kMiss;
        return DropDragInterface::kNoCell;
    }
    virtual bool onClicked(const Touch&) { return false; }
    // Empty by default, so that tellPage can call any hook on any page and each page overrides
    // those it needs.
    virtual void onAcutionItemChanged() {}
    virtual void onSelfAuctionChanged() {}
    virtual void onAuctionItem() {}
    virtual void onMoneyChanged() {}

private:
    float shownX_ = 0;
};

/// One consignment of the market: its item, name, level and price, and the button that buys it.
class JiShouItem : public ListItem {
public:
    static constexpr Size kSize{520, 48};

    // The three label tags must stay consecutive: the constructor numbers the labels from kTagName
    // by their index in kLabelX.
    enum Tag : int { kTagCell, kTagName, kTagLevel, kTagPrice, kTagBuy };

    JiShouItem() {
        verticalMargin = kRowMargin;
        const Ref<Sprite> back = Sprite::createWithFrameName(kFrameRow);
        if (back) {
            back->setAnchor(engine::kAnchorTopLeft);
            node()->addChild(back, -1);
            // Stretches the frame to the row's size: one 260 wide is scaled by 2. The lower bound
            // of 1 prevents a division by zero for an empty frame.
            back->setScaleX(kSize.width / std::max(back->contentSize().width, 1.F));
            back->setScaleY(kSize.height / std::max(back->contentSize().height, 1.F));
        }
        cell_ = ItemNode::create().get();
        node()->addChild(cell_, 0, kTagCell);
        // The row's content hangs below its origin, hence the negative y; 24 is half of the row's
        // 48.
        cell_->setPosition({kCellX, -kMiddle});
        constexpr std::array kLabelX{151.F, 301.F, 394.F};
        for (size_t index = 0; index < kLabelX.size(); ++index) {
            const Ref<MarkupLabel> label = MarkupLabel::create("", kFontNormal);
            label->setPosition({kLabelX[index], -kMiddle});
            node()->addChild(label, 0, kTagName + static_cast<int>(index));
        }
        const Ref<engine::Button> buy = createControlButton(auction_texts::kBuy, "util_nbtn", "util_hbtn", "util_dbtn");
        buy->setContentSize(kBuySize);
        buy->setTouchPriority(kTouchWindowButton);
        buy->setPosition({kBuyX, -kMiddle});
        buy->setOnClick([this] { askToBuy(); });
        node()->addChild(buy, 0, kTagBuy);
    }

    Size getContentSize() const override { return kSize; }

    void setData(const tag_own_paimai_info& entry) {
        // Stored before the type is checked, because the tip and the buy button work from this
        // record.
        entry_ = entry;
        const ItemTypeData& type = PackageManager::getInstance()->getItemTypeData(entry.typeId());
        if (!type.isValid())
            return;
        cell_->setDataId(entry.typeId());
        cell_->setNum(entry.count, false);
        // Shrinks tall icons and leaves the others alone: one 92 high is scaled by 0.5.
        if (const float height = cell_->getItemSize().height; height > kMostIconHeight)
            cell_->setScale(kMostIconHeight / height);
        setLabelString(childOf(node(), kTagName), type.name);
        setLabelString(childOf(node(), kTagLevel), type.useLevel);
        setLabelString(childOf(node(), kTagPrice), entry.price);
    }

    void onTouch(const Touch& touch) override {
        const float x = node()->toNodeSpace(touch.location).x;
        const float half = cell_->getItemSize().width / 2;
        // Compares x only, around the icon's centre: an icon 46 wide answers between 1 and 47,
        // both borders excluded.
        if (x > kCellX - half && x < kCellX + half)
            openConsignmentTip(worldPlaceOf(cell_), entry_);
    }

private:
    static constexpr float kRowMargin = 4;
    static constexpr float kMiddle = 24;
    static constexpr float kCellX = 24;
    static constexpr float kBuyX = 478;
    static constexpr Size kBuySize{82.8F, 46};
    static constexpr float kMostIconHeight = 46;
    static constexpr auto kFrameRow = "kit_row_n";

    void askToBuy() const {
        const std::string name = PackageManager::getInstance()->getItemTypeData(entry_.typeId()).name;
        // The lone "*" comes first in the text, so it is the first to go.
        const std::string text =
            replaceStr(replaceStr(uiText(auction_texts::kAskBuy), "*", entry_.price), kPlaceholder, name);
        // The box keeps the id: the row goes with the next page.
        showConfirmBox(text).closeWithWindows().onOk([id = entry_.id] { auction().buyItem(id); });
    }

    // A copy, since the manager's list is replaced when the next page arrives.
    tag_own_paimai_info entry_{};
    ItemNode* cell_ = nullptr;
};

/// The market: five categories, the server's pages of consignments, and the three balances.
class JiShouShiChangeNode : public AuctionUiNode {
public:
    enum Tag : int { kTagCategories, kTagList, kTagDiamonds, kTagCrystals, kTagSilver, kTagPage };

    // All category marks are hidden first, and then the first is selected, which shows its mark
    // and sends the first query.
    void onInit() override {
        AuctionUiNode::onInit();
        rows_.showIn(child(kTagList));
        for (int tab = 0; tab < kCategoryCount; ++tab)
            setNodeVisible(mark(tab), false);
        setSelectTab(0);
        setAllChildernButtonPriority(this, kTouchWindowButton);
    }

    void setSelectTab(int tab) {
        // Tapping the selected category again sends no new query.
        if (tab == kNoTab || tab == selectedTab_)
            return;
        // The very first selection has no old mark to hide and makes no sound.
        if (selectedTab_ != kNoTab) {
            setNodeVisible(mark(selectedTab_), false);
            playSound(kSoundPageChanged);
        }
        selectedTab_ = tab;
        setNodeVisible(mark(tab), true);
        // Tab 0 stands for everything. The others use their own index as the category, so tab 3
        // asks for category 3.
        if (tab == 0)
            queryEverything();
        else
            auction().queryAuction(kQueryCategory, kEveryFilter, EItemTypeServer(tab), EItemTypeEx{},
                                   EItemTypeReserved{});
    }

    void show() override {
        AuctionUiNode::show();
        queryEverything();
        // The answer to the query comes later, so the list last received is drawn meanwhile and
        // redrawn by onAcutionItemChanged.
        updateList();
        updateMoney();
    }

    void updateList() {
        rows_.clear();
        for (const tag_own_paimai_info& entry : auction().marketList())
            rows_.emplaceItem()->setData(entry);
        rows_.updateDisplay();
        // An empty market reports 0 pages but is shown as one, so after a query the label reads
        // 1/1.
        setLabelString(child(kTagPage), fmt::format("{}/{}", auction().currentPage(),
                                                    auction().pageCount() == 0 ? 1 : auction().pageCount()));
    }

    // Also called from show(), because balance changes are not passed on to a page out of sight.
    void updateMoney() {
        const PackageManager* inventory = PackageManager::getInstance();
        setLabelString(child(kTagDiamonds), inventory->baibaoGold());
        setLabelString(child(kTagCrystals), inventory->bagGold());
        setLabelString(child(kTagSilver), inventory->silver());
    }

    void onAcutionItemChanged() override { updateList(); }
    void onMoneyChanged() override { updateMoney(); }

    short getItemBegin(const Touch&, eGetResult& result) override {
        // The whole page counts as hit but names no cell, so there is no item to drag from here.
        result = DropDragInterface::kHit;
        return DropDragInterface::kNoCell;
    }

    bool onClicked(const Touch& touch) override {
        // Categories are tested before the list. Their marks serve as touch areas even while
        // hidden, as those of unselected categories are.
        for (int tab = 0; tab < kCategoryCount; ++tab) {
            if (isTouchOnNodeContent(mark(tab), touch)) {
                setSelectTab(tab);
                return true;
            }
        }
        // The list sees a touch only inside its own node, so rows scrolled beyond its edge do not
        // react.
        return isTouchOnNodeContent(child(kTagList), touch) && rows_.onTouch(touch);
    }

private:
    static constexpr int kCategoryCount = 5;
    static constexpr int kNoTab = -1;

    static void queryEverything() {
        auction().queryAuction(kQueryEverything, kEveryFilter, EItemTypeServer{}, EItemTypeEx{}, EItemTypeReserved{});
    }

    Node* mark(int tab) const { return childOf(this, kTagCategories, tab); }

    VerticalList<JiShouItem> rows_;
    int selectedTab_ = kNoTab;
};

/// The player's own consignments, in nine slots of which a VIP level opens more than six.
class WoDeJiShouNode : public AuctionUiNode {
public:
    // The slots themselves have tags 0 to 8, so the hint follows at 9 and the cells take 10 to 18.
    enum Tag : int { kTagHint = 9, kTagFirstCell = 10 };

    void onInit() override {
        AuctionUiNode::onInit();
        if (engine::RichLabel* hint = addRichLabelOver(child(kTagHint)))
            hint->setMarkup(uiText(auction_texts::kOwnPageHint));
        for (int slot = 0; slot < kSlots; ++slot) {
            cells_[slot] = ItemNode::addAt(child(slot), kTagFirstCell + slot);
            if (cells_[slot]) {
                // The lock picture is set once here; afterwards updateContent just switches it on
                // and off.
                cells_[slot]->setBlockSpriteFrameName(kFrameLock);
                cells_[slot]->setBlock(false);
            }
        }
        // The answer fills AuctionMgr's list. If this page is out of sight when it comes, the next
        // show() picks it up.
        auction().getSelfAuctionInfo();
    }

    void show() override {
        AuctionUiNode::show();
        updateContent();
    }

    void updateContent() {
        const LocalPlayer* player = localPlayer();
        // With two extra slots, 6 + 2 = 8 are usable: slots 0 to 7 are open and slot 8 is locked.
        // Without a player the VIP level counts as 0.
        const int usable = kUsualSlots + VIPMgr::getInstance()->getAuctionAdd(player ? player->getVIPLevel() : 0);
        const auto& own = auction().ownList();
        for (int slot = 0; slot < kSlots; ++slot) {
            ItemNode* cell = cells_[slot];
            // The layout may lack a slot; its cell is then null.
            if (!cell)
                continue;
            cell->clearMarks();
            cell->setBlank();
            cell->setBlock(slot >= usable);
            // Slot n shows entry n of the own list. An entry beyond the usable slots is not drawn.
            if (slot < usable && slot < std::ssize(own))
                showConsignment(*cell, own[static_cast<size_t>(slot)]);
        }
    }

    void onSelfAuctionChanged() override { updateContent(); }

    short getItemBegin(const Touch& touch, eGetResult& result) override {
        result = slotUnder(touch) == kNoSlot ? DropDragInterface::kMiss : DropDragInterface::kHit;
        return DropDragInterface::kNoCell;
    }

    bool onClicked(const Touch& touch) override {
        const int slot = slotUnder(touch);
        if (slot == kNoSlot)
            return false;
        // On the first click there is no old choice, so the clicked slot's own frame is reset and
        // then replaced by the chosen one just below.
        if (auto* old = child<Sprite>(selected_ == kNoSlot ? slot : selected_))
            old->setFrameName(kFrameSlot);
        selected_ = slot;
        if (auto* chosen = child<Sprite>(slot))
            chosen->setFrameName(kFrameChosenSlot);
        const auto& own = auction().ownList();
        // An empty slot can be selected too, but it has no tip to open.
        if (slot < std::ssize(own))
            openConsignmentTip(worldPlaceOf(cells_[slot]), own[static_cast<size_t>(slot)]);
        return true;
    }

    void takeBack() {
        const auto& own = auction().ownList();
        // The list may have become shorter since the click: slot 4 is refused once only four
        // entries are left.
        if (selected_ == kNoSlot || selected_ >= std::ssize(own))
            return showTipText(auction_texts::kNothingToTakeBack);
        auction().cancelAcutionItem(own[static_cast<size_t>(selected_)].id);
    }

private:
    static constexpr int kSlots = 9;
    static constexpr int kUsualSlots = 6;
    static constexpr int kNoSlot = -1;
    static constexpr auto kFrameLock = "util_icon_lock";
    static constexpr auto kFrameSlot = "util_icon_frame";
    static constexpr auto kFrameChosenSlot = "util_icon_frameh";

    int slotUnder(const Touch& touch) const {
        for (int slot = 0; slot < kSlots; ++slot)
            if (isTouchOnNodeContent(findChild(this, {slot}), touch))
                return slot;
        return kNoSlot;
    }

    std::array<ItemNode*, kSlots> cells_{};
    // A slot number, not a consignment: when an earlier entry is removed, the same slot stands for
    // the entry that moves up into it.
    int selected_ = kNoSlot;
};

/// The sell page: an item from the bag, dragged or double-tapped onto the slot, and its price from the keypad.
class WoYaoJiShouNode : public AuctionUiNode, public PackageDoubleClickDelegate {
public:
    // The values are the layout's child tags, apart from the last, which the code gives to the
    // cell it adds. Tag 3 is passed over, so the bag is 5 and the chosen cell 6.
    enum Tag : int { kTagSlot, kTagPriceBox, kTagPrice, kTagHint = 4, kTagBag, kTagChosenCell };

    static constexpr ItemSerial kNoItem = -1;

    void onInit() override {
        AuctionUiNode::onInit();
        if (engine::RichLabel* hint = addRichLabelOver(child(kTagHint)))
            hint->setMarkup(uiText(auction_texts::kSellPageHint));
        if (auto* slot = child<TouchSprite>(kTagSlot)) {
            slot->touchSignal.connect(this, [this](TouchSprite*, bool tapped) {
                // The slot signals touches that are not taps as well; those open no tip.
                if (tapped)
                    onTouchItemTip();
            });
            cell_ = ItemNode::addAt(slot, kTagChosenCell);
        }
        if (auto* bag = child<PackageUiLayer>(kTagBag)) {
            bag->setConType(EICT_Bag);
            bag->setDoubleClickDelegate(this);
        }
        if (auto* price = child<MarkupLabel>(kTagPrice))
            priceDelegate_ = std::make_unique<NumKeyPadLabelDelegate>(price);
    }

    void show() override {
        AuctionUiNode::show();
        updateContent();
    }

    // A double tap in the bag and a drop on the slot both end in setAuctionData.
    void onPackageDoubleClicked(ItemCell cell) override { setAuctionData(cell); }

    void setAuctionData(ItemCell cell) {
        const f_item* item = PackageManager::getInstance()->getItemAt(EICT_Bag, cell);
        // An empty bag cell leaves the earlier choice in place.
        if (!item)
            return;
        // The serial is kept instead of the pointer, so that the item is looked up afresh at each
        // use and may leave the inventory in between.
        serial_ = item->serial();
        playSound(kSoundPutItem);
        updateContent();
    }

    void updateContent() {
        if (!cell_)
            return;
        cell_->clearMarks();
        cell_->setBlank();
        // If the chosen item is no longer found, the slot simply stays blank.
        if (const f_item* item = chosenItem()) {
            cell_->initWithItem(item);
            set_PintZhi(item, cell_);
        }
    }

    short getItemBegin(const Touch& touch, eGetResult& result) override {
        result = isTouchOnNodeContent(child(kTagPriceBox), touch) ? DropDragInterface::kHit : DropDragInterface::kMiss;
        return DropDragInterface::kNoCell;
    }

    short getItemEnd(const Touch& touch, eGetResult& result, EItemConType, short sourceCell) override {
        result = DropDragInterface::kMiss;
        // The drop counts only over the sale slot; elsewhere the result stays a miss and the
        // choice does not change.
        if (!isTouchOnNodeContent(child(kTagSlot), touch))
            return DropDragInterface::kNoCell;
        setAuctionData(sourceCell);
        result = DropDragInterface::kHit;
        return DropDragInterface::kNoCell;
    }

    bool onClicked(const Touch& touch) override {
        Node* box = child(kTagPriceBox);
        if (!isTouchOnNodeContent(box, touch))
            return false;
        // The keypad works on the price label through priceDelegate_, and sell() later reads the
        // price back from that label.
        if (NumKeypadFrame* keypad = NumKeypad::getInstance()->openFor(priceDelegate_.get(), box, kHighestPrice))
            keypad->setMaxNum(kHighestPrice);
        return true;
    }

    // The item stays in its slot after sending. It goes when the server accepts, through
    // onAuctionItem, so a refused sale can be tried again at another price.
    void sell() const {
        if (serial_ == kNoItem)
            return;
        const auto* label = child<MarkupLabel>(kTagPrice);
        // std::stoll throws on text without a number, so an empty or non-numeric label counts as 0
        // and ends in the tip about the price. A price of 1 is refused as well; 2 is the lowest
        // sent.
        const long long price = label && hasOnlyDigits(label->getString()) && !label->getString().empty()
                                    ? std::stoll(label->getString())
                                    : 0;
        if (price > kLowestRefusedPrice)
            auction().auctionItem(serial_, static_cast<unsigned long>(price), 0, kCurrencyDiamonds, kNoFlag);
        else
            showTipText(auction_texts::kPriceTooLow);
    }

    void onAuctionItem() override { forgetItem(); }

    // Clears the choice but leaves the price label as it is, for both an accepted sale and the
    // cancel button.
    void forgetItem() {
        serial_ = kNoItem;
        if (cell_) {
            cell_->clearMarks();
            cell_->setBlank();
        }
    }

private:
    static constexpr int kHighestPrice = 99999;
    /// A price must be above this.
    static constexpr long long kLowestRefusedPrice = 1;

    const f_item* chosenItem() const {
        return serial_ == kNoItem ? nullptr : PackageManager::getInstance()->getItem(serial_);
    }

    void onTouchItemTip() const {
        // Looks the item up first, so that no tip is opened for a serial that is no longer in the
        // inventory.
        if (chosenItem())
            openItemTip_64(worldPlaceOf(child(kTagSlot)), serial_);
    }

    ItemNode* cell_ = nullptr;
    std::unique_ptr<NumKeyPadLabelDelegate> priceDelegate_;
    // Outlives a change of page: show() draws the same choice again.
    ItemSerial serial_ = kNoItem;
};

class AuctionUiLayer : public DropDragInterface {
public:
    Selectors selectors() override {
        // Each action goes through onMarket or onPage, so it does nothing unless its page is the
        // one shown.
        return {{"onPerpagePressed", [this] { onMarket([](JiShouShiChangeNode&) { auction().goPerPage(); }); }},
                {"onNextPagePressed", [this] { onMarket([](JiShouShiChangeNode&) { auction().goNextPage(); }); }},
                {"onTakeBackBtn", [this] { onPage<WoDeJiShouNode>(kTagOwn, &WoDeJiShouNode::takeBack); }},
                {"onChushouBtn", [this] { onPage<WoYaoJiShouNode>(kTagSell, &WoYaoJiShouNode::sell); }},
                {"onCancelSaleBtn", [this] { onPage<WoYaoJiShouNode>(kTagSell, &WoYaoJiShouNode::forgetItem); }}};
    }

    void onNodeLoaded() override {
        const Vec2 offset = UiBackground::getOffset();
        setPosition(position() + offset);
        if (Node* background = child(kTagBackground)) {
            const Size size = background->contentSize();
            // The layer moved by the offset, so the background moves back by it and is enlarged to
            // fill the margins. With an offset of (40, 20), a background of 800 by 480 is scaled
            // by 840/800 = 1.05 across and 520/480, about 1.08, down.
            background->setPosition(background->position() - offset);
            background->setScaleX((size.width + offset.x) / size.width);
            background->setScaleY((size.height + 2 * offset.y) / size.height);
        }
        // All pages are prepared and moved away before one is chosen. A page missing from the
        // layout stays null, which the users of shownPage() check for.
        for (int tag = kTagMarket; tag < kTagMarket + kPageCount; ++tag) {
            pages_[pageIndex(tag)] = child<AuctionUiNode>(tag);
            if (AuctionUiNode* page = pages_[pageIndex(tag)]) {
                page->onInit();
                page->hide();
            }
        }
        setSelectUi(kTagMarket);
    }

    EItemConType getConType() const override { return EICT_DropTarget; }
    bool enableDoubleClick() const override { return false; }

    void setSelectUi(int page) {
        // Selecting the page already shown changes nothing, so it does not call show() again and
        // sends no new query.
        if (!ensure(page >= kTagMarket && page < kTagMarket + kPageCount) || page == shown_)
            return;
        if (AuctionUiNode* old = shownPage()) {
            setNodeVisible(child(markOf(shown_)), false);
            old->hide();
            playSound(kSoundPageChanged);
        }
        // Has to change between the two shownPage() calls, which read it: the first gives the old
        // page, the second the new one.
        shown_ = page;
        setNodeVisible(child(markOf(page)), true);
        if (AuctionUiNode* now = shownPage())
            now->show();
    }

    short getItemBegin(const Touch& touch, eGetResult& result) override {
        // The tabs belong to the layer, so they are tested before the page and answer whichever
        // page is shown.
        if (tabUnder(touch) != kNoPage) {
            result = kHit;
            return kNoCell;
        }
        result = kMiss;
        AuctionUiNode* page = shownPage();
        return page ? page->getItemBegin(touch, result) : kNoCell;
    }

    // Tabs take no drops; the decision is left to the page shown.
    short getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) override {
        result = kMiss;
        AuctionUiNode* page = shownPage();
        return page ? page->getItemEnd(touch, result, sourceType, sourceCell) : kNoCell;
    }

    bool onClicked(const Touch& touch) override {
        if (const int page = tabUnder(touch); page != kNoPage) {
            setSelectUi(page);
            // The touch is used up even if the tab was already selected, so it does not reach the
            // page.
            return true;
        }
        AuctionUiNode* page = shownPage();
        return page && page->onClicked(touch);
    }

    bool onDoubleClicked(const Touch&) override { return false; }

    // The hooks are virtual, so a pointer to the base's function runs the shown page's override.
    void tellPage(void (AuctionUiNode::*hook)()) {
        if (AuctionUiNode* page = shownPage())
            (page->*hook)();
    }

private:
    static size_t pageIndex(int tag) { return static_cast<size_t>(tag - kTagMarket); }
    // Page 4 has mark 1 and page 6 has mark 3.
    static int markOf(int page) { return page - kTagMarket + kTagFirstMark; }

    AuctionUiNode* shownPage() const { return shown_ == kNoPage ? nullptr : pages_[pageIndex(shown_)]; }

    /// The page whose mark lies under the touch, shown or not.
    int tabUnder(const Touch& touch) const {
        for (int page = kTagMarket; page < kTagMarket + kPageCount; ++page)
            if (isTouchOnNodeContent(findChild(this, {markOf(page)}), touch))
                return page;
        return kNoPage;
    }

    // Two overloads are needed because a pointer to a const function is a different type: this one
    // takes takeBack and forgetItem, the next takes sell.
    template <class Page>
    void onPage(int tag, void (Page::*action)()) {
        // The cast guards against a layout that puts another class under this tag; the action is
        // then skipped.
        if (shown_ == tag)
            if (auto* page = dynamic_cast<Page*>(shownPage()))
                (page->*action)();
    }
    template <class Page>
    void onPage(int tag, void (Page::*action)() const) {
        if (shown_ == tag)
            if (const auto* page = dynamic_cast<const Page*>(shownPage()))
                (page->*action)();
    }

    // Takes any callable, so that paging, which is the manager's work, runs under the same
    // condition as a page's own action.
    template <class Action>
    void onMarket(Action action) {
        if (shown_ == kTagMarket)
            if (auto* page = dynamic_cast<JiShouShiChangeNode*>(shownPage()))
                action(*page);
    }

    // Children found in onNodeLoaded, indexed by tag minus kTagMarket, so the market is at 0.
    std::array<AuctionUiNode*, kPageCount> pages_{};
    int shown_ = kNoPage;
};

Ref<Node> AuctionUi::openUi() {
    // PackageUiLayer is listed with the window's own classes because the sell page looks for a
    // child of that type for its bag.
    return loadLayout<AuctionUiLayer, JiShouShiChangeNode, WoYaoJiShouNode, WoDeJiShouNode, PackageUiLayer>(
        "auctionui");
}

// The sell page is the one that reacts, by emptying its slot.
void AuctionUi::onAuctionItem() {
    tellLayer(&AuctionUiLayer::tellPage, &AuctionUiNode::onAuctionItem);
}

void AuctionUi::onAcutionItemChanged() {
    tellLayer(&AuctionUiLayer::tellPage, &AuctionUiNode::onAcutionItemChanged);
}

// Redraws the own page if it is shown; otherwise its next show() reads the changed list.
void AuctionUi::onSelfAuctionChanged() {
    tellLayer(&AuctionUiLayer::tellPage, &AuctionUiNode::onSelfAuctionChanged);
}

// Only the market page shows balances, and it reads them again whenever it is shown.
void AuctionUi::onMoneyChanged() {
    tellLayer(&AuctionUiLayer::tellPage, &AuctionUiNode::onMoneyChanged);
}
