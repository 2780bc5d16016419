/*
 * Loads the shop table and carries the player's dealings with an NPC shop. Talking to such an NPC
 * stores its ids, which choosing the option and the later buy, sell and repair requests use.
 * Purchases are checked here before they are sent, while the outcome arrives in the two message
 * handlers. Items sold singly are locked and remembered until they have left the bag or a refusal
 * frees them.
 */
#include "trade/shop/ShopMgr.h"

#include "foundation/db/Query.h"
#include "items/inventory/PackageManager.h"
#include "trade/shop/ShopHooks.h"
#include "trade/shop/ShopTexts.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/text/CommonTexts.h"
#include "ui/tips/Tips.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/NpcTalkNodeData.h"
#include "world/roles/RoleRegistry.h"

using namespace shop_texts;

namespace {

/// Column "funtype" of a creature whose "funid" is a shop.
constexpr int kFunctionShop = 0;

constexpr int kTextNotEnoughMoney = 2007;
constexpr int kTextNotForSale = 2009;
constexpr int kTextCannotBeSold = 2050;
constexpr int kTextCannotPayRepair = 2155;
constexpr int kTextRepaired = 2156;

// Columns count from 1 and the array from 0, so "item_id1" fills goods[0]. Reading stops at the
// first column that the table lacks, and the remaining entries keep kNoId and count as empty.
ShopRecord readShop(const Row& row) {
    ShopRecord shop{.id = row.unsignedInteger("id"), .spendType = row.integer("spend_type")};
    for (size_t n = 1; n <= shop.goods.size(); ++n) {
        const std::string typeColumn = fmt::format("item_id{}", n);
        if (!row.has(typeColumn))
            break;
        shop.goods[n - 1] = {.typeId = row.unsignedInteger(typeColumn),
                             .price = row.integer(fmt::format("money_number{}", n)),
                             .specialCost = row.integer(fmt::format("special_cost_number{}", n))};
    }
    return shop;
}

bool isFreeToShop() {
    return localPlayer() && !localPlayer()->isRoleInStaticState();
}

} // namespace

// Clearing first lets a repeated call read the table afresh. If two rows share an id, the first
// one stays.
void ShopMgr::init() {
    shops_.clear();
    for (const Row& row : Query("SELECT * FROM ShopData"))
        shops_.try_emplace(row.unsignedInteger("id"), readShop(row));
    handlers_.add(this, &ShopMgr::onServerFeedbackFromShop, &ShopMgr::onServerRepair);
}

void ShopMgr::destroy() {
    handlers_.clear();
    lockedForSale_.clear();
}

uint32_t ShopMgr::getShopID(uint32_t npcTypeId) {
    const CreatureRow& npc = RoleManager::getInstance()->getCreatureInfo(npcTypeId);
    return npc.isValid() && npc.functionType == kFunctionShop ? static_cast<uint32_t>(npc.functionId) : kNoId;
}

const ShopRecord* ShopMgr::get_shop_data(uint32_t shopId) const {
    const auto found = shops_.find(shopId);
    return found == shops_.end() ? nullptr : &found->second;
}

void ShopMgr::onNpcTalk(uint32_t npcTypeId, RoleId npcRoleId, NpcTalkNodeData& menu) {
    const uint32_t shopId = getShopID(npcTypeId);
    // Both conditions come before the ids are stored, so an NPC without a shop does not replace
    // the last one that had one.
    if (!isFreeToShop() || shopId == kNoId)
        return;
    menu.options.push_back({NpcTalkNodeData::Kind::Shop, static_cast<uint16_t>(shopId), kBuyGoods});
    npcTypeId_ = npcTypeId;
    npcRoleId_ = npcRoleId;
}

void ShopMgr::onSelect(uint32_t shopId) {
    // Checked again because the player's state may have changed since the menu was built.
    if (!isFreeToShop())
        return;
    const ShopRecord* shop = get_shop_data(shopId);
    shopHooks().open();
    // An unknown id still opens the window, with a record whose goods are all empty.
    shopHooks().setData(NpcShopData{npcTypeId_, npcRoleId_, shop ? *shop : ShopRecord()});
}

