/*
 * Holds the goods of the own stall and of the one being visited, and changes them as the server's
 * messages come in. The window is told to redraw and then reads the goods back through
 * GetStallGoodsInfo(). The visited goods count only for the seller in sellerId_, so they are out
 * of reach once that is cleared. Titles take a path of their own: they are queued, requested in
 * batches by update() and handed to the player object when they arrive.
 */
#include "trade/stall/StallMgr.h"

#include "foundation/text/CutText.h"
#include "items/bag/Package.h"
#include "items/inventory/PackageManager.h"
#include "trade/stall/StallUi.h"
#include "ui/text/CommonTexts.h"
#include "ui/tips/CodeTips.h"
#include "world/roles/Player.h"
#include "world/roles/RoleManager.h"

namespace {

constexpr float kTitleRequestSeconds = 0.5F;
/// The title is held in 128 bytes with their terminator.
constexpr unsigned kMostTitleBytes = 127;
constexpr size_t kTitlesPerRequest = 50;

constexpr int kTextNoMoney = 164;
constexpr int kTextStallGone = 168;
constexpr int kTextSoldOut = 169;
constexpr int kTextGoodsChanged = 170;
constexpr int kTextTooFewLeft = 171;

constexpr CodeText kPurchaseTips[] = {{kStallGone, kTextStallGone},          {kStallSoldOut, kTextSoldOut},
                                      {kStallOtherGoods, kTextGoodsChanged}, {kStallOtherPrice, kTextGoodsChanged},
                                      {kStallTooFewLeft, kTextTooFewLeft},   {kStallNoMoney, kTextNoMoney},
                                      {kStallBagFull, kTextBagFull}};

/// Nothing when the rest of the message is too short for the entry.
std::optional<tagStallGoodsInfo> readEntry(MessageReader& tail) {
    // The length is checked twice because the flag in the entry's 10 bytes decides which record
    // follows, and so how many more bytes are needed.
    if (tail.remaining() < sizeof(StallEntry))
        return std::nullopt;
    const auto entry = tail.read<StallEntry>();
    if (tail.remaining() < (entry.isPlainItem ? sizeof(tagItem) : sizeof(tagEquip)))
        return std::nullopt;
    if (entry.isPlainItem)
        return tagStallGoodsInfo::of(f_item(tail.read<tagItem>()), entry.slot, entry.price);
    return tagStallGoodsInfo::of(f_equipment(tail.read<tagEquip>()), entry.slot, entry.price);
}

} // namespace

void StallMgr::Init() {
    handlers_.add(this, &StallMgr::OnServerStall_Start, &StallMgr::OnServerStall_SetGoods,
                  &StallMgr::OnServerStall_UnSetGoods, &StallMgr::OnServerStall_SetTitle,
                  &StallMgr::OnServerStall_SetFinish, &StallMgr::OnServerStall_Close, &StallMgr::OnServerGetAllGoods,
                  &StallMgr::OnSeverBuyProduct, &StallMgr::OnServerBuyMsg, &StallMgr::OnServerBuyRefresh,
                  &StallMgr::onGetStallName);
}

void StallMgr::Destroy() {
    Reset();
    title_.clear();
    pendingTitle_.clear();
    salesLog_.clear();
    titleQueue_.clear();
    handlers_.clear();
}

void StallMgr::Reset() {
    // Must come before ownGoods_ is emptied, since the serials in it are what finds the locked
    // items.
    for (const tagStallGoodsInfo& goods : ownGoods_)
        PackageManager::getInstance()->unLockItem(EICT_Bag, goods.serial, false);
    Package::getInstance()->updateData();
    ownGoods_ = {};
    sellerGoods_ = {};
    sellerId_ = kNoId;
    opened_ = false;
    selling_ = false;
    pendingGoods_.reset();
    pendingWithdrawal_.reset();
    income_ = 0;
}

void StallMgr::update(float seconds) {
    secondsSinceTitleRequest_ += seconds;
    // The timer restarts even when the queue is empty, so a title queued just afterwards waits for
    // the next round.
    if (secondsSinceTitleRequest_ <= kTitleRequestSeconds)
        return;
    secondsSinceTitleRequest_ = 0;
    if (titleQueue_.empty())
        return;
    // With 120 sellers waiting, three requests go out, for 50, 50 and 20 titles.
    const size_t count = std::min(titleQueue_.size(), kTitlesPerRequest);
    sendMessage(MessageWriter(NET_SIC_stall_get_title{.count = static_cast<uint32_t>(count)})
                    .appendList(std::span(titleQueue_).first(count)));
    // Ids leave the queue when they are sent, not when they are answered; from then on
    // getStallName() can queue the same seller again.
    titleQueue_.erase(titleQueue_.begin(), titleQueue_.begin() + static_cast<ptrdiff_t>(count));
}

