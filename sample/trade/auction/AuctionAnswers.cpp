// The market holds the consignments of SampleAuction.csv, six to a page; the player's own are kept until taken back.

#include "foundation/db/Query.h"
#include "items/SampleInventory.h"
#include "trade/auction/AuctionMessages.h"
#include "world/SampleWorld.h"

#include <algorithm>

namespace {

constexpr int kEntriesPerPage = 6;
constexpr int kOwnSlots = 6;
constexpr uint32_t kHighestPrice = 99999;

// The result codes that the client knows, as the server sends them.
constexpr AuctionResult kSaleBadItem{1};
constexpr AuctionResult kSaleNoSlot{2};
constexpr AuctionResult kSaleBound{4};
constexpr AuctionResult kSaleBadPrice{10};
constexpr AuctionResult kSaleItemGone{12};
// The same number as kSaleBadItem; which one is meant depends on the message that carries it.
constexpr AuctionResult kNoSuchConsignment{1};
constexpr AuctionResult kBagFull{20};

tagEquipViewInfo viewOf(const tagEquip& stack) {
    tagEquipViewInfo view{};
    view.typeId = stack.item.typeId;
    view.starLevel = stack.spec.starLevel;
    view.quality = stack.spec.quality;
    view.bindState = stack.item.bindState;
    return view;
}

// The info is what the client is sent, while the stack is the item itself, handed over on purchase
// or cancellation. Only market entries are given a category, since filtering looks at nothing
// else.
struct Consignment {
    tag_own_paimai_info info;
    tagEquip stack;
    EItemTypeServer category;
};

// Holds two lists: the market, which the player browses and buys from, and the player's own
// consignments, which are not shown in the market. Browsing keeps its filter and page between
// requests, and sendPage works out the page anew each time. The buy and sell methods decide and
// return a result code, which their handlers send.
class AuctionAnswers : public Answers {
public:
    explicit AuctionAnswers(StandInServer& server)
        : Answers(server), world_(feature<SampleWorld>()), inventory_(feature<SampleInventory>()) {
        answer(&AuctionAnswers::onQuery, &AuctionAnswers::onChangePage, &AuctionAnswers::onBuy, &AuctionAnswers::onSell,
               &AuctionAnswers::onCancel, &AuctionAnswers::onStateRequest);
        world_.entered.connect([this] { stock(); });
    }

private:
    // Runs at each entry into the world, so goods bought earlier are on offer again and the
    // player's own list starts empty.
    void stock() {
        market_.clear();
        own_.clear();
        for (const Row& row : Query("SELECT * FROM SampleAuction")) {
            tagEquip stack = inventory_.makeItem(row.unsignedInteger("typeId"), row.integer("count"));
            stack.spec.starLevel = static_cast<uint8_t>(row.integer("stars"));
            // The view and count are taken from the finished stack, so the listing agrees with
            // what a buyer is given.
            market_.push_back({.info = {.id = row.unsignedInteger("id"),
                                        .price = row.unsignedInteger("price"),
                                        .sellerId = row.unsignedInteger("seller"),
                                        .item = viewOf(stack),
                                        .count = stack.item.count},
                               .stack = stack,
                               .category = EItemTypeServer{row.unsignedInteger("category")}});
        }
    }

    std::vector<tag_own_paimai_info> filtered() const {
        std::vector<tag_own_paimai_info> shown;
        for (const Consignment& entry : market_)
            if (filter_.type != kQueryCategory || entry.category == filter_.category)
                shown.push_back(entry.info);
        return shown;
    }

    void sendPage() {
        const std::vector<tag_own_paimai_info> shown = filtered();
        // Rounds up: 13 entries give (13 + 5) / 6 = 3 pages, and none give 0.
        const int pages = (static_cast<int>(shown.size()) + kEntriesPerPage - 1) / kEntriesPerPage;
        // Purchases may have shortened the list since the page was chosen, so a page past the end
        // becomes the last one. The inner max keeps the upper bound at 0 for an empty list, as
        // clamp needs bounds in order.
        page_ = std::clamp(page_, 0, std::max(pages - 1, 0));
        // For 13 entries, page 2 starts at 12 and holds one entry. Limiting the start to the size
        // keeps the unsigned subtraction below from wrapping.
        const auto first = std::min(shown.size(), static_cast<size_t>(page_ * kEntriesPerPage));
        const auto count = std::min(shown.size() - first, static_cast<size_t>(kEntriesPerPage));
        send(MessageWriter(NET_SIS_paimai_query{.pageCount = pages, .entryCount = static_cast<int32_t>(count)})
                 .appendList(std::span(shown).subspan(first, count)));
    }

