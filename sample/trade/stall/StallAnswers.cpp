// One other player keeps a stall in town. At the player's own, a passer-by buys a piece every few seconds.

#include "foundation/db/Query.h"
#include "items/SampleInventory.h"
#include "trade/stall/StallMgr.h"
#include "world/SampleWorld.h"
#include "world/roles/RoleMessages.h"

namespace {

constexpr RoleId kKeeperId = 112;
constexpr float kSecondsPerCustomer = 5;

// Runs two stalls that are kept apart: keepers_ holds what the player can buy, and own_ what the
// player offers. The player's goods are set and removed by slot, onFinish opens the stall, tick
// then brings the customers, and onClose ends it.
class StallAnswers : public Answers {
public:
    explicit StallAnswers(StandInServer& server)
        : Answers(server), world_(feature<SampleWorld>()), inventory_(feature<SampleInventory>()) {
        answer(&StallAnswers::onLook, &StallAnswers::onBuy, &StallAnswers::onTitles, &StallAnswers::onStart,
               &StallAnswers::onSetGoods, &StallAnswers::onUnsetGoods, &StallAnswers::onSetTitle,
               &StallAnswers::onFinish, &StallAnswers::onClose);
        world_.entered.connect([this] { stock(); });
    }

    void tick(float elapsed) override {
        if (!selling_ || !world_.isEntered())
            return;
        secondsToCustomer_ -= elapsed;
        // The wait starts afresh instead of carrying the rest over, so a tick brings one customer
        // at most, even when it lasts 12 seconds.
        if (secondsToCustomer_ <= 0) {
            secondsToCustomer_ = kSecondsPerCustomer;
            sellOnePiece();
        }
    }

private:
    // A stack as it was when it was offered, with the price of a single piece.
    struct Offer {
        tagEquip stack;
        int64_t price;
    };

    /// By slot.
    using Offers = std::map<uint8_t, Offer>;

    RoleId playerId() { return world_.player().id; }

    // A world entry closes the player's stall and puts the keeper's goods back to the table's
    // counts, since each row overwrites its slot. The title is kept.
    void stock() {
        own_.clear();
        selling_ = false;
        // The keeper may be absent from the world. Her other state bits stay as they are.
        if (SampleRole* keeper = world_.find(kKeeperId))
            keeper->stateBits |= kStateBitStall;
        for (const Row& row : Query("SELECT * FROM SampleStallGoods")) {
            tagEquip stack = inventory_.makeItem(row.unsignedInteger("typeId"), row.integer("count"));
            stack.spec.starLevel = static_cast<uint8_t>(row.integer("stars"));
            keepers_[static_cast<uint8_t>(row.integer("slot"))] = {stack, row.integer64("price")};
        }
    }

    // The slot must be in use, or at throws, and the count must not exceed what is left. The
    // callers see to both.
    void takePieces(RoleId sellerId, Offers& offers, uint8_t slot, int count) {
        tagItem& item = offers.at(slot).stack.item;
        item.count = static_cast<int16_t>(item.count - count);
        // The item is a reference into the offer, so it has to be read before the erase. The last
        // piece is still reported, with a count of 0.
        send(NET_SIS_stall_buy_refresh{.sellerId = sellerId, .count = item.count, .slot = {slot}});
        if (item.count == 0)
            offers.erase(slot);
    }

    // The keeper's stall.

    void onLook(const NET_SIC_stall_get& request) {
        MessageWriter goods(
            NET_SIS_stall_get{.sellerId = request.sellerId, .entryCount = static_cast<uint8_t>(keepers_.size())});
        for (const auto& [slot, offer] : keepers_) {
            // The flag tells the reader whether a spec follows the item.
            const bool plain = !isEquipType(offer.stack.item.typeId);
            goods.append(StallEntry{offer.price, {slot}, plain}).append(offer.stack.item);
            if (!plain)
                goods.append(offer.stack.spec);
        }
        send(goods);
    }

    StallResult sell(const NET_SIC_stall_buy& request) {
        const auto found = keepers_.find(request.slot);
        if (found == keepers_.end())
            return kStallSoldOut;
        // A copy of the offer, so it stays valid when takePieces erases a slot that is sold out.
        const auto [stack, price] = found->second;
        if (request.count < 1 || request.count > stack.item.count)
            return kStallTooFewLeft;
        if (!inventory_.hasRoomFor(stack.item.typeId, request.count))
            return kStallBagFull;
        // The room is checked before this, because a success here has already taken the diamonds.
        // Three pieces at 20 change them by -60.
        if (!inventory_.changeMoney(Currency::Diamonds, -price * request.count))
            return kStallNoMoney;
        // Equipment is handed over as the offered stack, which keeps the stars that stock gave it.
        // Other goods are given by type and count.
        if (isEquipType(stack.item.typeId))
            inventory_.give(stack);
        else
            inventory_.give(stack.item.typeId, request.count);
        takePieces(request.sellerId, keepers_, request.slot, request.count);
        return kStallOk;
    }

