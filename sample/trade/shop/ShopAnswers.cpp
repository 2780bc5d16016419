// The stand-in server's shops: they sell at the table's prices, pay half for what they buy, and repair for a flat fee.
#include "foundation/db/Query.h"
#include "items/SampleInventory.h"
#include "trade/shop/ShopMgr.h"
#include "world/SampleWorld.h"

namespace {

// Taken once for each request, whatever number of pieces is worn.
constexpr int kRepairFee = 20;

class ShopAnswers : public Answers {
public:
    explicit ShopAnswers(StandInServer& server) : Answers(server), inventory_(feature<SampleInventory>()) {
        answer(&ShopAnswers::onBuyItem, &ShopAnswers::onBuyEquipment, &ShopAnswers::onSell, &ShopAnswers::onRepair);
    }

private:
    /// Null for what the NPC does not sell.
    const tagShopItemProto* findGoods(RoleId npcId, ItemTypeId typeId) {
        // The way leads from the role in the world to its type, from there to the shop's id and
        // then to the record. A missing role or shop ends it with null.
        const SampleRole* npc = feature<SampleWorld>().find(npcId);
        const ShopRecord* shop = npc ? ShopMgr::getInstance()->get_shop_data(ShopMgr::getShopID(npc->typeId)) : nullptr;
        if (!shop)
            return nullptr;
        const auto goods = std::ranges::find(shop->goods, typeId, &tagShopItemProto::typeId);
        // A shelf place marked as empty does not count as goods, even if its type matches.
        return goods == shop->goods.end() || goods->isEmpty() ? nullptr : &*goods;
    }

    ShopResult buy(RoleId npcId, ItemTypeId typeId, int count) {
        const tagShopItemProto* goods = findGoods(npcId, typeId);
        if (!goods || count <= 0)
            return ShopResult::NotForSale;
        // The order matters: the room is checked first, because changeMoney already takes the
        // price when it succeeds.
        if (!inventory_.hasRoomFor(typeId, count))
            return ShopResult::BagFull;
        // The price is widened before the sign changes and the count is applied. Five pieces at 12
        // change the silver by -60.
        if (!inventory_.changeMoney(Currency::Silver, -int64_t{goods->price} * count))
            return ShopResult::NotEnoughMoney;
        inventory_.give(typeId, count);
        return ShopResult::Success;
    }

    ShopResult sell(ItemSerial serial) {
        const tagEquip* stack = inventory_.find(serial);
        if (!stack)
            return ShopResult::NotForSale;
        // A copy, because the stack is taken from the inventory below while its count is still
        // needed for the price.
        const tagItem item = stack->item;
        // An unknown type and one that may not be sold both give no row, and so the same refusal.
        Query query("SELECT price FROM PackageData WHERE TypeId = ?1 AND cansell", item.typeId);
        const Row* type = query.next();
        if (!type)
            return ShopResult::NotForSale;
        inventory_.takeFromStack(serial, item.count);
        // The halving comes last, so only the sum is rounded down. Three pieces at 5 bring 15 / 2
        // = 7, while halving each price first would bring 6.
        inventory_.changeMoney(Currency::Silver, type->integer64(0) * item.count / 2);
        return ShopResult::Success;
    }

    void onBuyItem(const NET_SIC_buy_shop_item& request) {
        send(NET_SIS_feedback_from_shop{.result = buy(request.npcRoleId, request.typeId, request.count)});
    }

    void onBuyEquipment(const NET_SIC_buy_shop_equip& request) {
        send(NET_SIS_feedback_from_shop{.result = buy(request.npcRoleId, request.typeId, 1)});
    }

    void onSell(const NET_SIC_sell_to_shop& request, MessageReader& tail) {
        // Each serial gets its own answer in the order of the request, and a refusal does not stop
        // the ones after it.
        for (const ItemSerial serial : tail.readList<ItemSerial>(request.count))
            send(NET_SIS_feedback_from_shop{.result = sell(serial)});
    }

    void onRepair(const NET_SIC_equip_repair&) {
        // The fee is taken before the repair, so a player without enough silver keeps the
        // equipment as it is.
        const bool paid = inventory_.changeMoney(Currency::Silver, -kRepairFee);
        if (paid)
            inventory_.repairWornEquipment();
        send(NET_SIS_equip_repair{.result = paid ? RepairResult::Success : RepairResult::NotEnoughMoney});
    }

    SampleInventory& inventory_;
};

const RegisterAnswers<ShopAnswers> registration;

} // namespace
