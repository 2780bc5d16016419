/*
 * Draws one stall and turns its buttons, taps and drops into calls on StallMgr. The role id
 * decides whose stall is shown, and with it the buttons and the moves that are open to the player;
 * the goods are read from the manager whenever they are needed. To stock, an item dropped from the
 * bag opens the price frame, whose OK button offers it. To buy, a tap selects a slot, and BuySetUi
 * then asks for the count. What the server makes of a request shows at the next
 * updateDisplayData().
 */
#include "trade/stall/StallUiLayer.h"

#include "controls/ScrollView.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "items/tips/TipOpening.h"
#include "social/chat/ChatUi.h"
#include "trade/shop/BuySetUi.h"
#include "trade/stall/StallMgr.h"
#include "trade/stall/StallTexts.h"
#include "trade/stall/StallUi.h"
#include "ui/WindowKit.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

using namespace stall_texts;

namespace {

// Slot numbers are added to the two "first" tags: the ten prices take 10 to 19, right up to
// kTagSummary, and the cells 50 to 59. More slots would make the price tags run into those of the
// summary and the buttons.
enum GoodsPanelTag : int {
    kTagFirstPrice = 10,
    kTagSummary = 20,
    kTagStartButton,
    kTagWithdrawButton,
    kTagLogButton,
    kTagChatButton,
    kTagBuyButton,
    kTagStopButton,
    kTagHighlight = 49,
    kTagFirstCell,
};

constexpr int kTagLogArea = 5;

// As shares of the screen.
constexpr Vec2 kShownLogPlace{0.5F, 0.5F};
constexpr Vec2 kHiddenLogPlace{0.75F, 0.5F};

StallMgr& stalls() {
    return *StallMgr::getInstance();
}

} // namespace

Selectors StallUiLayer::selectors() {
    // Makes one handler for each frame. The digit at the end of a selector's name tells the frame:
    // 1 for selling, 2 for buying, 3 for the title.
    const auto hide = [this](Tag frame) { return [this, frame] { showFrame(frame, false); }; };
    const auto hideLog = [this] { setListVisible(false); };
    return {{"onCloseBtnPressed", [] { StallUi::close(); }},
            {"onCloseBtnPressed1", hide(kTagSellFrame)},
            {"onCloseBtnPressed2", hide(kTagBuyFrame)},
            {"onCancelBtnPressed2", hide(kTagBuyFrame)},
            {"onCloseBtnPressed3", hide(kTagTitleFrame)},
            {"onCancelBtnPressed3", hide(kTagTitleFrame)},
            {"onOkBtnPressed1", &StallUiLayer::onOkBtnPressed1},
            {"onOkBtnPressed3", &StallUiLayer::onOkBtnPressed3},
            {"onStallBtnPressed", [this] { showFrame(kTagTitleFrame, true); }},
            {"onLogBtnPressed", &StallUiLayer::onLogBtnPressed},
            {"onStopStallBtnPressed", &StallUiLayer::onStopStallBtnPressed},
            {"onSiLiaoBtnPressed", &StallUiLayer::onSiLiaoBtnPressed},
            {"onBuyBtnPressed", &StallUiLayer::onBuyBtnPressed},
            {"onChedanBtnPressed", &StallUiLayer::onChedanBtnPressed},
            {"onLogOkBtnPressed", hideLog},
            {"onLogCloseBtnPressed", hideLog}};
}

void StallUiLayer::onNodeLoaded() {
    goodsPanel_ = child(kTagGoodsPanel);
    slots_.build(goodsPanel_, kStallSlots, kTagFirstCell);
    // Level with drag and drop, which they beat by entering later, as a frame or a tip that opens beats them.
    setAllChildernButtonPriority(goodsPanel_, kTouchDragDrop);
    if (goodsPanel_)
        goodsPanel_->addChild(Sprite::createWithFrameName(PackageManager::getSelectFrameName()), 0, kTagHighlight);
    // Comes after the highlight has been added, because this call is what hides it while nothing
    // is selected.
    setSelectItem(GoodsSlots::kNoSlot);

    Node* logPanel = child(kTagLogPanel);
    setAllChildernButtonPriority(logPanel, kTouchWindowButton);
    if (engine::ScrollView* view = log_.showIn(childOf(logPanel, kTagLogArea)))
        view->setTouchPriority(kTouchWindowButton);
    setListVisible(false);

    for (const Tag frame : {kTagSellFrame, kTagBuyFrame, kTagTitleFrame})
        showFrame(frame, false);
    addBagTo(*this);
    updateDisplayData();
}

void StallUiLayer::onExit() {
    DropDragInterface::onExit();
    setListVisible(false);
    // The count dialog is a window of its own and would otherwise outlast the stall for which it
    // asks.
    BuySetUi::getInstance()->close();
}

bool StallUiLayer::isLocalPlayer() const {
    return RoleManager::getInstance()->isLocal(roleId_);
}

