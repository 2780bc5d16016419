// VIP levels and their privileges, from the table "VIPData", and the levels that the server announces for players.
#pragma once

#include "foundation/GameTypes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class MessageHandlers;
struct NET_SIS_get_vip_level;
struct NET_SIS_unset_vip_level;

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
    /// The total recharged gold at which the level begins.
    int64_t recharge = 0;
    /// The number of the level's text in the string table.
    int32_t description = 0;
    std::string descriptionText;
    std::string message;
    /// Always four, an empty one included.
    std::vector<Item> rewards;
    /// Only those that name an item.
    std::vector<Item> extraItems;
};

/// The privileges that GetVipDataByIndex() answers for; any other number answers 0.
enum EVIPVType : int { kVipAuctionAdd = 1, kVipGuildAdd = 4, kVipFireworksAdd = 7 };

class VIPMgr {
public:
    static constexpr int kTopLevel = 10;

    static VIPMgr* getInstance();

    /// What a level without a row has: nothing.
    static const vip_proto INVALID_VIP_DATA;

    VIPMgr();
    ~VIPMgr();

    /// Registers the handlers once more and reads the table; the rows already read stay. The window's controller
    /// calls it at start-up and the world on each entry, so that inside the world every handler runs twice.
    void Init();
    /// Removes one registration of each handler and forgets the rows.
    void Destroy();

    const vip_proto& getVipData(int level) const;
    /// How many more consignments than the usual a VIP level may have in the auction at once.
    int getAuctionAdd(int vipLevel) const { return getVipData(vipLevel).auctionAdd; }
    /// The bonus on a dungeon's clearing score, in percent.
    int getScoreAdd(int vipLevel) const { return getVipData(vipLevel).scoreAdd; }
    /// Daily dungeon entries on top of the usual.
    int getFubenAdd(int vipLevel) const { return getVipData(vipLevel).dungeonAdd; }
    int GetVipDataByIndex(int vipLevel, EVIPVType type) const;

    /// The local player's way from its level to the next: the gold recharged since the level began, and the gold
    /// between the two levels. At the top level both are that between the last two levels, and the answer is 0.
    int getCurrentVipProgress(int& current, int& needed) const;

    unsigned onSetVipLevel(const NET_SIS_get_vip_level& msg);
    unsigned onUnsetVipLevel(const NET_SIS_unset_vip_level& msg);

    /// How many times the handlers are registered now.
    size_t registrations() const { return registrations_.size(); }

private:
    void readTable();
    /// The low 32 bits of the level's recharge, as the progress counts it.
    int32_t rechargeOf(int level) const;

    std::map<int, vip_proto> rows_;
    std::vector<std::unique_ptr<MessageHandlers>> registrations_;
};
