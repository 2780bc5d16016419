/*
 * Connects trade features to hooks declared by the role, package, guide and map layers, so that
 * those layers can call trade code without including it. Hooks that are filled have one answer
 * each, while the package's change signals are connected and their connections handed to the
 * caller. The lambdas look up managers and windows when called, not when this function runs.
 */
#include "trade/TradeHooks.h"

#include "items/inventory/PackageHooks.h"
#include "quests/guide/GuideHooks.h"
#include "trade/auction/AuctionUi.h"
#include "trade/mail/MailManager.h"
#include "trade/mail/MailUi.h"
#include "trade/mall/StoreUi.h"
#include "trade/player/ExchangeBusinessMgr.h"
#include "trade/recharge/ConsumptionUi.h"
#include "trade/recharge/StoreRechargeUi.h"
#include "trade/stall/StallMgr.h"
#include "trade/vip/VIPUi.h"
#include "ui/windows/UiMgr.h"
#include "world/map/MapHooks.h"
#include "world/roles/RoleHooks.h"

void fillTradeHooks(HookConnections& connections) {
    RoleHooks& roles = roleHooks();
    roles.CancleExchange.fill([] { ExchangeBusinessMgr::getInstance()->CancleExchange(); });
    roles.getStallName.fill([](RoleId roleId) { StallMgr::getInstance()->getStallName(roleId); });
    PackageHooks& package = packageHooks();
    // The connections are kept in the caller's list, so how long these subscriptions last is
    // decided there.
    connections.push_back(package.storeMoneyChanged.connect([] { notifyUi(&StoreUi::updateMoney); }));
    connections.push_back(package.storeExploitsChanged.connect([] { notifyUi(&StoreUi::updateRongyu); }));
    connections.push_back(package.auctionMoneyChanged.connect([] { notifyUi(&AuctionUi::onMoneyChanged); }));
    connections.push_back(package.vipChanged.connect([] { notifyUi(&VIPUi::updateDate); }));
    connections.push_back(package.rechargeChanged.connect([] { notifyUi(&StoreRechargeUi::updateData); }));
    connections.push_back(package.spendingChanged.connect([] { notifyUi(&ConsumptionUi::updateData); }));

    GuideHooks& guide = guideHooks();
    guide.isMailListReceived.fill([] { return MailManager::getInstance()->isListReceived(); });
    // The guide may ask while the mail window is closed; it then gets an empty Rect instead of a
    // position.
    guide.getItemRect.fill([](int row) {
        const MailUi* mail = findUi<MailUi>();
        return mail ? mail->getItemRect(row) : Rect{};
    });
    guide.getAcceptBtnRect.fill([] {
        const MailUi* mail = findUi<MailUi>();
        return mail ? mail->getAcceptBtnRect() : Rect{};
    });

    mapHooks().GetAllGoodsFromSeller.fill(
        [](RoleId sellerId) { StallMgr::getInstance()->GetAllGoodsFromSeller(sellerId); });
}