const tagStallGoodsInfo* StallUiLayer::goodsIn(int slot) const {
    const StallGoods* goods = stalls().GetStallGoodsInfo(roleId_);
    // Null stands for three cases: a stall whose goods are not held, no selection, and an empty
    // slot. Callers need no other check. kNoSlot is ruled out before it could be used as an index.
    return goods && slot != GoodsSlots::kNoSlot && !(*goods)[slot].isEmpty() ? &(*goods)[slot] : nullptr;
}

int StallUiLayer::slotUnder(const Touch& touch) const {
    return getItemUnderPoint(goodsPanel_->toNodeSpace(touch.location));
}

Node* StallUiLayer::getPriceLabel(int slot) const {
    // Slot 3 has its price under tag 13. Anything outside 0 to 9 gives null.
    return slot >= 0 && slot < kStallSlots ? childOf(goodsPanel_, kTagFirstPrice + slot) : nullptr;
}

void StallUiLayer::setRoleId(RoleId roleId) {
    // A choice made at one stall must not buy at the next.
    if (std::exchange(roleId_, roleId) != roleId) {
        BuySetUi::getInstance()->close();
        setSelectItem(GoodsSlots::kNoSlot);
        setLabelString(childOf(goodsPanel_, kTagSummary), "");
    }
    // Redraws for an unchanged role id too, since StallMgr::showWindow() also comes here when new
    // goods of the same seller have arrived.
    updateDisplayData();
}

void StallUiLayer::updateDisplayData() {
    if (isLocalPlayer()) {
        setBtnState(stalls().isSelling() ? ButtonState::Selling : ButtonState::Stocking);
        // The 0 is not shown: for the own stall this call writes the income. At another player's
        // stall the summary is left alone, so the unit price of the selected goods survives a
        // redraw.
        setAllPriceLabel(0);
    } else {
        setBtnState(ButtonState::Visiting);
    }
    for (int slot = 0; slot < kStallSlots; ++slot) {
        const tagStallGoodsInfo* goods = goodsIn(slot);
        // Empty slots are drawn as well, or goods that were sold or withdrawn would stay in view.
        showSlot(slot, goods ? *goods : tagStallGoodsInfo());
    }
    // The log is rebuilt from the start each time, so no sale appears twice.
    log_.clear();
    for (const tagStallGoodsLog& sale : stalls().salesLog())
        log_.emplaceItem(sale);
    log_.updateDisplay();
}

void StallUiLayer::showSlot(int slot, const tagStallGoodsInfo& goods) {
    slots_.show(slot, goods);
    setLabelString(getPriceLabel(slot), goods.isEmpty() ? "" : std::to_string(goods.price));
}

void StallUiLayer::setSelectItem(int slot) {
    selectedSlot_ = slot;
    const ItemNode* cell = getItemNode(slot);
    Node* highlight = childOf(goodsPanel_, kTagHighlight);
    setNodeVisible(highlight, cell != nullptr);
    if (highlight && cell)
        highlight->setPosition(cell->position());
}

void StallUiLayer::setBtnState(ButtonState state) {
    using enum ButtonState;
    // While stocking, the start, withdraw and stop buttons show; while selling, withdraw, log and
    // stop; for a visitor, chat and buy.
    const std::pair<GoodsPanelTag, bool> buttons[] = {
        {kTagStartButton, state == Stocking}, {kTagWithdrawButton, state != Visiting},
        {kTagLogButton, state == Selling},    {kTagChatButton, state == Visiting},
        {kTagBuyButton, state == Visiting},   {kTagStopButton, state != Visiting}};
    for (const auto& [tag, shown] : buttons)
        setNodeVisible(childOf(goodsPanel_, tag), shown);
}

void StallUiLayer::setAllPriceLabel(int64_t price) {
    if (roleId_ == kNoId)
        return;
    // One label serves both uses. The own stall shows its total income and ignores `price`;
    // another's shows the price of one piece.
    setLabelString(childOf(goodsPanel_, kTagSummary),
                   isLocalPlayer() ? fmt::format(kIncome, stalls().income()) : fmt::format(kUnitPrice, price));
}

void StallUiLayer::showFrame(Tag frame, bool shown) {
    // The three frames are found through their common base, so each runs its own show(). One that
    // the layout lacks is skipped.
    if (auto* found = child<StallFrame>(frame))
        found->show(shown);
}

void StallUiLayer::setListVisible(bool shown) {
    auto* panel = child<FrameSprite>(kTagLogPanel);
    if (!panel)
        return;
    panel->setVisible(shown);
    // On a screen of 800 by 480 the log moves between (400, 240) when shown and (600, 240) when
    // hidden. Its touches are switched off along with it, so that a hidden log does not catch
    // them.
    panel->setPosition((shown ? kShownLogPlace : kHiddenLogPlace) * engine::screenSize().toVec2());
    panel->setTouchEnable(shown);
}

short StallUiLayer::getItemBegin(const Touch& touch, eGetResult& result) {
    result = isTouchOnNodeContent(goodsPanel_, touch) ? kHit : kMiss;
    // No cell is ever reported, so nothing can be dragged out of the stall; only `result` tells
    // whether the panel was touched.
    return kNoCell;
}