void ShopMgr::buyItem(const tagShopItemProto* goods, int16_t count) {
    if (!goods || count <= 0)
        return;
    const PackageManager* inventory = PackageManager::getInstance();
    // The first failed check decides the tip: a full bag is reported before a lack of silver. A
    // blank cell is required even for goods that might stack.
    if (inventory->getBlankCount(EICT_Bag) <= 0)
        showTipText(kTextBagFull);
    else if (inventory->silver() < int64_t{goods->price} * count)
        showTipText(kTextNotEnoughMoney);
    else if (isEquipType(goods->typeId))
        sendMessage(NET_SIC_buy_shop_equip{.npcRoleId = npcRoleId_, .typeId = goods->typeId});
    else
        sendMessage(NET_SIC_buy_shop_item{.npcRoleId = npcRoleId_, .count = count, .typeId = goods->typeId});
}

void ShopMgr::onSellItem(int64_t, ItemSerial serial) {
    PackageManager* inventory = PackageManager::getInstance();
    const f_item* item = serial == kNoSerial ? nullptr : inventory->getItem(EICT_Bag, serial);
    if (!item)
        return;
    if (inventory->getItemTypeData(item->typeId()).canSell == 0)
        return showTipText(kTextCannotBeSold);
    // A successful sale leaves the list alone, so serials that have gone from the bag are dropped
    // here, before the next one is added.
    std::erase_if(lockedForSale_, [inventory](ItemSerial sold) { return !inventory->getItem(EICT_Bag, sold); });
    lockedForSale_.push_back(serial);
    // Locked before the request goes out, so that the item is already held while the answer is
    // pending.
    inventory->lockItem(EICT_Bag, serial, true);
    sell({serial});
}

void ShopMgr::onSellAll() {
    showConfirmBox(kAskSellAll).onOk([this] { comfirmSellAll(); });
}

// The junk is gathered after the confirmation, so it reflects the bag at that moment. An empty
// list sends nothing.
void ShopMgr::comfirmSellAll() {
    if (const std::vector<ItemSerial> junk = PackageManager::getInstance()->getSellAll(); !junk.empty())
        sell(junk);
}

void ShopMgr::sell(const std::vector<ItemSerial>& serials) {
    // Count and list come from the same vector, which keeps the message consistent.
    const NET_SIC_sell_to_shop request{.npcRoleId = npcRoleId_, .count = static_cast<uint32_t>(serials.size())};
    sendMessage(MessageWriter(request).appendList(serials));
}

void ShopMgr::onRepair() {
    sendMessage(NET_SIC_equip_repair{.npcRoleId = npcRoleId_});
}

unsigned ShopMgr::onServerFeedbackFromShop(const NET_SIS_feedback_from_shop& msg) {
    if (msg.result == ShopResult::Success)
        return 0;
    // As the refusal names no item, all remembered ones are unlocked: with two sales pending and
    // one refused, both are freed. The exchange empties the list in the same step.
    for (const ItemSerial serial : std::exchange(lockedForSale_, {}))
        PackageManager::getInstance()->unLockItem(EICT_Bag, serial, true);
    if (msg.result == ShopResult::BagFull)
        showTipText(kTextBagFull);
    else if (msg.result == ShopResult::NotEnoughMoney)
        showTipText(kTextNotEnoughMoney);
    else if (msg.result == ShopResult::NotForSale)
        showTipText(kTextNotForSale);
    return 0;
}

// Results other than these two show no tip.
unsigned ShopMgr::onServerRepair(const NET_SIS_equip_repair& msg) {
    if (msg.result == RepairResult::Success)
        showTipText(kTextRepaired);
    else if (msg.result == RepairResult::NotEnoughMoney)
        showTipText(kTextCannotPayRepair);
    return 0;
}
