#include "trade/recharge/ChargeInfo.h"

#include "foundation/db/Query.h"
#include "items/inventory/PackageManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <fmt/format.h>

namespace {

/// Totals up to this much count as the first tier without asking the table, and beyond the last one as tier 10.
constexpr int32_t kNoTierYet = 9;
constexpr int32_t kBeyondTheTable = 500000;
constexpr int kTopTier = 10;

/// The table's classes: 1 warrior, 2 mage, 3 assassin; 0 for a role type outside them.
int tableClassOf(int roleType) {
    constexpr int kTypesPerClass = 2;
    constexpr int kLastRoleType = 5;
    return roleType >= 0 && roleType <= kLastRoleType ? roleType / kTypesPerClass + 1 : 0;
}

} // namespace

ChargeInfo readChargeInfo(int tier) {
    ChargeInfo info;
    const LocalPlayer* player = localPlayer();
    if (!player || tier < 0 || tier >= ChargeInfo::kTierCount)
        return info;
    const int roleClass = tableClassOf(player->getRoleType());
    if (roleClass == 0)
        return info;
    const int sex = player->getAttribute(kAttrSex) == kSexMale ? 1 : 0;
    // Of several rows the last one read wins.
    for (const Row& row :
         Query("SELECT * FROM ChargeInfo WHERE Sex = ?1 AND Class = ?2 AND Level = ?3", sex, roleClass, tier)) {
        info.gold = row.integer("Yuanbao");
        info.roleClass = static_cast<uint8_t>(row.integer("Class"));
        info.sex = static_cast<uint8_t>(row.integer("Sex"));
        for (int n = 0; n < ChargeInfo::kRewardCount; ++n) {
            info.items[static_cast<size_t>(n)] = row.integer(fmt::format("item_{}", n + 1));
            info.counts[static_cast<size_t>(n)] = row.integer(fmt::format("num_{}", n + 1));
        }
        info.description = row.text("Description");
    }
    return info;
}

int currentChargeTier() {
    const auto total = static_cast<int32_t>(PackageManager::getInstance()->totalChargeYuanBao());
    if (total <= kNoTierYet)
        return 0;
    if (total > kBeyondTheTable)
        return kTopTier;
    Query query("SELECT Level FROM ChargeInfo WHERE Yuanbao > ?1", total);
    const Row* row = query.next();
    return row ? row->integer("Level") : 0;
}