    void onBuy(const NET_SIC_stall_buy& request) { reply<NET_SIS_stall_buy>(sell(request)); }

    void onTitles(const NET_SIC_stall_get_title& request, MessageReader& tail) {
        // Each id gets its own message. Only the player's shows the title that was set, and all
        // others share one fixed text.
        for (const RoleId id : tail.readList<RoleId>(request.count)) {
            send(MessageWriter(NET_SIS_stall_get_title{.sellerId = id})
                     .appendTerminatedUtf16(id == playerId() ? title_ : "童叟无欺"));
        }
    }

    // The player's.

    void onStart(const NET_SIC_stall_start&) { reply<NET_SIS_stall_start>(kStallOk); }

    void onSetGoods(const NET_SIC_stall_set_goods& request) {
        const tagEquip* stack = inventory_.find(request.serial);
        // An item that is not held and one that is bound are refused with different results.
        if (!stack || stack->item.isBound())
            return reply<NET_SIS_stall_set_goods>(stack ? kStallBoundItem : kStallBadItem);
        // The stack is copied and stays in the inventory until a customer takes a piece. Goods set
        // on a used slot replace the earlier ones.
        own_[request.slot] = {*stack, request.price};
        reply<NET_SIS_stall_set_goods>(kStallOk);
    }

    void onUnsetGoods(const NET_SIC_stall_unset_goods& request) {
        // An erase that removes nothing means the slot was empty, which is reported as a bad item.
        reply<NET_SIS_stall_unset_goods>(own_.erase(request.slot) > 0 ? kStallOk : kStallBadItem);
    }

    void onSetTitle(const NET_SIC_stall_set_title&, MessageReader& tail) {
        title_ = tail.readTerminatedUtf16();
        reply<NET_SIS_stall_set_title>(kStallOk);
    }

    void onFinish(const NET_SIC_stall_set_finish&) {
        selling_ = true;
        // The first customer comes only after a full wait, also when the stall is opened again.
        secondsToCustomer_ = kSecondsPerCustomer;
        send(NET_SIS_stall_set_finish{.sellerId = playerId()});
        send(NET_SIS_set_role_state{.roleId = playerId(), .stateBits = kStateBitStall});
    }

    void onClose(const NET_SIC_stall_close&) {
        selling_ = false;
        // Unsold goods never left the inventory, so nothing has to be given back.
        own_.clear();
        send(NET_SIS_stall_close{.sellerId = playerId()});
        send(NET_SIS_unset_role_state{.roleId = playerId(), .stateBits = kStateBitStall});
    }

    /// Nobody pays more than the report of a sale can state.
    void sellOnePiece() {
        // The map is ordered by slot, so the lowest slot with a price up to 32767 sells first. A
        // price of 40000 is passed over, and if no other is left, the customer buys nothing.
        const auto found =
            std::ranges::find_if(own_, [](const auto& entry) { return entry.second.price <= INT16_MAX; });
        if (found == own_.end())
            return;
        // A copy, so that slot and offer outlive the entry that takePieces may erase.
        const auto [slot, offer] = *found;
        // The piece leaves the inventory by its serial, while the offer keeps a count of its own
        // that takePieces lowers. Both must go down by the same number.
        inventory_.takeFromStack(offer.stack.item.serial, 1);
        inventory_.changeMoney(Currency::Diamonds, offer.price);
        send(NET_SIS_stall_buy_message{.time = GetCurrentDWORDTime(),
                                       .typeId = offer.stack.item.typeId,
                                       .count = 1,
                                       .price = static_cast<int16_t>(offer.price)});
        takePieces(playerId(), own_, slot, 1);
    }

    // Serves every answer type that has a result field. The other fields keep the values they have
    // in a fresh message.
    template <class Answer>
    void reply(StallResult result) {
        Answer message{};
        message.result = result;
        send(message);
    }

    SampleWorld& world_;
    SampleInventory& inventory_;
    Offers keepers_;
    Offers own_;
    std::string title_;
    bool selling_ = false;
    float secondsToCustomer_ = 0;
};

const RegisterAnswers<StallAnswers> registration;

} // namespace
