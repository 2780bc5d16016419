/*
 * Runs the local player's own stall. A step checks its input, sends a request and leaves the
 * stored stall alone until the server's answer arrives. The answers to stocking, withdrawing and
 * titling carry just a result, so what was asked for waits in the pending members until then. An
 * accepted title leads straight on to the request to finish, and the answer to that one turns
 * selling on. Sales reported afterwards go into the log and the income.
 */
#include "trade/stall/StallMgr.h"

#include "combat/autoplay/AutoActionMgr.h"
#include "foundation/db/Query.h"
#include "foundation/text/CutText.h"
#include "foundation/text/FilterMgr.h"
#include "foundation/text/Utf.h"
#include "items/inventory/PackageManager.h"
#include "trade/stall/StallTexts.h"
#include "trade/stall/StallUi.h"
#include "ui/text/CommonTexts.h"
#include "ui/tips/CodeTips.h"
#include "ui/tips/Tips.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleManager.h"

using namespace stall_texts;

namespace {

constexpr int kLeastLevel = 35;
constexpr unsigned kLongestTitle = 8;
constexpr size_t kLoggedNameBytes = 19;

constexpr int kTextNotAllowed = 166;
constexpr int kTextCannotBeSold = 167;
constexpr int kTextPractising = 187;
constexpr int kTextTitleTooLong = 188;
constexpr int kTextNoGoods = 2037;
constexpr int kTextPriceTooLow = 2040;
constexpr int kTextPriceTooHigh = 2041;
constexpr int kTextTitleEmpty = 2047;

// kStallLevelTooLow is missing here because its text is a string and not a text number;
// OnServerStall_Start() shows it separately.
constexpr CodeText kStartTips[] = {{kStallNotAllowed, kTextNotAllowed}, {kStallPractising, kTextPractising}};
constexpr CodeText kGoodsTips[] = {{kStallBadItem, kTextCannotBeSold}, {kStallBoundItem, kTextCannotBeSold}};

/// As many whole characters as the log's column takes.
std::string loggedNameOf(ItemTypeId typeId) {
    // Names in three-byte UTF-8 characters keep six of them, 18 bytes, as a seventh would need 21.
    // A type without a row is logged with an empty name.
    Query query("SELECT * FROM PackageData WHERE TypeId = ?1", typeId);
    const Row* row = query.next();
    return row ? cutToBytes(row->text("Name"), kLoggedNameBytes) : "";
}

} // namespace

void StallMgr::PrepareBaitan() {
    const LocalPlayer* player = localPlayer();
    if (!player)
        return;
    if (player->getLevel() < kLeastLevel)
        return showTip(kLevelTooLow);
    AutoActionMgr::getInstance()->stop();
    if (player->isInRoleStateAny(kAttrPractice))
        return showTipText(kTextPractising);
    if (player->getAttribute(kAttrRiding) != 0)
        RoleManager::getInstance()->sendUnRideMsg();

    // Both stalls share one window, so a visited one is closed first. With sellerId_ cleared,
    // GetStallGoodsInfo() gives null for that seller.
    if (std::exchange(sellerId_, kNoId) != kNoId)
        StallUi::close();
    // A stall that the server has already opened is just shown again, with its goods, and no
    // second start is requested.
    if (opened_)
        showWindow(player->getId());
    else
        sendMessage(NET_SIC_stall_start{});
}

unsigned StallMgr::OnServerStall_Start(const NET_SIS_stall_start& msg) {
    showCodeTip(kStartTips, msg.result);
    if (msg.result == kStallLevelTooLow)
        showTip(kLevelTooLow);
    if (const LocalPlayer* player = localPlayer(); player && msg.result == kStallOk) {
        opened_ = true;
        showWindow(player->getId());
    }
    return 0;
}

void StallMgr::StallSetGoods(ItemSerial serial, int64_t price, uint8_t slot, ItemTypeId typeId, int16_t count) {
    if (serial == kNoSerial)
        return;
    if (typeId == kNoId)
        return refreshWindow();
    // Prices from 1 to 999,999 pass; 0 and 1,000,000 each get their own tip. The layer has already
    // drawn the item in its slot, so a refusal redraws the window from ownGoods_ to take it off
    // again.
    if (price < 1 || price > kHighestStallPrice) {
        showTipText(price < 1 ? kTextPriceTooLow : kTextPriceTooHigh);
        return refreshWindow();
    }
    const f_item* item = tagStallGoodsInfo::findInBag(serial);
    if (slot >= kStallSlots || !item)
        return;
    pendingGoods_ = tagStallGoodsInfo::of(*item, slot, price);
    // The count stays on this side: the message has no field for it, as the whole stack is
    // offered.
    pendingGoods_->count = count;
    sendMessage(NET_SIC_stall_set_goods{.serial = serial, .price = price, .slot = slot});
}

