/*
 * Keeps the settings of automatic play, sound and display for one role and puts them into effect.
 * setConfigData has to come before saveData, because it sets the section that saving writes to.
 */
#include "combat/autoplay/HookSetUi.h"

#include "app/AudioPlayer.h"
#include "combat/autoplay/AutoplayTexts.h"
#include "combat/autoplay/HookSetUiLayer.h"
#include "foundation/config/ClientCfg.h"
#include "foundation/time/Clock.h"
#include "quests/dungeons/InstanceMgr.h"
#include "ui/layout/UiLayouts.h"
#include "ui/tips/Tips.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleManager.h"

#include <fmt/format.h>

using namespace autoplay_texts;

namespace {

constexpr int kUnstuckMinutes = 30;
constexpr int kUnstuckDestination = 998;

std::string waitText(int elapsedSeconds) {
    // The seconds run from 60 down to 1, so one minute is taken off here: 65 elapsed seconds give
    // 28 minutes and 55 seconds. In the last minute the minutes are left out.
    const int minutes = kUnstuckMinutes - 1 - elapsedSeconds / kSecondsPerMinute;
    const int seconds = kSecondsPerMinute - elapsedSeconds % kSecondsPerMinute;
    return fmt::format(kCooldown, minutes > 0 ? fmt::format(kMinutes, minutes) : "", seconds);
}

} // namespace

Ref<Node> HookSetUi::openUi() {
    return loadLayout<HookSetUiLayer>("onhookui");
}

void HookSetUi::setConfigData() {
    const LocalPlayer* player = localPlayer();
    if (!ensure(player))
        return;
    section_ = ClientCfg::roleSection(player->getId());
    load(section_);
    applyDisplay();
}

void HookSetUi::saveData() {
    if (!section_.empty())
        save(section_);
}

void HookSetUi::applyVolumes() {
    AudioPlayer* audio = AudioPlayer::getSigletonPtr();
    // Muting sends 0 but leaves the stored volume, which comes back when the mute is lifted.
    audio->setBackgroundVolume(isMusicSelence ? 0 : bgmVolume);
    audio->setEffectVolume(isEffectSelence ? 0 : effectVolume);
}

void HookSetUi::applyDisplay() const {
    RoleManager::getInstance()->hideOtherRole(roleShow == kHide);
    RoleManager::getInstance()->hideOtherEffect(effectShow == kHide);
}

void HookSetUi::unstick() {
    const double now = Clock::seconds();
    if (lastUnstuck_ && now - *lastUnstuck_ < kUnstuckMinutes * kSecondsPerMinute)
        return showTip(waitText(static_cast<int>(now - *lastUnstuck_)));
    // Recorded before the request, so the wait starts whatever becomes of it.
    lastUnstuck_ = now;
    InstanceMgr::getInstance()->gotoDakMap(kUnstuckDestination);
}

Rect HookSetUi::getUseButton() const {
    return layer() ? layer()->getUseButton() : Rect();
}

Rect HookSetUi::getItemPos() const {
    return layer() ? layer()->getItemPos() : Rect();
}