short StallUiLayer::getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) {
    getItemBegin(touch, result);
    // `result` has been set by now, so a drop that is refused here still counts as a hit on the
    // panel.
    if (result == kMiss || sourceType != EICT_Bag || !isLocalPlayer())
        return kNoCell;
    auto* frame = child<StallUiSellSetFrame>(kTagSellFrame);
    if (const int slot = slotUnder(touch); frame && slot != GoodsSlots::kNoSlot) {
        frame->setPackageIndex(sourceCell);
        // The slot is kept in the frame because the touch is long over when the price is
        // confirmed.
        frame->slot = static_cast<uint8_t>(slot);
        frame->show(true);
    }
    // Even a drop that opens the frame reports no cell: the item stays in the bag, where it is
    // locked once the server has accepted it.
    return kNoCell;
}

bool StallUiLayer::onClicked(const Touch& touch) {
    if (!isTouchOnNodeContent(goodsPanel_, touch))
        return false;
    // A tap on the panel beside the cells gives kNoSlot and so clears the selection.
    setSelectItem(slotUnder(touch));
    if (selectedSlot_ == GoodsSlots::kNoSlot || !stalls().GetStallGoodsInfo(roleId_))
        return true;
    const tagStallGoodsInfo* goods = goodsIn(selectedSlot_);
    // An empty slot sets the unit price to 0, so that the price of the goods selected before does
    // not linger.
    setAllPriceLabel(goods ? goods->price : 0);
    if (goods)
        openGoodsTip(toNodeSpace(touch.location), *goods);
    return true;
}

void StallUiLayer::onOkBtnPressed1() {
    auto* frame = child<StallUiSellSetFrame>(kTagSellFrame);
    if (!frame)
        return;
    frame->show(false);
    // Looked up afresh, as the bag may have changed while the price was being typed.
    const f_item* item = PackageManager::getInstance()->getItemAt(EICT_Bag, frame->packageIndex());
    if (!ensure(item))
        return;
    // Shown at once; the next redraw shows what the server has made of it.
    showSlot(frame->slot, tagStallGoodsInfo::of(*item, frame->slot, frame->getPrice()));
    stalls().StallSetGoods(item->serial(), frame->getPrice(), frame->slot, item->typeId(), item->count());
}

void StallUiLayer::onBuyBtnPressed() {
    const tagStallGoodsInfo* goods = goodsIn(selectedSlot_);
    if (!goods)
        return;
    BuySetUi* dialog = BuySetUi::getInstance();
    dialog->open();
    dialog->setDataId(goods->typeId);
    // The dialog takes an int, so a price of 3,000,000,000 would be shown as 2,147,483,647. This
    // affects the dialog alone, as BuyProduct() sends the price stored with the goods.
    dialog->setPrice(static_cast<int>(std::clamp<int64_t>(goods->price, 0, INT32_MAX)));
    dialog->setNum(1);
    dialog->setMaxCount(goods->count);
    if (BuySetUi::AnswerSignal* answered = dialog->btnSignal())
        answered->connect(this, &StallUiLayer::onOkBtnPressed2);
}

void StallUiLayer::onOkBtnPressed2(bool ok, int count) {
    if (!ok)
        return;
    showFrame(kTagBuyFrame, false);
    // Checked again because the goods may have gone while the dialog was open; the answer is then
    // dropped.
    if (goodsIn(selectedSlot_))
        stalls().BuyProduct(static_cast<uint8_t>(selectedSlot_), static_cast<int16_t>(count));
}

void StallUiLayer::onOkBtnPressed3() {
    if (auto* frame = child<StallStallNameFrame>(kTagTitleFrame)) {
        // Hidden before the title is checked, so after a refused title the player has to open the
        // frame again.
        frame->show(false);
        stalls().StallSetTitle(frame->getStallName());
    }
}

void StallUiLayer::onLogBtnPressed() {
    setListVisible(true);
    // A sale does not refresh the window by itself, so the rows added since the last redraw are
    // fetched here.
    updateDisplayData();
}

void StallUiLayer::onChedanBtnPressed() {
    // The goods stay in view until the server agrees and OnServerStall_UnSetGoods() redraws the
    // window.
    if (isLocalPlayer() && goodsIn(selectedSlot_))
        stalls().StallUnSetGoods(static_cast<uint8_t>(selectedSlot_));
}

void StallUiLayer::onStopStallBtnPressed() {
    if (!isLocalPlayer())
        return;
    // Sends nothing while the stall is still being stocked; then only the window closes, and the
    // goods are there when it is opened again.
    stalls().StallSetClose();
    StallUi::close();
}

void StallUiLayer::onSiLiaoBtnPressed() {
    std::string name;
    // Chat needs the seller's name as well as the id. While the name is unknown the button does
    // nothing and the window stays open.
    if (roleId_ == kNoId || isLocalPlayer() || !NameMgr2::getInstance()->queryName(roleId_, name))
        return;
    notifyUi(&ChatUi::sendMessageTo, roleId_, name);
    StallUi::close();
}
