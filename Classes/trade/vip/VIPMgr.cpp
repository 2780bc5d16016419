/*
 * Keeps the VIP table in memory by level and passes the levels that the server announces on to the
 * players it finds. Init() has to run before a lookup finds a row: it adds a handler registration
 * and reads the table, while Destroy() drops one registration and empties the table. Every lookup
 * goes through getVipData(), which answers a level without a row with a shared default, so callers
 * get zeros and empty texts instead of a null.
 */
#include "trade/vip/VIPMgr.h"

#include "foundation/EngineNames.h"
#include "foundation/db/Query.h"
#include "foundation/net/MessageHandlers.h"
#include "items/inventory/PackageManager.h"
#include "quests/log/QuestMgr.h"
#include "trade/vip/VIPMessages.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <fmt/format.h>

namespace {

constexpr int kRewardItems = 4;
constexpr int kAllItems = 6;

} // namespace

const vip_proto VIPMgr::INVALID_VIP_DATA;

VIPMgr* VIPMgr::getInstance() {
    return &singleton<VIPMgr>();
}

VIPMgr::VIPMgr() = default;
VIPMgr::~VIPMgr() = default;

void VIPMgr::Init() {
    // A list holds each handler once, so every registration has a list of its own.
    registrations_.push_back(std::make_unique<MessageHandlers>());
    registrations_.back()->add(this, &VIPMgr::onSetVipLevel, &VIPMgr::onUnsetVipLevel);
    readTable();
}

void VIPMgr::Destroy() {
    // pop_back() on an empty vector is undefined, so a call without a matching Init() only clears
    // the rows.
    if (!registrations_.empty())
        registrations_.pop_back();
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
                        .descriptionText = row.text("desc"),
                        .message = row.text("msg")};
        for (int n = 1; n <= kAllItems; ++n) {
            const vip_proto::Item item{.typeId = row.unsignedInteger(fmt::format("item{}", n)),
                                       .count = row.integer(fmt::format("num{}", n))};
            // A reward is kept even with type 0, so that its index stays its slot: an empty item2
            // is still rewards[1]. The extras, item5 and item6, need no fixed place, so empty ones
            // are dropped.
            if (n <= kRewardItems)
                level.rewards.push_back(item);
            else if (item.typeId != 0)
                level.extraItems.push_back(item);
        }
        // The first row of a level stays.
        rows_.try_emplace(level.vipLevel, std::move(level));
    }
}

// The reference points into the map or to the shared default. One into the map ends with
// Destroy(), so it should not be kept.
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

int32_t VIPMgr::rechargeOf(int level) const {
    return static_cast<int32_t>(getVipData(level).recharge);
}

// If level 2 begins at 500 gold and level 3 at 2000, a level 2 player with 800 recharged gets
// current 300, needed 1500 and the answer 1. Without a local player the level counts as 0.
int VIPMgr::getCurrentVipProgress(int& current, int& needed) const {
    const LocalPlayer* player = localPlayer();
    const int level = player ? player->getVIPLevel() : 0;
    // There is no next level to measure against here, so the last step is reported as full.
    if (level == kTopLevel) {
        current = needed = rechargeOf(kTopLevel) - rechargeOf(kTopLevel - 1);
        return 0;
    }
    const auto total = static_cast<int32_t>(PackageManager::getInstance()->totalChargeYuanBao());
    // Unsigned, since a level beyond the table's may leave the difference outside an int.
    current = static_cast<int>(static_cast<uint32_t>(total) - static_cast<uint32_t>(rechargeOf(level)));
    needed = static_cast<int>(static_cast<uint32_t>(rechargeOf(level + 1)) - static_cast<uint32_t>(rechargeOf(level)));
    return 1;
}

// The level is set before the quest trace is refilled, and the refill happens only when the
// message concerns the local player.
unsigned VIPMgr::onSetVipLevel(const NET_SIS_get_vip_level& msg) {
    if (Player* player = RoleManager::getInstance()->findPlayer(msg.roleId))
        player->setVIPLevel(msg.vipLevel);
    // The registration made at start-up also hears the message outside the world, where there is nobody to compare.
    if (const LocalPlayer* self = localPlayer(); self && self->getId() == msg.roleId)
        QuestMgr::getInstance()->fillQuestTrace();
    return 0;
}

unsigned VIPMgr::onUnsetVipLevel(const NET_SIS_unset_vip_level& msg) {
    if (Player* player = RoleManager::getInstance()->findPlayer(msg.roleId))
        player->setVIPLevel(0);
    return 0;
}