    void onQuery(const NET_SIC_paimai_query& request) {
        filter_ = request;
        page_ = 0;
        sendPage();
    }

    void onChangePage(const NET_SIC_paimai_change_page& request) {
        page_ = static_cast<int>(request.pageIndex);
        sendPage();
    }

    // Every check comes before the first change, so a refused purchase leaves money, bag and
    // market as they were.
    AuctionResult buy(ConsignmentId id) {
        const auto found = std::ranges::find(market_, id, [](const Consignment& entry) { return entry.info.id; });
        if (found == market_.end())
            return kAuctionShownAsTip;
        if (inventory_.money(Currency::Diamonds) < found->info.price)
            return kAuctionNoMoney;
        if (!inventory_.hasRoomFor(found->stack.item.typeId, found->stack.item.count))
            return kBagFull;
        // Widened before the sign is changed: negated as an unsigned 32-bit number, a price of 100
        // would become 4294967196.
        inventory_.changeMoney(Currency::Diamonds, -int64_t{found->info.price});
        inventory_.give(found->stack);
        // Erased last, because found is still needed for the price and the stack.
        market_.erase(found);
        return kAuctionOk;
    }

    void onBuy(const NET_SIC_chaw_buy& request) { send(NET_SIS_chaw_buy{.result = buy(request.id)}); }

    // The first check that fails decides the code, so a bound item with a bad price is reported as
    // bound. Prices from 2 to 99999 are accepted.
    AuctionResult sell(const NET_SIC_begin_paimai& request) {
        const tagEquip* stack = inventory_.find(request.serial);
        if (!stack || stack->item.container != EICT_Bag)
            return kSaleItemGone;
        if (request.kind != NET_SIC_begin_paimai::kKind)
            return kSaleBadItem;
        if (stack->item.isBound())
            return kSaleBound;
        if (request.price < 2 || request.price > kHighestPrice)
            return kSaleBadPrice;
        if (own_.size() >= static_cast<size_t>(kOwnSlots))
            return kSaleNoSlot;
        // Copied before the whole stack is taken from the inventory, since the pointer leads to
        // the inventory's own entry and the consignment needs the full item.
        const tagEquip sold = *stack;
        inventory_.takeFromStack(request.serial, sold.item.count);
        // Ids count up from 9001 and are not reset by stock, so none is used twice.
        own_.push_back({.info = {.id = nextId_++,
                                 .price = request.price,
                                 .sellerId = world_.player().id,
                                 .item = viewOf(sold),
                                 .count = sold.item.count},
                        .stack = sold});
        return kAuctionOk;
    }

    void onSell(const NET_SIC_begin_paimai& request) {
        const AuctionResult result = sell(request);
        send(NET_SIS_begin_paimai{.result = result});
        if (result != kAuctionOk)
            return;
        // On success sell has just added the consignment at the end, so back() is the new one. The
        // result goes out before it.
        const tag_own_paimai_info& added = own_.back().info;
        send(NET_SIS_add_paimai_info{
            .id = added.id, .price = added.price, .time = added.time, .item = added.item, .count = added.count});
    }

    void onCancel(const NET_SIC_cancel_paimai& request) {
        const auto found = std::ranges::find(own_, request.id, [](const Consignment& entry) { return entry.info.id; });
        // The item is given back before the entry is erased, so if the inventory does not take it
        // the consignment stays and can be cancelled later. The client gets the same code as for
        // an unknown id.
        if (found == own_.end() || !inventory_.give(found->stack)) {
            send(NET_SIS_cancel_paimai{.id = request.id, .result = kNoSuchConsignment});
            return;
        }
        own_.erase(found);
        send(NET_SIS_cancel_paimai{.id = request.id, .result = kAuctionOk});
    }

    void onStateRequest(const NET_SIC_get_role_init_state& request) {
        // The same message asks for other kinds of state too, so those are passed over without a
        // reply.
        if (request.kind != InitialState::Consignments)
            return;
        std::vector<tag_own_paimai_info> own;
        for (const Consignment& entry : own_)
            own.push_back(entry.info);
        send(MessageWriter(NET_SIS_send_own_paimai_info{.entryCount = static_cast<int32_t>(own.size())})
                 .appendList(own));
    }

    SampleWorld& world_;
    SampleInventory& inventory_;
    std::vector<Consignment> market_;
    std::vector<Consignment> own_;
    // Kept because a page change brings only an index and must go on with the last query.
    NET_SIC_paimai_query filter_{};
    int page_ = 0;
    ConsignmentId nextId_ = 9001;
};

const RegisterAnswers<AuctionAnswers> registration;

} // namespace
