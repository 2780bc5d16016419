#include "trade/TradeHooks.h"

#include "trade/player/ExchangeBusinessMgr.h"
#include "trade/stall/StallMgr.h"
#include "world/map/MapHooks.h"
#include "world/roles/RoleHooks.h"

void fillTradeHooks(HookConnections&) {
    RoleHooks& roles = roleHooks();
    roles.CancleExchange.fill([] { ExchangeBusinessMgr::getInstance()->CancleExchange(); });
    roles.getStallName.fill([](RoleId roleId) { StallMgr::getInstance()->getStallName(roleId); });
    mapHooks().GetAllGoodsFromSeller.fill(
        [](RoleId sellerId) { StallMgr::getInstance()->GetAllGoodsFromSeller(sellerId); });
}
