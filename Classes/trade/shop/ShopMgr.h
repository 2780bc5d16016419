// The shops of NPCs. Every request names the last NPC with a shop that the player has talked to.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/net/MessageHandlers.h"
#include "trade/shop/ShopMessages.h"
#include "trade/shop/ShopTypes.h"

#include <map>
#include <vector>

struct NpcTalkNodeData;

class ShopMgr {
public:
    static ShopMgr* getInstance() { return &singleton<ShopMgr>(); }

    void init();
    void destroy();

    /// kNoId for an NPC without a shop.
    static uint32_t getShopID(uint32_t npcTypeId);
    /// Null for an id without a row.
    const ShopRecord* get_shop_data(uint32_t shopId) const;

    /// Adds the option to buy to the menu of an NPC that has a shop.
    void onNpcTalk(uint32_t npcTypeId, RoleId npcRoleId, NpcTalkNodeData& menu);
    /// Shows a shop's goods in the talk window.
    void onSelect(uint32_t shopId);

    /// Equipment is bought by the piece, whatever the count.
    void buyItem(const tagShopItemProto* goods, int16_t count);
    /// The item stays locked until it has gone or the sale is refused.
    void onSellItem(int64_t unused, ItemSerial serial);
    /// Asks whether to sell all junk; comfirmSellAll() does so.
    void onSellAll();
    void comfirmSellAll();
    void onRepair();

private:
    void sell(const std::vector<ItemSerial>& serials);

    unsigned onServerFeedbackFromShop(const NET_SIS_feedback_from_shop& msg);
    unsigned onServerRepair(const NET_SIS_equip_repair& msg);

    std::map<uint32_t, ShopRecord> shops_;
    RoleId npcRoleId_ = kNoId;
    uint32_t npcTypeId_ = 0;
    /// A refusal does not say which item it means.
    std::vector<ItemSerial> lockedForSale_;
    MessageHandlers handlers_;
};
