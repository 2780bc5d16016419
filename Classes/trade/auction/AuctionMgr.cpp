/*
 * Sends the consignment requests and turns the server's answers into the state that the auction
 * window draws. The market page and the own list are replaced whole by their list messages, and
 * single additions and removals adjust the own list. Each handler stores its data first and
 * notifies AuctionUi afterwards, because the window reads the lists back from here. Page numbers
 * count from 1 on this side and from 0 in the messages.
 */
#include "trade/auction/AuctionMgr.h"

#include "foundation/EngineNames.h"
#include "foundation/net/InitialState.h"
#include "foundation/text/StringMgr.h"
#include "trade/auction/AuctionTexts.h"
#include "trade/auction/AuctionUi.h"
#include "ui/UiSounds.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/text/CommonTexts.h"
#include "ui/tips/CodeTips.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleManager.h"

namespace {

// Result codes with a tip of their own. A code that is not listed, such as 11, makes showCodeTip
// fail in onAuctionItem and goes to runMsgError.
constexpr CodeText kSaleTips[] = {{1, auction_texts::kSaleRefused1},   {2, auction_texts::kSaleRefused2},
                                  {3, auction_texts::kSaleRefused3},   {4, auction_texts::kSaleRefused4},
                                  {10, auction_texts::kSaleRefused10}, {12, auction_texts::kSaleRefused12}};

} // namespace

AuctionMgr* AuctionMgr::getInstance() {
    return &singleton<AuctionMgr>();
}

AuctionMgr::AuctionMgr() {
    handlers_.add(this, &AuctionMgr::onAuctionItem, &AuctionMgr::onCancelAuctionItem, &AuctionMgr::onQueryAuction,
                  &AuctionMgr::onBuyItem, &AuctionMgr::onDeleteAuctionItem, &AuctionMgr::onAddAuctionItem,
                  &AuctionMgr::onGetSelfAuctionInfo);
}

void AuctionMgr::queryAuction(E_Query_Type type, unsigned long filter, EItemTypeServer category,
                              EItemTypeEx subCategory, EItemTypeReserved reserved) {
    sendMessage(NET_SIC_paimai_query{.type = type,
                                     .filter = static_cast<uint32_t>(filter),
                                     .category = category,
                                     .subCategory = subCategory,
                                     .reserved = reserved});
    // A new query starts over at page 1. The page count stays that of the last answer until
    // onQueryAuction replaces it.
    currentPage_ = 1;
}

void AuctionMgr::changePage(int page) {
    // Unsigned, as the server's count is: a count of 0 has no pages at all.
    if (page < 1 || static_cast<uint32_t>(page) > static_cast<uint32_t>(pageCount_))
        return;
    // Set before the answer arrives, so the label already has the right number when the new list
    // is drawn. With five pages, page 5 is sent as index 4, and page 6 sends nothing.
    currentPage_ = page;
    sendMessage(NET_SIC_paimai_change_page{.pageIndex = static_cast<uint32_t>(page - 1)});
    playSound(kSoundTurnPage);
}

void AuctionMgr::goNextPage() {
    if (static_cast<uint32_t>(currentPage_) < static_cast<uint32_t>(pageCount_))
        changePage(currentPage_ + 1);
}

void AuctionMgr::goPerPage() {
    // Page 1 has nothing before it, and 0 means that no query has been made yet.
    if (currentPage_ >= 2)
        changePage(currentPage_ - 1);
}

void AuctionMgr::buyItem(unsigned long consignmentId) {
    sendMessage(NET_SIC_chaw_buy{.id = static_cast<ConsignmentId>(consignmentId)});
}

// The unnamed argument is ignored. The item stays chosen in the window until onAuctionItem reports
// success.
void AuctionMgr::auctionItem(long long itemSerial, unsigned long price, int, unsigned char currency, bool flag) {
    sendMessage(NET_SIC_begin_paimai{.serial = itemSerial,
                                     .kind = NET_SIC_begin_paimai::kKind,
                                     .price = static_cast<uint32_t>(price),
                                     .currency = currency,
                                     .flag = flag ? uint8_t{1} : uint8_t{0}});
}

// Leaves own_ as it is; the entry goes when the server confirms in onCancelAuctionItem.
void AuctionMgr::cancelAcutionItem(unsigned long consignmentId) {
    sendMessage(NET_SIC_cancel_paimai{.id = static_cast<ConsignmentId>(consignmentId)});
}

