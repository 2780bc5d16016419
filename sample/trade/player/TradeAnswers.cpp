// Any other player trades with the player, and one of them asks to when the player stops beside her. The partner
// always offers the same, and locks when the player does.

#include "items/SampleInventory.h"
#include "trade/player/ExchangeBusinessMgr.h"
#include "world/SampleWorld.h"
#include "world/roles/LocalPlayerMessages.h"
#include "world/roles/RoleMessages.h"

namespace {

constexpr RoleId kTraderId = 111;
constexpr float kInvitingDistance = 100;
constexpr int kAfterTheWorld = 1;

constexpr ItemTypeId kOfferedPill = 1100003;
constexpr int kOfferedPills = 3;
constexpr ItemTypeId kOfferedStaff = 9201002;

// Holds one trade at a time, which is open while partnerId_ is set. An invitation from either side
// leads to begin, onAdd and onWithdraw change what the player offers, onLock permits one onVerify,
// and end closes the trade after the exchange or a cancel.
class TradeAnswers : public Answers {
public:
    explicit TradeAnswers(StandInServer& server)
        : Answers(server, kAfterTheWorld), world_(feature<SampleWorld>()), inventory_(feature<SampleInventory>()) {
        answer(&TradeAnswers::onStop, &TradeAnswers::onInvite, &TradeAnswers::onReply, &TradeAnswers::onAdd,
               &TradeAnswers::onWithdraw, &TradeAnswers::onLock, &TradeAnswers::onVerify, &TradeAnswers::onCancel);
        // A trade left open is dropped at a world entry without a message. The offers and the lock
        // need no reset here, because begin sets them anew.
        world_.entered.connect([this] {
            partnerId_ = kNoId;
            besideTrader_ = false;
        });
    }

private:
    RoleId playerId() { return world_.player().id; }

    void onStop(const NET_SIC_stop_walk&) {
        const SampleRole* trader = world_.find(kTraderId);
        const PlayerState& player = world_.player();
        const bool beside =
            trader && trader->map == player.map && glm::distance(trader->position, player.position) < kInvitingDistance;
        // The exchange stores the new state and returns the old one, so the trader asks only when
        // the player has come from elsewhere. A second stop beside her is silent, and a stop away
        // from her lets her ask again.
        if (!std::exchange(besideTrader_, beside) && beside)
            send(NET_SIS_exchange_request{.inviterId = kTraderId});
    }

    void onInvite(const NET_SIC_exchange_request& request) {
        // The partner never declines: the invitation is confirmed and the trade begins in the same
        // step.
        send(NET_SIS_exchange_request{.inviterId = playerId()});
        begin(playerId(), request.invitedId);
    }

    void onReply(const NET_SIC_exchange_request_result& request) {
        // Any other answer ends the matter without a message, and no state has changed by then.
        if (request.answer == TradeAnswer::Accept)
            begin(request.inviterId, playerId());
    }

    void begin(RoleId inviterId, RoleId invitedId) {
        // While a trade is open, a new one is answered as busy, and the partner and offers of the
        // open one stay untouched.
        const TradeResult result = partnerId_ == kNoId ? kTradeOk : kTradeBusy;
        send(NET_SIS_exchange_request_result{.result = result, .inviterId = inviterId, .invitedId = invitedId});
        if (result != kTradeOk)
            return;
        // Either side may have invited, so the partner is the one of the two who is not the
        // player.
        partnerId_ = inviterId == playerId() ? invitedId : inviterId;
        locked_ = false;
        // onAdd looks for this mark to find a free slot.
        given_.fill(kNoSerial);
        received_ = {inventory_.makeItem(kOfferedPill, kOfferedPills), inventory_.makeItem(kOfferedStaff)};
        send(NET_SIS_set_role_state{.roleId = playerId(), .stateBits = kStateBitTrading});
        // The slots count up from 0: the pills go to slot 0 and the staff to slot 1. Equipment is
        // sent as the whole stack, anything else as its item alone.
        for (uint8_t slot = 0; const tagEquip& stack : received_) {
            MessageWriter offer(NET_SIS_add_exchange_to_dest{.partnerId = partnerId_, .slot = {slot++}});
            send(isEquipType(stack.item.typeId) ? offer.append(stack) : offer.append(stack.item));
        }
    }

    void onAdd(const NET_SIC_add_exchange& request) {
        const ItemSerial serial = request.serial;
        const tagEquip* stack = inventory_.find(serial);
        // The first free slot is taken, so after a withdrawal from slot 0 the next item goes
        // there, even when slot 1 is in use.
        const auto slot = std::ranges::find(given_, kNoSerial);
        // Refused are an item the player does not hold, a bound one, one more than the slots can
        // take, and one that is offered already. An accepted item stays in the inventory, and only
        // its serial is noted.
        if (!stack || stack->item.isBound() || slot == given_.end() || std::ranges::count(given_, serial) > 0)
            return send(NET_SIS_add_exchange_to_src{.result = kTradeBadItem});
        *slot = serial;
        send(NET_SIS_add_exchange_to_src{.serial = serial, .slot = {static_cast<uint32_t>(slot - given_.begin())}});
    }

    void onWithdraw(const NET_SIC_cancel_exchange_item& request) {
        // The algorithm takes the old value by reference, and the plus hands it a temporary copy
        // instead of the message's field. A serial that was not offered changes nothing.
        std::ranges::replace(given_, +request.serial, kNoSerial);
        send(NET_SIS_cancel_exchange_item{.serial = request.serial});
    }

    void onLock(const NET_SIC_exchange_item_lock&) {
        locked_ = true;
        send(NET_SIS_exchange_item_lock{.roleId = playerId()});
        send(NET_SIS_exchange_item_lock{.roleId = partnerId_});
    }

    void onVerify(const NET_SIC_exchange_verify&) {
        // The lock is used up by the attempt. After an answer of a full bag the trade stays open,
        // but the player has to lock again.
        if (partnerId_ == kNoId || !std::exchange(locked_, false))
            return;
        // The cells are counted before the player's items leave, so the two received stacks need
        // two free cells even if the given ones would make room.
        if (inventory_.freeCells() < std::ssize(received_))
            return send(NET_SIS_exchange_finish{.result = kTradeBagFull});
        for (const ItemSerial serial : given_) {
            // Slots without an offer hold no real serial, and an offered stack may have left the
            // inventory meanwhile. A stack that is found goes whole, with the count it has now.
            if (const tagEquip* stack = inventory_.find(serial))
                inventory_.takeFromStack(serial, stack->item.count);
        }
        for (const tagEquip& stack : received_)
            inventory_.give(stack);
        end(NET_SIS_exchange_finish{});
    }

    void onCancel(const NET_SIC_exchange_cancel&) {
        if (partnerId_ != kNoId)
            end(NET_SIS_exchange_cancel{});
    }

    void end(const MessageWriter& outcome) {
        // The trade counts as closed before the messages go out, and the trading state is taken
        // off the player last.
        partnerId_ = kNoId;
        send(outcome);
        send(NET_SIS_unset_role_state{.roleId = playerId(), .stateBits = kStateBitTrading});
    }

    SampleWorld& world_;
    SampleInventory& inventory_;
    bool besideTrader_ = false;
    RoleId partnerId_ = kNoId;
    bool locked_ = false;
    std::array<ItemSerial, kTradeSlots> given_{};
    std::vector<tagEquip> received_;
};

const RegisterAnswers<TradeAnswers> registration;

} // namespace
