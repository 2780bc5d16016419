// The local player's own stall, and the one stall of another player that it is looking at.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/net/MessageHandlers.h"
#include "items/goods/StallGoodsInfo.h"
#include "trade/stall/StallMessages.h"

#include <optional>

inline constexpr int kHighestStallPrice = 999'999;

using StallGoods = std::array<tagStallGoodsInfo, kStallSlots>;

/// One sale from the own stall.
struct tagStallGoodsLog {
    ItemTypeId typeId = kNoId;
    std::string name;
    std::string time;
    int16_t count = 0;
    int16_t price = 0;
};

/// The own stall is first opened, then stocked, and sells from when its title has been accepted.
class StallMgr {
public:
    static StallMgr* getInstance() { return &singleton<StallMgr>(); }

    void Init();
    void Destroy();
    /// Forgets both stalls and unlocks the goods in the bag. The log and the titles stay.
    void Reset();
    /// Asks for the queued titles, twice a second.
    void update(float seconds);

    /// Null for anyone but the local player and the seller that it is looking at.
    const StallGoods* GetStallGoodsInfo(RoleId roleId) const;

    // Keeping a stall: StallKeeping.cpp.

    void PrepareBaitan();
    void StallSetGoods(ItemSerial serial, int64_t price, uint8_t slot, ItemTypeId typeId, int16_t count);
    void StallUnSetGoods(uint8_t slot);
    /// Once the server has accepted the title, StallSetFinish() follows by itself.
    void StallSetTitle(std::string title);
    void StallSetFinish();
    void StallSetClose();

    bool isSelling() const { return selling_; }
    const std::string& title() const { return title_; }
    int64_t income() const { return income_; }
    const std::vector<tagStallGoodsLog>& salesLog() const { return salesLog_; }

    // Visiting one.

    void GetAllGoodsFromSeller(RoleId sellerId);
    void BuyProduct(uint8_t slot, int16_t count);
    /// Queues a seller for the next request for titles.
    void getStallName(RoleId roleId);

private:
    static void showWindow(RoleId sellerId);
    static void refreshWindow();
    bool isLookingAt(RoleId roleId) const { return roleId != kNoId && roleId == sellerId_; }

    unsigned OnServerStall_Start(const NET_SIS_stall_start& msg);
    unsigned OnServerStall_SetGoods(const NET_SIS_stall_set_goods& msg);
    unsigned OnServerStall_UnSetGoods(const NET_SIS_stall_unset_goods& msg);
    unsigned OnServerStall_SetTitle(const NET_SIS_stall_set_title& msg);
    unsigned OnServerStall_SetFinish(const NET_SIS_stall_set_finish& msg);
    unsigned OnServerBuyMsg(const NET_SIS_stall_buy_message& msg);

    unsigned OnServerStall_Close(const NET_SIS_stall_close& msg);
    unsigned OnServerGetAllGoods(const NET_SIS_stall_get& msg, MessageReader& tail);
    unsigned OnSeverBuyProduct(const NET_SIS_stall_buy& msg);
    unsigned OnServerBuyRefresh(const NET_SIS_stall_buy_refresh& msg);
    unsigned onGetStallName(const NET_SIS_stall_get_title& msg, MessageReader& tail);

    StallGoods ownGoods_;
    StallGoods sellerGoods_;
    RoleId sellerId_ = kNoId;
    bool opened_ = false;
    bool selling_ = false;
    std::string title_;

    // The answers do not repeat what was asked.
    std::optional<tagStallGoodsInfo> pendingGoods_;
    std::optional<uint8_t> pendingWithdrawal_;
    std::string pendingTitle_;

    std::vector<tagStallGoodsLog> salesLog_;
    int64_t income_ = 0;
    std::vector<RoleId> titleQueue_;
    float secondsSinceTitleRequest_ = 0;
    MessageHandlers handlers_;
};
