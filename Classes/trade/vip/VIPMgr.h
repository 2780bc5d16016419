// VIP levels and their privileges, from the table "VIPData".
#pragma once

#include "foundation/GameTypes.h"

#include <map>
#include <string>
#include <vector>

/// A row of "VIPData".
struct vip_proto {
    struct Item {
        ItemTypeId typeId = 0;
        int32_t count = 0;
    };

    int32_t vipLevel = -1;
    int32_t auctionAdd = 0;
    int32_t guildAdd = 0;
    /// The share of the lucky draw's price that this level pays, in percent.
    int32_t lotteryOff = 0;
    int32_t fireworksAdd = 0;
    int32_t vipTime = 0;
    int32_t scoreAdd = 0;
    int32_t dungeonAdd = 0;
    int64_t recharge = 0;
    int32_t description = 0;
    std::string message;
    std::vector<Item> rewards;
    std::vector<Item> extraItems;
};

/// Which privilege GetVipDataByIndex gives: 1 the extra auction slots, 4 the extra guild places, 7 the extra fireworks.
enum EVIPVType : int { kVipAuctionAdd = 1, kVipGuildAdd = 4, kVipFireworksAdd = 7 };

class VIPMgr {
public:
    static VIPMgr* getInstance();

    /// What a level without a row has: nothing.
    static const vip_proto INVALID_VIP_DATA;

    /// Reads the table; the rows already read stay.
    void Init();
    void Destroy();

    const vip_proto& getVipData(int level) const;
    /// How many more consignments than the usual a VIP level may have in the auction at once.
    int getAuctionAdd(int vipLevel) const { return getVipData(vipLevel).auctionAdd; }
    /// A privilege of a level by its kind; 0 for another kind, or for a level without a row.
    int GetVipDataByIndex(int vipLevel, EVIPVType type) const;

private:
    void readTable();

    std::map<int, vip_proto> rows_;
};
