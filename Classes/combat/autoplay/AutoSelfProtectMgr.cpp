/*
 * Checks three rules against the player's health and mana, each with its own threshold, potion and
 * time stamp, and uses the potion when its rule is due. One check can use both the danger potion
 * and the ordinary one.
 */
#include "combat/autoplay/AutoSelfProtectMgr.h"

#include "combat/autoplay/HookSetUi.h"
#include "foundation/time/Clock.h"
#include "items/inventory/PackageManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr std::time_t kDangerPauseSeconds = 5;
constexpr std::time_t kPauseSeconds = 10;

bool isBelow(int percent, const Role& player, eRoleAttribute value, eRoleAttribute maximum) {
    // Multiplying across in 64 bits avoids a division by a maximum of 0 and an overflow. At 30
    // percent of 1000, 299 is below (29900 < 30000) and 300 is not.
    return int64_t{player.getAttribute(value)} * 100 < int64_t{percent} * player.getAttribute(maximum);
}

void drinkIfDue(ItemTypeId typeId, std::time_t& stamp, std::time_t pauseSeconds) {
    PackageManager* inventory = PackageManager::getInstance();
    const std::time_t now = Clock::unixTime();
    const f_item* potion = typeId == kNoId ? nullptr : inventory->getItemOfType(EICT_Bag, typeId);
    // With a stamp of 100 and a pause of 5, 105 is too early and 106 is due. A missing potion
    // leaves the stamp alone.
    if (!potion || now - stamp <= pauseSeconds)
        return;
    stamp = now;
    if (inventory->isCDItem(typeId) && inventory->getXiaoPingTime(typeId) <= 0)
        inventory->useDrugItem_AutoProtece(potion);
}

} // namespace

AutoSelfProtectMgr* AutoSelfProtectMgr::getInstance() {
    return &singleton<AutoSelfProtectMgr>();
}

// dangerStamp_ is declared first and so initialised first, which lets the other two copy it.
AutoSelfProtectMgr::AutoSelfProtectMgr()
    : dangerStamp_(Clock::unixTime()), hpStamp_(dangerStamp_), mpStamp_(dangerStamp_) {}

void AutoSelfProtectMgr::SelfProtect_Check() {
    const LocalPlayer* player = localPlayer();
    const HookSetUi* settings = findUi<HookSetUi>();
    if (!player || !settings)
        return;
    if (!player->isDead() && isBelow(settings->dangerValue, *player, kAttrHp, kAttrMaxHp))
        drinkIfDue(settings->dangerID, dangerStamp_, kDangerPauseSeconds);
    if (!player->isDead() && isBelow(settings->hpValue, *player, kAttrHp, kAttrMaxHp))
        drinkIfDue(settings->hpID, hpStamp_, kPauseSeconds);
    if (isBelow(settings->mpValue, *player, kAttrMp, kAttrMaxMp))
        drinkIfDue(settings->mpID, mpStamp_, kPauseSeconds);
}
