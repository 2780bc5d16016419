// The inventory's answers to the server. Only the inventory's own files include this header; other features use
// PackageManager.h, which does not bring the message records.
#pragma once

#include "items/inventory/ForgingMessages.h"
#include "items/inventory/ItemMessages.h"
#include "items/inventory/MoneyMessages.h"
#include "items/inventory/PackageManager.h"

/// The one instance of PackageManager is of this class, which registers these handlers in init().
class PackageHandlers final : public PackageManager {
public:
    // The one public member this class adds. The handlers are private, so other code reaches them
    // through this registration and not by calling them.
    void registerHandlers();

private:
    // Arrivals and departures: PackageArrivals.cpp.
    unsigned onInitLocalPlayerItem(const NET_SIS_get_role_init_state_item& msg, MessageReader& tail);
    // Wraps the record as a plain item and hands it to receiveItem, which stores, announces and
    // offers it.
    unsigned onAddNewItem(const NET_SIS_new_item_add& msg);
    // Takes the same path as onAddNewItem, but builds an f_equipment, so that asEquipment()
    // selects the rules for wearing instead of those for using.
    unsigned onAddNewEquitItem(const NET_SIS_new_equip_add& msg);
    // For a stack that already lies in its cell: the message gives the new total, and the gain is
    // worked out from the old one.
    unsigned onAddStackItem(const NET_SIS_item_add& msg);
    // Also covers partly used items: a countLeft above 0 lowers the count or the uses, and 0 or
    // less removes the item.
    unsigned onItemRemove(const NET_SIS_item_remove& msg);
    // Sets the new capacity of the bag or the storage; other kinds are ignored.
    unsigned onBagExtend(const NET_SIS_bag_extend& msg);
    // onInitLocalPlayerItem sends the key info request once the items are in; the answer changes
    // nothing in the inventory.
    unsigned onKeyInfo(const NET_SIS_key_info&) { return 0; }

    // Moves: PackageMoves.cpp.
    bool split(f_item& item, const NET_SIS_item_position_change& msg);
    unsigned onItemPositionChanged(const NET_SIS_item_position_change& msg);
    unsigned onItemPositionChangedEx(const NET_SIS_item_position_change_extend& msg);

    // Sorting: PackageSorting.cpp.
    bool reorder(EItemConType con, std::span<const CellMove> moves);
    unsigned onItemStack(const NET_SIS_stack_item& msg);
    unsigned onReorderItem(const NET_SIS_item_reorder& msg, MessageReader& tail);
    unsigned onReorderItemEx(const NET_SIS_item_reorder_extend& msg, MessageReader& tail);

    // Money: PackageMoney.cpp.
    unsigned onInitStateMoney(const NET_SIS_get_role_init_state_money& msg);
    unsigned onMoneyChange(const NET_SIS_bag_silver& msg);
    unsigned onBaibaoYuanbaoChange(const NET_SIS_baibao_yuanbao& msg);
    unsigned onBagYuanbaoChanged(const NET_SIS_bag_yuanbao& msg);
    unsigned onRongYuChange(const NET_SIS_exploits& msg);
    unsigned onTotalYBConsume(const NET_SIS_totalconsume_yuanbao& msg);
    unsigned onConsumeYBReplyData(const NET_SIS_update_role_script_data& msg);
    unsigned onDouble_ChongZhi(const NET_SIS_Double_ChongZhi& msg);

    // Using and discarding: PackageUse.cpp.
    unsigned onItemUsed(const NET_SIS_use_item& msg);
    unsigned onItemPutDown(const NET_SIS_role_putdown_item& msg);
    unsigned onLeranSkillInfo(const NET_SIS_learn_skill& msg, MessageReader& tail);
    unsigned onEquipLuckChange(const NET_SIS_use_luck_you& msg);
    unsigned onFretchPet(const NET_SIS_use_pet_egg& msg);

    // Equipment and mounts: PackageEquipment.cpp.
    void endEquipRequest(std::map<ItemSerial, ItemCell>& pending, EItemConType wornCon, const EquipAnswer& answer);
    // Uses pendingEquips_ to find the worn cell that a refusal must unlock. The kungfu handler
    // does the same with pendingKungfuEquips_, and the two maps must not be mixed.
    unsigned onEquipItem(const NET_SIS_equip& msg);
    unsigned onUnEquipItem(const NET_SIS_unequip& msg);
    unsigned onEquipKungfu(const NET_SIS_equip_kungfu& msg);
    unsigned onUnEquipKungfu(const NET_SIS_unequip_kungfu& msg);
    // Both ride answers ignore their message and end the oldest pending ride request, so they
    // depend on answers arriving in the order of the requests.
    unsigned onEquipRide(const NET_SIS_Equip_ride& msg);
    unsigned onUnEquipRide(const NET_SIS_UnEquip_ride& msg);
    unsigned onEquipAttrChange(const NET_SIS_equip_change& msg);
    // Stores the new wear and warns when little durability is left.
    unsigned onNewessChanged(const NET_SIS_newess_change& msg);

    // Kungfu books: PackageKungfu.cpp.
    unsigned onKungfuExpChange(const NET_SIS_Kungfu_Exp_Up&) { return 0; }

    // Forging: PackageForging.cpp.
    unsigned onEquipStrengthen(const NET_SIS_shengxing& msg);
    unsigned onEquipIndentify(const NET_SIS_identify_equip& msg);
    // Chiselling, inlaying and removing stones report to the same window callback, so a change to
    // its arguments touches three handlers.
    unsigned onEquipChisel(const NET_SIS_chisel& msg);
    unsigned onEquipInlay(const NET_SIS_inlay& msg);
    unsigned onUnBeset(const NET_SIS_unbeset& msg);
    unsigned onEquipLevelUp(const NET_SIS_equip_type_change& msg);
    // Tells the window of success alone; a failure is shown as a tip.
    unsigned onEquipTurn(const NET_SIS_equip_inherit& msg);
};
