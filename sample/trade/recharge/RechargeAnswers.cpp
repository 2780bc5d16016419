#include "trade/recharge/RechargeAnswers.h"

#include "app/roles/RoleListAnswers.h"
#include "foundation/db/Query.h"
#include "items/SampleInventory.h"
#include "trade/vip/VIPMessages.h"
#include "world/SampleWorld.h"

RechargeAnswers::RechargeAnswers(StandInServer& server) : Answers(server) {
    feature<RoleListAnswers>().describingRole.connect([this](NET_SIS_get_role_init_state_att& role) {
        SampleRole& player = feature<SampleWorld>().player();
        player.vipLevel = std::max(player.vipLevel, vipLevelFor(totalRecharged(player.id)));
        role.totalCharge = static_cast<int32_t>(totalRecharged(player.id));
        role.vipLevel = player.vipLevel;
    });
}

int64_t RechargeAnswers::totalRecharged(RoleId role) const {
    const auto found = totals_.find(role);
    return found == totals_.end() ? 0 : found->second;
}

void RechargeAnswers::setTotalRecharged(RoleId role, int64_t total) {
    totals_[role] = total;
}

void RechargeAnswers::tick(float) {
    for (const int rmb : std::exchange(payments_, {}))
        credit(rmb);
}

void RechargeAnswers::credit(int rmb) {
    SampleWorld& world = feature<SampleWorld>();
    if (!world.isEntered() || rmb <= 0)
        return;
    const int64_t diamonds = int64_t{rmb} * kDiamondsPerRmb;
    credited.push_back(rmb);
    SampleRole& player = world.player();
    setTotalRecharged(player.id, totalRecharged(player.id) + diamonds);
    feature<SampleInventory>().recharge(diamonds);

    if (const int level = vipLevelFor(totalRecharged(player.id)); level > player.vipLevel) {
        player.vipLevel = level;
        send(NET_SIS_get_vip_level{.roleId = player.id, .vipLevel = static_cast<uint8_t>(level)});
    }
}

int RechargeAnswers::vipLevelFor(int64_t total) {
    Query query("SELECT MAX(VipLevel) FROM VIPData WHERE recharge <= ?1", total);
    const Row* row = query.next();
    return row ? row->integer(0) : 0;
}

const RegisterAnswers<RechargeAnswers> registration;
