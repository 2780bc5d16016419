/*
 * Keeps the goods that the server offers, in one map by goods id for each sheet, and carries
 * purchases out and their results back to the player. OpenMall empties the sheets, starts
 * listening and asks for the goods; the answer is filed into the sheets and the window is told to
 * refill itself. BuyProduct checks a purchase against the filed goods and the inventory before
 * sending it, and changes no balance itself.
 */
#include "trade/mall/MallMgr.h"

#include "foundation/EngineNames.h"
#include "foundation/text/StringMgr.h"
#include "foundation/time/ServerTime.h"
#include "items/inventory/PackageManager.h"
#include "trade/mall/MallMessages.h"
#include "trade/mall/MallTexts.h"
#include "trade/mall/StoreUi.h"
#include "ui/UiSounds.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/text/CommonTexts.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"

#include <algorithm>

using namespace mall_texts;

namespace {

constexpr int kClassCount = 3;
constexpr ItemTypeId kClassGoods[kClassCount][5] = {
    {1500164, 1500165, 1500166, 1500167, 1500152},
    {1500168, 1500169, 1500170, 1500171, 1500156},
    {1500172, 1500173, 1500174, 1500175, 1500160},
};

/// What the player is told of a purchase's result, and whether the balances are shown again.
struct BuyAnswer {
    MallBuyResult result;
    int textId;
    bool refresh;
};

constexpr int kNoText = 0;
// A result that is missing here is not passed over: onServerBuyMallItem hands it to the general
// error report and refreshes the balances.
constexpr BuyAnswer kBuyAnswers[] = {
    {kMallBuyOk, kNoText, true},
    {kMallBuyGone, kRefusedGone, false},
    {kMallBuyRefused13, kRefused13, true},
    {kMallBuyRefused59, kRefused59, true},
    {kMallBuyRefused60, kRefused60, true},
    {kMallBuyBagFull, kTextBagFull, false},
    {kMallBuyNoDiamonds, kTextNotEnoughGold, false},
    {kMallBuyRefused201, kRefused201, true},
};

bool fitsSheet(int sheet) {
    return sheet >= 0 && sheet < MallMgr::kSheetCount;
}

/// Strictly between, as packed times order.
bool within(uint32_t start, uint32_t now, uint32_t end) {
    // In a window from 100 to 200, the times 101 and 199 are inside, 100 and 200 are not.
    return start < now && now < end;
}

uint32_t serverNow() {
    return ServerTime::getInstance()->cal_current_server_dword_time();
}

} // namespace

Tag_MallItemInfo Tag_MallItemInfo::from(const MallGoodsRecord& record) {
    const bool hot = (record.flags & MallGoodsRecord::kHotFlag) != 0;
    return {.goodsId = record.goodsId,
            .itemTypeId = record.itemTypeId,
            .homeSheet = static_cast<int8_t>(record.homeSheet.number()),
            .price = record.price,
            .promotePrice = record.promotePrice,
            .promoteStart = record.promoteStart,
            .promoteEnd = record.promoteEnd,
            .shelfStart = record.shelfStart,
            .shelfEnd = record.shelfEnd,
            .echoTag = record.echoTag,
            .hot = hot,
            .listSheet = record.homeSheet.number()};
}

bool Tag_MallItemInfo::isInPromote() const {
    return isInPromote(serverNow());
}

bool Tag_MallItemInfo::isInPromote(tagDWORDTime now) const {
    // kUnset is the largest 32-bit value, so without this check a promotion with a start but no
    // end would pass as one that never ends.
    if (promoteStart == kUnset || promoteEnd == kUnset)
        return false;
    return within(promoteStart, now, promoteEnd);
}

bool isFilterGoods(int roleClass, ItemTypeId itemTypeId) {
    // Type 1500168 stands in the second row, so it is hidden from classes 1 and 3 and left to
    // class 2. A class outside 1 to 3 owns no row and has all the reserved types hidden.
    for (int owner = 1; owner <= kClassCount; ++owner) {
        const auto& reserved = kClassGoods[owner - 1];
        if (owner != roleClass && std::ranges::find(reserved, itemTypeId) != std::end(reserved))
            return true;
    }
    return false;
}

MallMgr* MallMgr::getInstance() {
    return &singleton<MallMgr>();
}

void MallMgr::OpenMall() {
    clearMallInfo();
    // The handlers are in place before the request goes out, so that the answer finds them. The
    // clearing above matters as well, because file() keeps an entry that already exists.
    handlers_.add(this, &MallMgr::onServerGetMallAllItem, &MallMgr::onServerBuyMallItem);
    sendMessage(NET_SIC_mall_get{});
}

void MallMgr::Destroy() {
    clearMallInfo();
    handlers_.clear();
}

void MallMgr::clearMallInfo() {
    for (MallSheet& sheet : sheets_)
        sheet.clear();
}

const MallSheet* MallMgr::GetSheetItemsByIndex(int sheet) const {
    return fitsSheet(sheet) ? &sheets_[static_cast<size_t>(sheet)] : nullptr;
}

void MallMgr::GetSheetItemsByIndex(int sheet, std::vector<Tag_MallItemInfo>& out) const {
    if (!fitsSheet(sheet))
        return;
    if (sheet != kCrystalSheet) {
        for (const auto& [id, goods] : sheets_[static_cast<size_t>(sheet)])
            out.push_back(goods);
        return;
    }
    // This number lists the promotions rather than the crystal goods; the hot copies are counted too.
    const uint32_t now = serverNow();
    // A promoted hot goods of sheet 2 is appended twice, from sheet 2 and from sheet 5.
    for (const MallSheet& each : sheets_) {
        for (const auto& [id, goods] : each) {
            if (goods.isInPromote(now))
                out.push_back(goods);
        }
    }
}

