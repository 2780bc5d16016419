// What the server keeps about the local player: titles, the day's counters, offline experience and privileges.
#include "ui/UiSounds.h"
#include "ui/text/CommonTexts.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/WorldEventMessages.h"
#include "world/WorldFeatureHooks.h"
#include "world/WorldMessages.h"
#include "world/WorldTexts.h"
#include "world/display/HudHooks.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using namespace world_texts;

namespace {

constexpr auto kSoundTitle = "UISound/jihuochenghao";
/// The player is told when this counter is first set in a day.
constexpr int kDayAnnounced = 13;
constexpr int kTextDayAnnounced = 2184;
// Inclusive: a player of level 59 is still told of offline experience, one of level 60 is not.
constexpr int kLastOfflineExpLevel = 59;

/// The local player, if that is who the id names.
LocalPlayer* localPlayerWithId(RoleId id) {
    // Null also when there is no local player, so the callers need one test for both cases.
    return RoleManager::getInstance()->isLocal(id) ? localPlayer() : nullptr;
}

std::string welcomeBack(int exp) {
    return fmt::format(kWelcomeBack, exp);
}

} // namespace

// Replaces the whole list of titles, whereas onAddRoleTitle adds to it. A result other than 0
// leaves the list as it was.
unsigned World::onGetRoleTitles(const NET_SIS_get_role_titles& msg, MessageReader& tail) {
    LocalPlayer* player = localPlayerWithId(msg.roleId);
    if (msg.result != 0 || !player)
        return 0;
    // The number of titles stands in front of them in the tail, so it is read first.
    const auto titles = tail.readList<tagTitleData>(tail.read<uint32_t>());
    // This must come before clearTitle: a message that is cut short then leaves the old titles in
    // place.
    if (!tail.ok())
        return 0;
    player->clearTitle();
    for (const tagTitleData& title : titles)
        player->insterTitle(title);
    return 0;
}

unsigned World::onAddRoleTitle(const NET_SIS_net_titles& msg) {
    if (LocalPlayer* player = localPlayerWithId(msg.roleId))
        player->insterTitle(msg.title);
    return 0;
}

unsigned World::ondeleteRoleTitle(const NET_SIS_delete_title& msg) {
    if (LocalPlayer* player = localPlayerWithId(msg.roleId))
        player->removeTitle(msg.titleId);
    return 0;
}

unsigned World::onUseRoleTitle(const NET_SIS_use_role_title& msg) {
    LocalPlayer* player = localPlayerWithId(msg.roleId);
    if (msg.result != 0 || !player)
        return 0;
    player->setCurTille(msg.titleId);
    // Emitted after the title is set, so that listeners read the new one.
    worldFeatureHooks().titleChanged.emit();
    playSound(kSoundTitle);
    return 0;
}

// Titles of players in view change quietly, without the signal and the sound that go with the
// local player's own.
unsigned World::onOtherRoleTitleChange(const NET_SIS_role_title_change_broad& msg) {
    if (Player* player = RoleManager::getInstance()->findPlayer(msg.roleId))
        player->setCurTille(msg.titleId);
    return 0;
}

unsigned World::onGetLocalRoleDayClearData(const NET_SIS_role_day_claer& msg) {
    LocalPlayer* player = localPlayer();
    if (!player)
        return 0;
    // Compared before the loop below overwrites the old counters. A step from 0 to 1 shows the
    // tip; when the same 1 comes again, the stored value is already 1 and nothing is shown.
    if (player->getRoleDayClearInfo(kDayAnnounced) == 0 && msg.counters[kDayAnnounced] == 1)
        showTipText(kTextDayAnnounced);
    for (int index = 0; index < kDayCounterCount; ++index)
        player->setRoleDayClearInfo(index, msg.counters[index]);
    return 0;
}

unsigned World::onInitActiveInfo(const NET_SIS_get_active_info& msg) {
    if (LocalPlayer* player = localPlayer()) {
        player->setActiveData(msg.data);
        worldFeatureHooks().welfareChanged.emit();
    }
    return 0;
}

// Only announces the experience. The amount and its key stay on the player, and the light on the
// mini-map stays lit, until onPickupLeaveExp clears them.
unsigned World::onGetLeaveExpInfo(const NET_SIS_leave_exp_clueon& msg) {
    LocalPlayer* player = localPlayer();
    if (!player || player->getLevel() > kLastOfflineExpLevel || msg.exp == 0)
        return 0;
    player->leaveExp = msg.exp;
    player->leaveExpKey = msg.key;
    showTip(kTextOfflineExpWaits);
    hudHooks().miniMap.add_groupBtnLights_N();
    return 0;
}

unsigned World::onPickupLeaveExp(const NET_SIS_pickup_leave_exp& msg) {
    if (msg.result == NET_SIS_pickup_leave_exp::kCannotPay)
        showTipText(kTextNotEnoughGold);
    LocalPlayer* player = localPlayer();
    // After a failed pickup the amount and the key are kept, so the experience still waits.
    if (msg.result != 0 || !player)
        return 0;
    // A pickup of zero shows no greeting but still clears what was waiting.
    if (msg.exp > 0)
        showTip(welcomeBack(msg.exp));
    player->leaveExp = 0;
    player->leaveExpKey = 0;
    worldFeatureHooks().welfareChanged.emit();
    hudHooks().miniMap.del_groupBtnLights_N();
    return 0;
}

// Takes the same message type as onGetLeaveExpInfo but stores nothing: it writes a chat line and
// has the welfare window refreshed.
unsigned World::onGetLeaveExp(const NET_SIS_leave_exp_clueon& msg) {
    if (msg.exp > 0)
        worldFeatureHooks().showSystemLine(welcomeBack(msg.exp));
    worldFeatureHooks().welfareChanged.emit();
    return 0;
}

unsigned World::onPrivilege(const NET_SIS_get_role_privilege& msg) {
    RoleManager::getInstance()->setLocalPlayerPrivilege(msg.privilege);
    // show_Privilege takes no argument, so the privilege must be stored before it.
    hudHooks().miniMap.show_Privilege();
    return 0;
}