unsigned StallMgr::OnServerStall_SetGoods(const NET_SIS_stall_set_goods& msg) {
    showCodeTip(kGoodsTips, msg.result);
    if (msg.result == kStallOk && pendingGoods_) {
        PackageManager* inventory = PackageManager::getInstance();
        const tagStallGoodsInfo displaced = std::exchange(ownGoods_[pendingGoods_->slot], *pendingGoods_);
        // The displaced item is unlocked before the new one is locked. When the same item is
        // offered again in its slot with another price, the reverse order would leave it unlocked.
        inventory->unLockItem(EICT_Bag, displaced.serial, false);
        inventory->lockItem(EICT_Bag, pendingGoods_->serial, true);
    }
    // Also runs after a refusal, to replace the layer's early drawing with what is really on
    // offer.
    refreshWindow();
    return 0;
}

void StallMgr::StallUnSetGoods(uint8_t slot) {
    // OnServerStall_UnSetGoods() indexes ownGoods_ with the stored slot and relies on this check.
    if (slot >= kStallSlots)
        return;
    pendingWithdrawal_ = slot;
    sendMessage(NET_SIC_stall_unset_goods{.slot = slot});
}

unsigned StallMgr::OnServerStall_UnSetGoods(const NET_SIS_stall_unset_goods& msg) {
    if (msg.result != kStallOk || !pendingWithdrawal_)
        return 0;
    tagStallGoodsInfo& goods = ownGoods_[*pendingWithdrawal_];
    // Unlocked first, while the record still holds the serial that the bag needs.
    PackageManager::getInstance()->unLockItem(EICT_Bag, goods.serial, true);
    goods.withdraw();
    refreshWindow();
    return 0;
}

void StallMgr::StallSetTitle(std::string title) {
    const unsigned length = utf16Length(title);
    if (length == 0)
        return showTipText(kTextTitleEmpty);
    // Eight Chinese characters pass, though they take 24 bytes in UTF-8; a ninth is refused.
    if (length > kLongestTitle)
        return showTipText(kTextTitleTooLong);
    if (FilterMgr::getInstance()->IsNameInNameFilterFile(title) != FilterMgr::kAccepted)
        return showTipText(kTextBannedWord);
    // From here on the text is read from pendingTitle_, because `title` has been moved from.
    pendingTitle_ = std::move(title);
    sendMessage(MessageWriter(NET_SIC_stall_set_title{}).appendTerminatedUtf16(pendingTitle_));
}

unsigned StallMgr::OnServerStall_SetTitle(const NET_SIS_stall_set_title& msg) {
    if (msg.result == kStallOk) {
        title_ = pendingTitle_;
        StallSetFinish();
    }
    return 0;
}

void StallMgr::StallSetFinish() {
    // Checked after the title has been accepted, so an empty stall keeps its new title but does
    // not start selling.
    if (std::ranges::all_of(ownGoods_, &tagStallGoodsInfo::isEmpty))
        return showTipText(kTextNoGoods);
    sendMessage(NET_SIC_stall_set_finish{});
}

unsigned StallMgr::OnServerStall_SetFinish(const NET_SIS_stall_set_finish& msg) {
    if (!RoleManager::getInstance()->isLocal(msg.sellerId))
        return 0;
    if (msg.result == kStallOk) {
        selling_ = true;
        refreshWindow();
    } else if (msg.result == kStallNotAllowed) {
        showTipText(kTextNotAllowed);
    }
    return 0;
}

void StallMgr::StallSetClose() {
    // selling_ is not changed here; OnServerStall_Close() resets the stall once the server agrees.
    if (selling_)
        sendMessage(NET_SIC_stall_close{});
}

unsigned StallMgr::OnServerBuyMsg(const NET_SIS_stall_buy_message& msg) {
    const tagDWORDTime time = msg.time;
    // The unary plus makes each part of the time a plain value that can be formatted and padded:
    // hour 9, minute 5 and second 7 give 09:05:07.
    salesLog_.push_back({.typeId = msg.typeId,
                         .name = loggedNameOf(msg.typeId),
                         .time = fmt::format("{:02}:{:02}:{:02}", +time.hour, +time.minute, +time.second),
                         .count = msg.count,
                         .price = msg.price});
    // The message carries the price of one piece, so 3 sold at 200 add 600.
    income_ += int64_t{msg.count} * msg.price;
    return 0;
}
