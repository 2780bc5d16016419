/*
 * Connects the hooks that lower layers call to the app's own managers, screens and Java bridge.
 * fillFeatureHooks() lets the combat, items, quests, social, trade and HUD parts fill theirs, then
 * adds the app's. Signal connections gather in one static list, which keeps them alive after the
 * function returns.
 */
#include "app/FeatureHooks.h"

#include "app/ClientUpdate.h"
#include "app/JavaBridge.h"
#include "app/hud/Hud.h"
#include "app/hud/MiniMapUi.h"
#include "app/hud/RoleHeadUi.h"
#include "app/loading/EventProgress.h"
#include "app/login/ServerListUi.h"
#include "combat/CombatHooks.h"
#include "combat/autoplay/AutoPlayHooks.h"
#include "items/ItemsHooks.h"
#include "items/inventory/PackageHooks.h"
#include "quests/QuestsHooks.h"
#include "quests/activities/ActivityHooks.h"
#include "social/SocialHooks.h"
#include "trade/TradeHooks.h"
#include "trade/mall/StoreUi.h"
#include "trade/recharge/RechargeHooks.h"
#include "world/World.h"
#include "world/effects/EffectsHooks.h"
#include "world/roles/RoleHooks.h"

namespace {

void fillAppHooks(HookConnections& connections) {
    RoleHooks& roles = roleHooks();
    roles.startEventProgress.fill([](float seconds) { EventProgress::getInstance()->start(seconds); });
    roles.stopEventProgress.fill([] { EventProgress::getInstance()->stop(); });
    PackageHooks& package = packageHooks();
    package.addObtainGoodsItem.fill([](const f_item& item) {
        // The portrait may be null, in which case the item is dropped without notice.
        if (RoleHeadUi* portrait = Hud::getInstance()->getRoleHeadUi())
            portrait->addObtainGoodsItem(&item);
    });
    package.show_Ti_Shi.fill([] {
        if (RoleHeadUi* portrait = Hud::getInstance()->getRoleHeadUi())
            portrait->show_Ti_Shi();
    });
    // Passes each frame on to the effects. As frameSignal is silent behind the map-change screen,
    // it brings them no frames then either.
    connections.push_back(ClientUpdate::getInstance()->frameSignal.connect(
        [](float seconds) { effectsHooks().frameSignal.emit(seconds); }));
    AutoPlayHooks& autoPlay = autoPlayHooks();
    autoPlay.gotoSelectServer.fill([] { ClientUpdate::getInstance()->gotoSelectServer(); });
    autoPlay.switchAccount.fill([] { switchAccount(); });
    // The int that Java returns is dropped.
    autoPlay.backKeyPressed.fill([] { backKeyPressed(); });
    RechargeHooks& recharge = rechargeHooks();
    recharge.getPlatformType.fill([] { return getPlatformType(); });
    recharge.payJni.fill([](int amount) { payJni(amount); });
    recharge.payJni2.fill([](const std::string& amount, const std::string& order) { payJni2(amount, order); });
    recharge.currentServerName.fill([] { return ServerListUi::getInstance()->get_curServerName(); });
    activityHooks().showui.fill([](int tab) { notifyUi(&StoreUi::showui, tab); });
    connections.push_back(roles.signInChanged.connect([](uint8_t value) {
        if (MiniMapUi* miniMap = Hud::getInstance()->getMiniMapUi()) {
            miniMap->updateAnimation();
            // Value 0 adds the button light besides the animation update; other values bring only
            // the update.
            if (value == 0)
                miniMap->add_groupBtnLights_N();
        }
    }));
}

} // namespace

void fillFeatureHooks() {
    // Static, since connections held in a local list would end with the call. Clearing it first
    // keeps a repeated call from leaving two handlers on frameSignal and signInChanged.
    static HookConnections connections;
    connections.clear();
    fillCombatHooks(connections);
    fillItemsHooks(connections);
    fillQuestsHooks(connections);
    fillSocialHooks(connections);
    fillTradeHooks(connections);
    fillHudHooks();
    fillAppHooks(connections);
}