void AuctionMgr::getSelfAuctionInfo() {
    sendMessage(NET_SIC_get_role_init_state{.kind = InitialState::Consignments});
}

// Changes the local list only and sends nothing. Both a confirmed cancellation and a server-side
// deletion come here, so an id that is already gone is normal and erases nothing.
void AuctionMgr::deleteSelfAuctionItem(unsigned long consignmentId) {
    const auto found = std::ranges::find(own_, consignmentId, &tag_own_paimai_info::id);
    if (found != own_.end())
        own_.erase(found);
    notifyUi(&AuctionUi::onSelfAuctionChanged);
}

void AuctionMgr::ToCharge() {
    UiMgr::getInstance()->openUi(kUiStoreRecharge);
}

unsigned AuctionMgr::onAuctionItem(const NET_SIS_begin_paimai& msg) {
    if (msg.result == kAuctionOk) {
        notifyUi(&AuctionUi::onAuctionItem);
        playSound(kSoundTab);
    } else if (!showCodeTip(kSaleTips, static_cast<int>(msg.result))) {
        runMsgError(kMessageName<NET_SIS_begin_paimai>, static_cast<int>(msg.result));
    }
    return 0;
}

unsigned AuctionMgr::onCancelAuctionItem(const NET_SIS_cancel_paimai& msg) {
    if (msg.result != kAuctionOk)
        return 0;
    // The id comes from the answer, not from the window's current selection, which may have
    // changed since the request.
    deleteSelfAuctionItem(msg.id);
    playSound(kSoundTab);
    return 0;
}

unsigned AuctionMgr::onQueryAuction(const NET_SIS_paimai_query& msg, MessageReader& tail) {
    // A negative count is an empty page.
    auto entries = tail.readList<tag_own_paimai_info>(std::max(msg.entryCount, 0));
    // Checked before anything is stored: a tail that cannot be read in full leaves the previous
    // page and its count standing.
    if (!tail.ok())
        return 0;
    market_ = std::move(entries);
    // Must be set before the notification, since the market page draws the list and the page count
    // together.
    pageCount_ = msg.pageCount;
    notifyUi(&AuctionUi::onAcutionItemChanged);
    return 0;
}

unsigned AuctionMgr::onBuyItem(const NET_SIS_chaw_buy& msg) {
    if (msg.result == kAuctionOk) {
        // Asks for the same page again, so that the list reflects the purchase. The range check in
        // changePage still applies.
        changePage(currentPage_);
        playSound(kSoundTab);
        return 0;
    }
    // Every refusal reports its code here; 11 then also offers a recharge, and 17 adds a tip.
    runMsgError(kMessageName<NET_SIS_chaw_buy>, static_cast<int>(msg.result));
    if (msg.result == kAuctionNoMoney)
        showConfirmBox(uiText(kTextNotEnoughGold), kCaptionNotice, auction_texts::kRecharge)
            .closeWithWindows()
            .onOk([] { AuctionMgr::getInstance()->ToCharge(); });
    else if (msg.result == kAuctionShownAsTip)
        showTipText(auction_texts::kPurchaseRefused17);
    return 0;
}

unsigned AuctionMgr::onDeleteAuctionItem(const NET_SIS_delete_paimai& msg) {
    deleteSelfAuctionItem(msg.id);
    return 0;
}

unsigned AuctionMgr::onAddAuctionItem(const NET_SIS_add_paimai_info& msg) {
    // The handlers outlive the world, and the message leaves the seller to be the local player.
    const LocalPlayer* player = localPlayer();
    if (!player)
        return 0;
    // Copied field by field because the message has kept21 before kept20 and the record has them
    // the other way round; a block copy would mix them up.
    own_.push_back({.id = msg.id,
                    .second = msg.second,
                    .price = msg.price,
                    .time = msg.time,
                    .sellerId = player->getId(),
                    .kept20 = msg.kept20,
                    .kept21 = msg.kept21,
                    .item = msg.item,
                    .count = msg.count});
    notifyUi(&AuctionUi::onSelfAuctionChanged);
    return 0;
}

unsigned AuctionMgr::onGetSelfAuctionInfo(const NET_SIS_send_own_paimai_info& msg, MessageReader& tail) {
    auto entries = tail.readList<tag_own_paimai_info>(std::max(msg.entryCount, 0));
    if (!tail.ok())
        return 0;
    // Replaces the whole list, so entries added or deleted one by one earlier are not merged with
    // it.
    own_ = std::move(entries);
    notifyUi(&AuctionUi::onSelfAuctionChanged);
    return 0;
}
