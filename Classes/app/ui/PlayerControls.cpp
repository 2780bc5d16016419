/*
 * Turns joystick and swipe input into actions of the local player. Steering travels as messages
 * dispatched at once, and steering by hand first has to end automatic play and questing through
 * onSteeringByHand(). Without a local player, steering is refused and its messages are dropped.
 */
#include "app/ui/PlayerControls.h"

#include "combat/autoplay/AutoActionMgr.h"
#include "quests/guide/NewPlayerGuider.h"
#include "quests/log/QuestMgr.h"
#include "trade/player/ExchangeBusinessMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

void tellLocalPlayer(eMessage message, TelegramInfo info = {}) {
    if (LocalPlayer* player = localPlayer())
        MessageDispatcher::Instance()->DispatchMsg(MessageDispatcher::kAtOnce, nullptr, player, message, info);
}

} // namespace

bool PlayerControls::canSteer() {
    return localPlayer() && !localPlayer()->isRoleInStaticState();
}

void PlayerControls::onSteeringRefused() {
    const LocalPlayer* player = localPlayer();
    // A stall or practice goes on despite the attempt to walk, even if a trade is open too.
    // Otherwise, trying to walk cancels the trade.
    if (!player || player->getAttribute(kAttrStall) > 0 || player->getAttribute(kAttrPractice) > 0)
        return;
    if (player->getAttribute(kAttrTrading) > 0)
        ExchangeBusinessMgr::getInstance()->CancleExchange();
}

void PlayerControls::onSteeringByHand() {
    AutoActionMgr::getInstance()->stop();
    QuestMgr::getInstance()->stopAutoQuest();
}

void PlayerControls::steer(Vec2 direction) {
    tellLocalPlayer(kMsgSteer, direction);
}

void PlayerControls::stopSteering() {
    tellLocalPlayer(kMsgStop);
}

void PlayerControls::onSwipeUp() {
    // BeginOrEnd() switches both ways, so without this check a second swipe would end automatic
    // play.
    if (AutoActionMgr::getInstance()->isAutoAction())
        return;
    AutoActionMgr::getInstance()->BeginOrEnd();
    if (NewPlayerGuider::getInstance()->currentStep() == kGuideSwipe)
        NewPlayerGuider::getInstance()->stopGuide();
}

int PlayerControls::roleScaleLevel() {
    return RoleManager::getInstance()->get_TARGET_sclev();
}

void PlayerControls::setRoleScaleLevel(int level) {
    RoleManager::getInstance()->set_TARGET_sclev(level);
}
