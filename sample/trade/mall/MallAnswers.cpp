/*
 * Builds the mall's goods from a table and sells them for diamonds or crystals. A request for the
 * mall loads the list anew and sends it, and a purchase then looks only into that list, so it
 * finds nothing while the list is empty. The time windows are set around the moment of loading,
 * and a purchase compares the promotion window with its own time to choose the price. A purchase
 * makes its checks before it gives the goods.
 */
#include "trade/mall/MallAnswers.h"

#include "foundation/db/Query.h"

#include <algorithm>

namespace {

// Stands at both ends of a window that does not exist.
constexpr uint32_t kUnset = 0xFFFFFFFF;
constexpr uint32_t kSecondsBefore = kSecondsPerDay;
constexpr uint32_t kSecondsAfter = 7 * kSecondsPerDay;
constexpr int kCrystalSheet = 4;

// The values of the column "shelf". One that is neither 1 nor 2 leaves the goods without a shelf
// window.
enum Shelf : int { kAlwaysOnSale = 0, kOnSaleThisWeek = 1, kSaleEnded = 2 };

void setWindow(tagDWORDTime& start, tagDWORDTime& end, tagDWORDTime from, tagDWORDTime to) {
    start = from;
    end = to;
}

} // namespace

MallAnswers::MallAnswers(StandInServer& server) : Answers(server), inventory_(feature<SampleInventory>()) {
    answer(&MallAnswers::onGet, &MallAnswers::onBuy);
}

std::vector<MallGoodsRecord> MallAnswers::stock() {
    // The time is taken once, so that the windows of all goods in the list share the same edges.
    const tagDWORDTime now = GetCurrentDWORDTime();
    const tagDWORDTime dayBefore = DecreaseTime(now, kSecondsBefore);
    const tagDWORDTime weekAfter = IncreaseTime(now, kSecondsAfter);
    std::vector<MallGoodsRecord> list;
    for (const Row& row : Query("SELECT * FROM SampleMall ORDER BY goodsId")) {
        MallGoodsRecord record{};
        record.goodsId = row.unsignedInteger("goodsId");
        record.itemTypeId = row.unsignedInteger("typeId");
        record.homeSheet = {static_cast<uint8_t>(row.integer("sheet"))};
        record.price = row.unsignedInteger("price");
        record.promotePrice = row.unsignedInteger("promotePrice");
        record.echoTag = static_cast<uint8_t>(row.integer("echo"));
        record.flags = row.boolean("hot") ? MallGoodsRecord::kHotFlag : uint8_t{0};
        // The new record holds zeros, which are not the mark for a missing window, so the mark
        // must be written for goods without a promotion.
        setWindow(record.promoteStart, record.promoteEnd, kUnset, kUnset);
        if (row.boolean("promotion"))
            setWindow(record.promoteStart, record.promoteEnd, dayBefore, weekAfter);
        setWindow(record.shelfStart, record.shelfEnd, kUnset, kUnset);
        // A running sale began one day ago and ends in seven days. An ended one reaches from eight
        // days ago to one day ago, as seven days are taken off dayBefore.
        if (row.integer("shelf") == kOnSaleThisWeek)
            setWindow(record.shelfStart, record.shelfEnd, dayBefore, weekAfter);
        else if (row.integer("shelf") == kSaleEnded)
            setWindow(record.shelfStart, record.shelfEnd, DecreaseTime(dayBefore, kSecondsAfter), dayBefore);
        list.push_back(record);
    }
    return list;
}

void MallAnswers::sendGoods() {
    // Sends the list as it stands. Goods changed by hand reach the client through this call, while
    // onGet would replace them first.
    send(MessageWriter(NET_SIS_mall_item{.goodsCount = static_cast<int32_t>(goods.size())}).appendList(goods));
}

void MallAnswers::onGet(const NET_SIC_mall_get&) {
    goods = stock();
    sendGoods();
}

MallBuyResult MallAnswers::buy(const NET_SIC_mall_buy_item& request) {
    const auto found = std::ranges::find(goods, request.goodsId, &MallGoodsRecord::goodsId);
    if (found == goods.end() || request.count <= 0)
        return kMallBuyGone;
    // Room is checked before the money is touched, so a full bag costs nothing.
    if (!inventory_.hasRoomFor(found->itemTypeId, request.count))
        return kMallBuyBagFull;
    const tagDWORDTime now = GetCurrentDWORDTime();
    // An unset end is the largest value and would pass as a time still to come, so the mark is
    // tested for itself. The exact start and end do not count as promoted.
    const bool promoted = found->promoteStart != kUnset && found->promoteEnd != kUnset && found->promoteStart < now &&
                          now < found->promoteEnd;
    // The price is widened before it is multiplied, so a large product does not overflow 32 bits.
    // Three pieces at a promotion price of 80 cost 240.
    const int64_t cost = nextIsFree ? 0 : int64_t{promoted ? found->promotePrice : found->price} * request.count;
    const bool crystals = found->homeSheet == kCrystalSheet;
    // The sheet decides both the currency and the refusal. This is the last check, and it takes
    // the money as well.
    if (!inventory_.changeMoney(crystals ? Currency::Crystals : Currency::Diamonds, -cost))
        return crystals ? kNotEnoughCrystals : kMallBuyNoDiamonds;
    inventory_.give(found->itemTypeId, request.count);
    return kMallBuyOk;
}

void MallAnswers::onBuy(const NET_SIC_mall_buy_item& request) {
    const MallBuyResult result = buy(request);
    // buy reads the flag but leaves it set, so it is still known here whether the purchase was
    // free. A refused purchase does not use it up.
    const bool free = result == kMallBuyOk && nextIsFree;
    if (free)
        nextIsFree = false;
    send(NET_SIS_mall_buy_item{.result = result, .free = free ? 1U : 0U});
}

const RegisterAnswers<MallAnswers> registration;
