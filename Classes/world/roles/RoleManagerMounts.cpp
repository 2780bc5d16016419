// Riding, dismounting and raising the mount.
#include "foundation/audio/AudioPlayer.h"
#include "foundation/text/StringMgr.h"
#include "scene/Director.h"
#include "ui/text/TextHelpers.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/RoleManager.h"
#include "world/roles/RoleTexts.h"

using namespace role_texts;

namespace {

constexpr int kTextMountRaised = 2196;
constexpr int kTextTooBusyToRide = 2199;
constexpr int kTextNoRidingHere = 2200;
constexpr int kTextRideRefused = 2210;

constexpr int kStarsPerStage = 4;

/// A mount's levels come in stages of four, from no star to three.
struct MountRank {
    explicit MountRank(int level) {
        const int step = std::clamp(level, 1, RoleManager::kMaxRideLevel) - 1;
        stage = step / kStarsPerStage;
        star = step % kStarsPerStage;
    }
    bool operator==(const MountRank&) const = default;

    int stage;
    int star;
};

} // namespace

void RoleManager::sendRideMsg() {
    if (!localPlayer_)
        return;
    if (localPlayer_->isInRoleStateAny(kAttrPractice) || localPlayer_->isInRoleStateAny(kAttrStall))
        showTipText(kTextTooBusyToRide);
    else if (roleHooks().IsPlayerInInstanceMap())
        showTipText(kTextNoRidingHere);
    else
        sendMessage(NET_SIC_begin_ride{});
}

void RoleManager::sendUnRideMsg() {
    sendMessage(NET_SIC_cancel_ride{});
}

void RoleManager::togRide(int kind) {
    if (localPlayer_ && localPlayer_->getRideLv() < kMaxRideLevel)
        sendMessage(NET_SIC_tog_ride{.kind = static_cast<uint8_t>(kind)});
}

void RoleManager::syncRideData() {
    sendMessage(NET_SIC_get_raid_att{});
}

unsigned RoleManager::Handlers::onRoleRide(const NET_SIS_begin_ride& msg) {
    if (msg.result == 0) {
        if (Player* player = roles_.findPlayer(msg.roleId)) {
            player->setRideLv(msg.level);
            player->enterRideState(msg.rideId);
        }
        roleHooks().mountChanged.emit();
    } else if (msg.result == NET_SIS_begin_ride::kRefused && roles_.localPlayer_ &&
               roles_.localPlayer_->rideRequested) {
        roles_.localPlayer_->rideRequested = false;
        showTipText(kTextRideRefused);
    }
    return 0;
}

unsigned RoleManager::Handlers::onRoleUnRide(const NET_SIS_cancel_ride& msg) {
    if (msg.result != 0)
        return 0;
    if (Player* player = roles_.findPlayer(msg.roleId))
        player->exitRideState();
    roleHooks().mountChanged.emit();
    return 0;
}

unsigned RoleManager::Handlers::onTogRide(const NET_SIS_tog_ride& msg) {
    if (msg.result != 0)
        return 0;
    AudioPlayer::getSigletonPtr()->playerEffect("UISound/pifengjinhua");
    if (msg.count > 0)
        roleHooks().mountTogged.emit(msg.value, msg.count);
    return 0;
}

unsigned RoleManager::Handlers::onSyncRideData(const NET_SIS_get_raid_att& msg) {
    if (!roles_.localPlayer_)
        return 0;
    const int oldLevel = roles_.localPlayer_->getRideLv();
    roles_.localPlayer_->rideExp = msg.exp;
    roles_.localPlayer_->setRideId(msg.rideId);
    roles_.localPlayer_->setRideLv(msg.level);
    roleHooks().mountChanged.emit();
    // The first answer only says how things stand.
    if (std::exchange(roles_.localPlayer_->rideDataSeen, true))
        announceRideLevel(oldLevel, msg.level);
    return 0;
}

void RoleManager::Handlers::announceRideLevel(int oldLevel, int newLevel) {
    const MountRank before(oldLevel);
    const MountRank now(newLevel);
    if (now == before)
        return;

    // The table counts levels from 0.
    const int64_t row = int64_t{newLevel} - 1;
    const std::string& stageName = roles_.getRideData(row - row % kStarsPerStage).name;
    const std::string& text = uiText(kTextMountRaised);
    if (now.star == 0)
        showTip(
            replaceStr(replaceStr(text, kPlaceholder, roles_.getRideData(row - 1).name), kStagePlaceholder, stageName));
    else
        showTip(replaceStr(replaceStr(text, kPlaceholder, stageName), "*", now.star));

    if (now.stage > before.stage || now.star > before.star)
        roleHooks().mountRaised.emit();
}
