#include "trade/vip/VIPMgr.h"

#include "foundation/EngineNames.h"
#include "foundation/db/Query.h"

#include <fmt/format.h>

namespace {

constexpr int kRewardItems = 4;
constexpr int kAllItems = 6;

} // namespace

const vip_proto VIPMgr::INVALID_VIP_DATA;

VIPMgr* VIPMgr::getInstance() {
    return &singleton<VIPMgr>();
}

// TODO(vip): the handlers of the levels that the server announces, and the progress to the next level.
void VIPMgr::Init() {
    readTable();
}

void VIPMgr::Destroy() {
    rows_.clear();
}

void VIPMgr::readTable() {
    for (const Row& row : Query("SELECT * FROM VIPData")) {
        vip_proto level{.vipLevel = row.integer("VipLevel"),
                        .auctionAdd = row.integer("auction_add"),
                        .guildAdd = row.integer("hanghui_add"),
                        .lotteryOff = row.integer("lottery_off"),
                        .fireworksAdd = row.integer("yanhuo_add"),
                        .vipTime = row.integer("viptime"),
                        .scoreAdd = row.integer("score_add"),
                        .dungeonAdd = row.integer("fuben_times_add"),
                        .recharge = row.integer64("recharge"),
                        .description = row.integer("desc"),
                        .message = row.text("msg")};
        for (int n = 1; n <= kAllItems; ++n) {
            const vip_proto::Item item{.typeId = row.unsignedInteger(fmt::format("item{}", n)),
                                       .count = row.integer(fmt::format("num{}", n))};
            if (n <= kRewardItems)
                level.rewards.push_back(item);
            else if (item.typeId != 0)
                level.extraItems.push_back(item);
        }
        // The first row of a level stays.
        rows_.try_emplace(level.vipLevel, std::move(level));
    }
}

const vip_proto& VIPMgr::getVipData(int level) const {
    const auto found = rows_.find(level);
    return found == rows_.end() ? INVALID_VIP_DATA : found->second;
}

int VIPMgr::GetVipDataByIndex(int vipLevel, EVIPVType type) const {
    const vip_proto& row = getVipData(vipLevel);
    switch (type) {
    case kVipAuctionAdd:
        return row.auctionAdd;
    case kVipGuildAdd:
        return row.guildAdd;
    case kVipFireworksAdd:
        return row.fireworksAdd;
    default:
        return 0;
    }
}