// The result points into this object, so the next message can change what it shows. For the local
// player it is never null, even before the stall is opened.
const StallGoods* StallMgr::GetStallGoodsInfo(RoleId roleId) const {
    if (RoleManager::getInstance()->isLocal(roleId))
        return &ownGoods_;
    return isLookingAt(roleId) ? &sellerGoods_ : nullptr;
}

void StallMgr::showWindow(RoleId sellerId) {
    // Opened first, so that there is a window to receive the role id.
    StallUi::open();
    notifyUi(&StallUi::setRoleId, sellerId);
}

void StallMgr::refreshWindow() {
    notifyUi(&StallUi::updateData);
}

void StallMgr::GetAllGoodsFromSeller(RoleId sellerId) {
    // The own goods are already held here and need no request.
    if (sellerId != kNoId && !RoleManager::getInstance()->isLocal(sellerId))
        sendMessage(NET_SIC_stall_get{.sellerId = sellerId});
}

void StallMgr::BuyProduct(uint8_t slot, int16_t count) {
    // The range check stands first because it guards the index in the last condition.
    if (slot >= kStallSlots || count < 1 || sellerId_ == kNoId || sellerGoods_[slot].isEmpty())
        return;
    const tagStallGoodsInfo& goods = sellerGoods_[slot];
    // Serial and price go along as last seen here. If the seller has changed them meanwhile, the
    // server can answer kStallOtherGoods or kStallOtherPrice, and both show the same tip.
    sendMessage(NET_SIC_stall_buy{
        .serial = goods.serial, .price = goods.price, .sellerId = sellerId_, .count = count, .slot = slot});
}

void StallMgr::getStallName(RoleId roleId) {
    if (std::ranges::find(titleQueue_, roleId) == titleQueue_.end())
        titleQueue_.push_back(roleId);
}

unsigned StallMgr::OnServerStall_Close(const NET_SIS_stall_close& msg) {
    if (msg.result != kStallOk)
        return 0;
    if (RoleManager::getInstance()->isLocal(msg.sellerId)) {
        Reset();
        StallUi::close();
    } else if (isLookingAt(msg.sellerId)) {
        // The own stall may be open meanwhile, and the server still holds its goods.
        sellerGoods_ = {};
        sellerId_ = kNoId;
        StallUi::close();
    }
    return 0;
}

unsigned StallMgr::OnServerGetAllGoods(const NET_SIS_stall_get& msg, MessageReader& tail) {
    // An answer without entries opens no window and leaves the goods seen before in place.
    if (msg.result != kStallOk || msg.entryCount == 0)
        return 0;
    sellerGoods_ = {};
    sellerId_ = msg.sellerId;
    for (int i = 0; i < msg.entryCount; ++i) {
        const std::optional<tagStallGoodsInfo> goods = readEntry(tail);
        // Where a further entry would start is unknown after a short one, so reading ends; the
        // goods read so far are still shown.
        if (!goods)
            break;
        // An entry with a slot of 10 or more has been read in full all the same, which leaves the
        // reader at the start of the next one.
        if (tagStallGoodsInfo* place = StallSlot{goods->slot}.in(sellerGoods_))
            *place = *goods;
    }
    showWindow(sellerId_);
    return 0;
}

unsigned StallMgr::OnSeverBuyProduct(const NET_SIS_stall_buy& msg) {
    showCodeTip(kPurchaseTips, msg.result);
    return 0;
}

unsigned StallMgr::OnServerBuyRefresh(const NET_SIS_stall_buy_refresh& msg) {
    tagStallGoodsInfo* own = msg.slot.in(ownGoods_);
    tagStallGoodsInfo* seller = msg.slot.in(sellerGoods_);
    // Both arrays have ten places, so the two pointers are null together.
    if (!own || !seller)
        return 0;
    // The message brings the new count itself, not the number sold, so it replaces the old one.
    if (RoleManager::getInstance()->isLocal(msg.sellerId))
        own->count = msg.count;
    else if (isLookingAt(msg.sellerId))
        seller->count = msg.count;
    refreshWindow();
    return 0;
}

unsigned StallMgr::onGetStallName(const NET_SIS_stall_get_title& msg, MessageReader& tail) {
    if (msg.result != kStallOk)
        return 0;
    // The title is dropped when the seller is no longer known here. Of three-byte characters, 42
    // fit, in 126 bytes.
    if (Player* seller = RoleManager::getInstance()->findPlayer(msg.sellerId))
        seller->setStallName(cutToBytes(tail.readTerminatedUtf16(), kMostTitleBytes));
    return 0;
}