bool MallMgr::CanShowInShell(const Tag_MallItemInfo& goods, uint32_t now) {
    // One end alone does not make a half-open window: goods with only a start, or only an end, are
    // not on sale.
    if (goods.shelfStart == Tag_MallItemInfo::kUnset)
        return goods.shelfEnd == Tag_MallItemInfo::kUnset;
    if (goods.shelfEnd == Tag_MallItemInfo::kUnset)
        return false;
    return within(goods.shelfStart, now, goods.shelfEnd);
}

bool MallMgr::getMallItemInfo(Tag_MallItemInfo& out, int sheet, ItemTypeId itemTypeId) const {
    const MallSheet* goods = GetSheetItemsByIndex(sheet);
    if (!goods)
        return false;
    // The map is keyed by goods id, so the type is sought entry by entry; of two goods with the
    // same type, the one with the lower id is found.
    const auto found = std::ranges::find(*goods, itemTypeId, [](const auto& entry) { return entry.second.itemTypeId; });
    if (found == goods->end())
        return false;
    out.copy(found->second);
    return true;
}

void MallMgr::BuyProduct(signed char sheet, uint32_t goodsId, short count) {
    const MallSheet* goodsOfSheet = GetSheetItemsByIndex(sheet);
    if (!goodsOfSheet || goodsId == Tag_MallItemInfo::kUnset || count <= 0)
        return;
    PackageManager* inventory = PackageManager::getInstance();
    // One blank place is asked for even when the goods could join a stack already in the bag.
    if (inventory->getBlankCount(EICT_Bag) <= 0)
        return showTipText(kTextBagFull);
    const auto found = goodsOfSheet->find(goodsId);
    if (found == goodsOfSheet->end())
        return;
    const Tag_MallItemInfo& goods = found->second;
    if (inventory->getItemTypeData(goods.itemTypeId).stackNumber < count)
        return;

    // Worked out afresh, so it can differ from the price in the quantity dialog if a promotion
    // began or ended while that was open.
    const uint32_t unitPrice = goods.currentPrice();
    // In 64 bits: a dear goods bought by the stack does not fit 32.
    const int64_t total = int64_t{unitPrice} * count;
    // The home sheet decides the currency, so a hot copy of crystal goods is still paid for in
    // crystals.
    if (goods.homeSheet == kCrystalSheet) {
        if (inventory->bagGold() < total)
            return showTipText(kNotEnoughCrystals);
    } else if (inventory->baibaoGold() < total) {
        showConfirmBox(uiText(kTextNotEnoughGold), kCaptionNotice, kCaptionRecharge, kCaptionCancel)
            .closeWithWindows()
            .onOk([] { MallMgr::getInstance()->ToCharge(); });
        return;
    }
    sendMessage(
        NET_SIC_mall_buy_item{.goodsId = goodsId, .unitPrice = unitPrice, .count = count, .echoTag = goods.echoTag});
}

void MallMgr::ToCharge() {
    // The mall leaves before the recharge window comes, so that the heads-up display is not shown over it.
    UiMgr::getInstance()->closeOldByArea(eUiArea::FullScreen);
    UiMgr::getInstance()->openUi(kUiStoreRecharge);
}

void MallMgr::file(const Tag_MallItemInfo& goods) {
    // The home sheet is used as an index unchecked, so the caller must have tested it. An id
    // already in the sheet keeps its first record. Hot goods of sheet 2 end up in sheets 2 and 5
    // under the same id, with homeSheet 2 in both.
    sheets_[static_cast<size_t>(goods.homeSheet)].try_emplace(goods.goodsId, goods);
    if (!goods.hot)
        return;
    Tag_MallItemInfo hotCopy = goods;
    hotCopy.listSheet = kHotSheet;
    sheets_[kHotSheet].try_emplace(goods.goodsId, hotCopy);
}

unsigned MallMgr::onServerGetMallAllItem(const NET_SIS_mall_item& msg, MessageReader& tail) {
    // A negative count is read as an empty list. When the reading fails, nothing is filed and the
    // window is not told.
    const auto records = tail.readList<MallGoodsRecord>(std::max(msg.goodsCount, 0));
    if (!tail.ok())
        return 0;
    for (const MallGoodsRecord& record : records) {
        if (record.homeSheet.fits())
            file(Tag_MallItemInfo::from(record));
    }
    notifyUi(&StoreUi::updateData);
    return 0;
}

unsigned MallMgr::onServerBuyMallItem(const NET_SIS_mall_buy_item& msg) {
    const bool free = msg.free != 0;
    if (free)
        playSound(kSoundFreePurchase);
    const auto* answer = std::ranges::find(kBuyAnswers, msg.result, &BuyAnswer::result);
    if (answer != std::end(kBuyAnswers)) {
        if (answer->textId != kNoText)
            showTipText(answer->textId);
    } else {
        // Once: nothing would ever stop it looping.
        if (free)
            playSound(kSoundFreeRefused);
        runMsgError(kMessageName<NET_SIS_mall_buy_item>, msg.result);
    }
    if (answer == std::end(kBuyAnswers) || answer->refresh) {
        notifyUi(&StoreUi::updateMoney);
        notifyUi(&StoreUi::updateRongyu);
    }
    return 0;
}
