/*
 * Looks up a task's VIP extra and stops an action while the player practises, keeps a stall or
 * trades.
 */
#include "quests/rewards/HuoYueData.h"

#include "quests/rewards/RewardTexts.h"
#include "trade/player/ExchangeBusinessMgr.h"
#include "trade/vip/VIPMgr.h"
#include "ui/tips/Tips.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr int kFirstVipKind = 1;
constexpr int kLastVipKind = 7;

} // namespace

int HuoYueData::getVIPExtraData(int kind) {
    const LocalPlayer* player = localPlayer();
    // The range is checked before the cast, so kind 7 is looked up, while kind 8 gives 0 and
    // leaves the task's own number as the limit.
    if (!player || kind < kFirstVipKind || kind > kLastVipKind)
        return 0;
    return VIPMgr::getInstance()->GetVipDataByIndex(player->getVIPLevel(), static_cast<EVIPVType>(kind));
}

bool HuoYueData::isFreeToAct(const LocalPlayer& player) {
    if (player.isInRoleStateAny(kAttrPractice)) {
        showTipText(reward_texts::kTextPractising);
        return false;
    }
    if (player.isInRoleStateAny(kAttrStall)) {
        showTipText(reward_texts::kTextStalling);
        return false;
    }
    // Cancelling the trade does not let this attempt through: the player must act again
    // afterwards.
    if (player.isInRoleStateAny(kAttrTrading)) {
        ExchangeBusinessMgr::getInstance()->CancleExchange();
        return false;
    }
    return true;
}
