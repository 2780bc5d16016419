// Riding, dismounting and raising the mount.
#include "app/AudioPlayer.h"
#include "foundation/text/StringMgr.h"
#include "items/popups/EquipmentEffctUi.h"
#include "quests/dungeons/InstanceMgr.h"
#include "quests/mounts/MountUi.h"
#include "scene/Director.h"
#include "ui/text/TextHelpers.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/LocalPlayer.h"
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
    // Levels outside the range are clamped first, so 0 ranks like 1. If the cap allows it, level 6
    // gives step 5, hence stage 1 and star 1.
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

// Tests on this side come first and the server is asked only if they pass. A busy player inside an
// instance sees the busy text, as that test comes first.
void RoleManager::sendRideMsg() {
    if (!localPlayer_)
        return;
    if (localPlayer_->isInRoleStateAny(kAttrPractice) || localPlayer_->isInRoleStateAny(kAttrStall))
        showTipText(kTextTooBusyToRide);
    else if (InstanceMgr::getInstance()->IsPlayerInInstanceMap())
        showTipText(kTextNoRidingHere);
    else
        sendMessage(NET_SIC_begin_ride{});
}

// The role stays mounted until onRoleUnRide receives result 0.
void RoleManager::sendUnRideMsg() {
    sendMessage(NET_SIC_cancel_ride{});
}

// Nothing is sent at the highest level. The kind travels as one byte, so it must lie within 0 to
// 255; 256 would arrive as 0.
void RoleManager::togRide(int kind) {
    if (localPlayer_ && localPlayer_->getRideLv() < kMaxRideLevel)
        sendMessage(NET_SIC_tog_ride{.kind = static_cast<uint8_t>(kind)});
}

void RoleManager::syncRideData() {
    sendMessage(NET_SIC_get_raid_att{});
}

unsigned RoleManager::onRoleRide(const NET_SIS_begin_ride& msg) {
    if (msg.result == 0) {
        if (Player* player = findPlayer(msg.roleId)) {
            // The level is stored first, so it is already in place when the ride state begins.
            player->setRideLv(msg.level);
            player->enterRideState(msg.rideId);
        }
        notifyUi(&MountUi::updateData);
    } else if (msg.result == NET_SIS_begin_ride::kRefused && localPlayer_ && localPlayer_->rideRequested) {
        // Clearing the flag keeps a second refusal silent until the flag is set again. Other
        // results than 0 and kRefused pass without a word.
        localPlayer_->rideRequested = false;
        showTipText(kTextRideRefused);
    }
    return 0;
}

unsigned RoleManager::onRoleUnRide(const NET_SIS_cancel_ride& msg) {
    if (msg.result != 0)
        return 0;
    if (Player* player = findPlayer(msg.roleId))
        player->exitRideState();
    // The window is told even when the rider was not found.
    notifyUi(&MountUi::updateData);
    return 0;
}

unsigned RoleManager::onTogRide(const NET_SIS_tog_ride& msg) {
    if (msg.result != 0)
        return 0;
    AudioPlayer::getSigletonPtr()->playerEffect("UISound/pifengjinhua");
    // The sound marks each success, but the window hears of it only with a positive count. The
    // plus signs make plain values, since a reference can't be bound to a packed field.
    if (msg.count > 0)
        notifyUi(&MountUi::onTog, +msg.value, +msg.count);
    return 0;
}

unsigned RoleManager::onSyncRideData(const NET_SIS_get_raid_att& msg) {
    if (!localPlayer_)
        return 0;
    // Has to be read before setRideLv overwrites it, as announceRideLevel compares both levels.
    // std::exchange returns the flag's former value, so the first answer stores its data and
    // announces nothing.
    const int oldLevel = localPlayer_->getRideLv();
    localPlayer_->rideExp = msg.exp;
    localPlayer_->setRideId(msg.rideId);
    localPlayer_->setRideLv(msg.level);
    notifyUi(&MountUi::updateData);
    // The first answer only says how things stand.
    if (std::exchange(localPlayer_->rideDataSeen, true))
        announceRideLevel(oldLevel, msg.level);
    return 0;
}

void RoleManager::announceRideLevel(int oldLevel, int newLevel) {
    // Comparing ranks and not raw levels means that two levels clamped to the same rank, such as 0
    // and 1, give no tip.
    const MountRank before(oldLevel);
    const MountRank now(newLevel);
    if (now == before)
        return;

    // The table counts levels from 0.
    const int64_t row = int64_t{newLevel} - 1;
    // Goes back to the first row of the stage, whose name stands for all of it: level 7 is row 6,
    // and 6 - 2 gives row 4.
    const std::string& stageName = getRideData(row - row % kStarsPerStage).name;
    const std::string& text = uiText(kTextMountRaised);
    // A new stage names the mount of the row before and the new one; level 5 uses rows 3 and 4.
    // Within a stage, the text gets the stage's name and the number of stars.
    if (now.star == 0)
        showTip(replaceStr(replaceStr(text, kPlaceholder, getRideData(row - 1).name), kStagePlaceholder, stageName));
    else
        showTip(replaceStr(replaceStr(text, kPlaceholder, stageName), "*", now.star));

    if (now.stage > before.stage || now.star > before.star)
        EquipmentEffctUi::getInstance()->openUi(GainKind::Defence, engine::screenSize().center());
}
