// The face-to-face trade with one other player. The server decides every step: requests change nothing here.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/net/MessageHandlers.h"
#include "items/goods/StallGoodsInfo.h"
#include "trade/player/TradeMessages.h"

/// What one side of a trade puts on the table.
struct TradeOffer {
    std::array<tagStallGoodsInfo, kTradeSlots> goods;
    bool locked = false;
};

class ExchangeBusinessMgr {
public:
    static ExchangeBusinessMgr* getInstance() { return &singleton<ExchangeBusinessMgr>(); }

    void Init();
    void Destroy();
    void Reset();

    /// Outside a trade, the last inviter or kNoId.
    RoleId partnerId() const { return partnerId_; }
    const TradeOffer& ownOffer() const { return own_; }
    const TradeOffer& partnerOffer() const { return partner_; }

    void InvitePlayerExchange(RoleId roleId);
    void AgreeExchange(RoleId inviterId);
    void DisagreeExchange(RoleId inviterId);

    /// Both do nothing while the own offer is locked.
    void AddExchangeItem(ItemSerial serial);
    void CancelExchangeItemAny(uint8_t slot);

    void ExchangeItemLock();
    void MakeExchange() { ExchangeVertify(); }
    void ExchangeVertify();
    /// The trade ends only when the server has answered.
    void CancleExchange();

private:
    unsigned OnServerExchangeRequestResult(const NET_SIS_exchange_request_result& msg);
    unsigned OnServerExchangeRequest(const NET_SIS_exchange_request& msg);
    unsigned OnServerAddExchangeItem_Src(const NET_SIS_add_exchange_to_src& msg);
    unsigned OnServerAddExchangeItem_Dest(const NET_SIS_add_exchange_to_dest& msg, MessageReader& tail);
    unsigned OnServerCancelExchangeItemAny(const NET_SIS_cancel_exchange_item& msg);
    unsigned OnServerExchangeLock(const NET_SIS_exchange_item_lock& msg);
    unsigned OnServerCancelExchange(const NET_SIS_exchange_cancel& msg);
    unsigned OnServerExchangeFinish(const NET_SIS_exchange_finish& msg);

    RoleId partnerId_ = kNoId;
    bool trading_ = false;
    TradeOffer own_;
    TradeOffer partner_;
    MessageHandlers handlers_;
};
