/*
 * Turns payments into diamonds, keeps what each role has recharged and spent, and gives the
 * rewards of spending tiers. A payment waits in a queue until the next tick, which credits it to
 * the role in the world, raises that role's total and, where the total allows it, the VIP level. A
 * claim checks the tier's row, the spending, the tiers already taken and the room in the bag
 * before it gives anything. The totals are held in memory by role, and a role without an entry
 * counts as zero.
 */
#include "trade/recharge/RechargeAnswers.h"

#include "app/roles/RoleListAnswers.h"
#include "foundation/db/Query.h"
#include "foundation/net/InitialState.h"
#include "items/SampleInventory.h"
#include "items/inventory/MoneyMessages.h"
#include "quests/rewards/RewardMessages.h"
#include "trade/vip/VIPMessages.h"
#include "world/SampleWorld.h"

#include <fmt/format.h>

namespace {

/// The role's script value in which the client keeps the spending tiers taken.
constexpr uint32_t kScriptDataSpendingTiers = 13;
// The rewards stand in the numbered columns "item1", "num1", "item2" and "num2".
constexpr int kSpendingRewards = 2;

} // namespace

RechargeAnswers::RechargeAnswers(StandInServer& server) : Answers(server) {
    answer(&RechargeAnswers::onStateRequest, &RechargeAnswers::onSpendingReward);
    feature<RoleListAnswers>().describingRole.connect([this](NET_SIS_get_role_init_state_att& role) {
        SampleRole& player = feature<SampleWorld>().player();
        // The larger value wins, so a level that the player already has is not lowered by a
        // smaller total. A total set through setTotalRecharged brings its level here or at the
        // next credit.
        player.vipLevel = std::max(player.vipLevel, vipLevelFor(totalRecharged(player.id)));
        role.totalCharge = static_cast<int32_t>(totalRecharged(player.id));
        role.vipLevel = player.vipLevel;
    });
}

int64_t RechargeAnswers::totalRecharged(RoleId role) const {
    // A lookup through find adds no entry for an unknown role, which the index operator would do.
    const auto found = totals_.find(role);
    return found == totals_.end() ? 0 : found->second;
}

void RechargeAnswers::setTotalRecharged(RoleId role, int64_t total) {
    totals_[role] = total;
}

int32_t RechargeAnswers::totalSpent(RoleId role) const {
    const auto found = spending_.find(role);
    return found == spending_.end() ? 0 : found->second.total;
}

uint32_t RechargeAnswers::takenSpendingTiers(RoleId role) const {
    const auto found = spending_.find(role);
    return found == spending_.end() ? 0 : found->second.taken;
}

void RechargeAnswers::setTotalSpent(RoleId role, int32_t total) {
    // The tiers taken are kept, so a total that is lowered and raised again does not open them for
    // a second claim.
    spending_[role].total = total;
    if (SampleWorld& world = feature<SampleWorld>(); world.isEntered() && world.player().id == role)
        send(NET_SIS_totalconsume_yuanbao{.totalSpent = total});
}

void RechargeAnswers::tellSpending(RoleId role) {
    // The tiers go first, because the client builds its rows again on the total and needs to know
    // by then which are taken.
    send(NET_SIS_update_role_script_data{
        .roleId = role, .index = kScriptDataSpendingTiers, .value = takenSpendingTiers(role)});
    send(NET_SIS_totalconsume_yuanbao{.totalSpent = totalSpent(role)});
}

/// With its money the client learns what the role has spent and which of the tiers it has taken.
void RechargeAnswers::onStateRequest(const NET_SIC_get_role_init_state& request) {
    if (request.kind == InitialState::Money && feature<SampleWorld>().isEntered())
        tellSpending(feature<SampleWorld>().player().id);
}

void RechargeAnswers::onSpendingReward(const NET_SIC_get_totalyuanbao_consume_reward& request) {
    SampleWorld& world = feature<SampleWorld>();
    if (!world.isEntered())
        return;
    const RoleId role = world.player().id;
    const int32_t result = claimSpendingTier(role, request.tier);
    // The result goes out before the new state, and a refused claim sends nothing more.
    send(NET_SIS_get_totalyuanbao_consume_reward{.result = result});
    // The tiers taken, and the total once more, on which the client builds the window's rows again.
    if (result == kClaimed)
        tellSpending(role);
}

/// A tier that the total has reached and that is not taken yet gives the two rewards of its row.
int32_t RechargeAnswers::claimSpendingTier(RoleId role, int tier) {
    Query query("SELECT * FROM CostInfo WHERE id = ?1", tier);
    const Row* row = query.next();
    // A tier without a row is answered like one that is not reached yet.
    if (!row || totalSpent(role) < row->integer("cost"))
        return kSpentTooLittle;
    // Tier 3 is kept as the value 8. The ids in "CostInfo" must stay from 0 to 31, since a wider
    // shift of a 32-bit value is undefined.
    const uint32_t bit = 1U << static_cast<uint32_t>(tier);
    if ((takenSpendingTiers(role) & bit) != 0)
        return kClaimRefused;

    SampleInventory& inventory = feature<SampleInventory>();
    // The rewards are gathered before any is given, so that the cells they need are known. A
    // column pair without an item or a count is left out and needs no cell.
    std::vector<std::pair<ItemTypeId, int>> rewards;
    for (int reward = 1; reward <= kSpendingRewards; ++reward) {
        const ItemTypeId item = row->unsignedInteger(fmt::format("item{}", reward));
        const int count = row->integer(fmt::format("num{}", reward));
        if (item != 0 && count > 0)
            rewards.emplace_back(item, count);
    }
    // A refusal for lack of room leaves the tier's bit unset, so the role can claim it later.
    if (static_cast<size_t>(inventory.freeCells()) < rewards.size())
        return kClaimRefused;
    for (const auto& [item, count] : rewards)
        inventory.give(item, count, ObtainReason::Gift);
    spending_[role].taken |= bit;
    return kClaimed;
}

void RechargeAnswers::tick(float) {
    // The queue is emptied before the loop starts, so a payment added during it waits for the next
    // tick and does not disturb the iteration.
    for (const int rmb : std::exchange(payments_, {}))
        credit(rmb);
}

void RechargeAnswers::credit(int rmb) {
    SampleWorld& world = feature<SampleWorld>();
    // The payment has left the queue by now, so one that arrives outside the world is dropped and
    // not listed in credited.
    if (!world.isEntered() || rmb <= 0)
        return;
    // A payment of 30 gives 300 diamonds.
    const int64_t diamonds = int64_t{rmb} * kDiamondsPerRmb;
    credited.push_back(rmb);
    SampleRole& player = world.player();
    setTotalRecharged(player.id, totalRecharged(player.id) + diamonds);
    feature<SampleInventory>().recharge(diamonds);

    // The level is looked up from the new total, so this must follow setTotalRecharged. A payment
    // that passes several rows sends one message with the highest level.
    if (const int level = vipLevelFor(totalRecharged(player.id)); level > player.vipLevel) {
        player.vipLevel = level;
        send(NET_SIS_get_vip_level{.roleId = player.id, .vipLevel = static_cast<uint8_t>(level)});
    }
}

int RechargeAnswers::vipLevelFor(int64_t total) {
    // The highest level whose threshold is reached, with equality counting. If the rows ask for
    // 100 and 500, a total of 300 gives the level of the first.
    Query query("SELECT MAX(VipLevel) FROM VIPData WHERE recharge <= ?1", total);
    const Row* row = query.next();
    return row ? row->integer(0) : 0;
}

const RegisterAnswers<RechargeAnswers> registration;
