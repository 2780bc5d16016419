// What the player owns on the stand-in server. Other features reach it with feature<SampleInventory>(); every change
// made through its functions is also reported to the client. The item types are in sample/items/types/.
#pragma once

#include "foundation/Signal.h"
#include "foundation/net/InitialState.h"
#include "items/inventory/ItemMessages.h"
#include "server/Answers.h"

#include <list>

class SampleWorld;

/// Diamonds are the recharged baibao gold, crystals the bag gold.
enum class Currency { Silver, Diamonds, Crystals };

/// Every stack is kept as a tagEquip, whose spec is unused for a plain item. A pointer is good until the stack goes.
class SampleInventory : public Answers {
public:
    explicit SampleInventory(StandInServer& server);

    /// A stack with a new serial that nobody owns yet. Equipment has its type's quality and attributes.
    tagEquip makeItem(ItemTypeId typeId, int count = 1);

    /// Tops up the bag's stacks and starts new ones. Without room for all it gives nothing and answers false.
    bool give(ItemTypeId typeId, int count = 1, ObtainReason reason = ObtainReason::Loot);
    /// Puts this very stack into the bag's first free cell, or into a given empty place. Null without room.
    tagEquip* give(const tagEquip& stack, ObtainReason reason = ObtainReason::Loot);
    tagEquip* put(tagEquip stack, EItemConType con, ItemCell cell, ObtainReason reason = ObtainReason::Silent);

    /// Take from the bag's stacks of a type, or from one stack anywhere. With too few they take none and answer false.
    bool take(ItemTypeId typeId, int count = 1);
    bool takeFromStack(ItemSerial serial, int count);
    /// Takes everything, for a test that wants to start with nothing.
    void takeAll();

    void repairWornEquipment();

    tagEquip* find(ItemSerial serial);
    tagEquip* at(EItemConType con, ItemCell cell);
    /// These look at the bag.
    tagEquip* firstOfType(ItemTypeId typeId);
    int count(ItemTypeId typeId) const;
    int freeCells() const;
    bool hasRoomFor(ItemTypeId typeId, int count) const;
    const std::list<tagEquip>& stacks() const { return stacks_; }

    int64_t money(Currency currency) const { return money_[static_cast<size_t>(currency)]; }
    /// A negative change pays. False, with nothing changed, when the player cannot afford it.
    bool changeMoney(Currency currency, int64_t change);
    /// Diamonds that a payment brings, which the client adds to what the account has recharged.
    void recharge(int64_t diamonds);

    /// Lets a feature decide what using a type does; it answers 0, and one piece is then used up, or an error code.
    void setUse(ItemTypeId typeId, std::function<int()> effect) { uses_[typeId] = std::move(effect); }

    /// With the type of which the player has gained or lost pieces.
    c_signal<void, ItemTypeId> countChanged;
    c_signal<void, ItemTypeId> itemUsed;

    /// The client learns of these when it enters the world.
    int16_t bagCapacity = 40;
    int16_t storageCapacity = 30;

private:
    // SampleInventory.cpp
    void stockNewRole();
    ItemCell firstFreeCell();
    void setCount(tagEquip& stack, int count, ObtainReason reason);
    void onStateRequest(const NET_SIC_get_role_init_state& request);

    // SampleInventoryMoves.cpp
    void moveBetween(tagEquip& stack, EItemConType con, ItemCell cell);
    int wearingError(const tagEquip* stack, EEquipPos slot) const;
    void showWornEquipment();
    void sendWornValues();
    void onMove(const NET_SIC_item_position_change& request);
    void onMoveBetween(const NET_SIC_item_position_change_extend& request);
    void onStack(const NET_SIC_stack_item& request);
    void onReorder(const NET_SIC_item_reorder& request, MessageReader& tail);
    void onReorderSome(const NET_SIC_item_reorder_extend& request, MessageReader& tail);
    void reorder(EItemConType con, const std::vector<CellMove>& moves);
    void onEquip(const NET_SIC_equip& request);
    void onUnequip(const NET_SIC_unequip& request);
    void onEquipRide(const NET_SIC_Equip_ride& request);
    void onUnequipRide(const NET_SIC_UnEquip_ride& request);
    bool isKungfuBook(const tagEquip* stack) const;
    void onEquipKungfu(const NET_SIC_equip_kungfu& request);
    void onUnequipKungfu(const NET_SIC_unequip_kungfu& request);

    // SampleInventoryUse.cpp
    int applyUse(ItemTypeId typeId);
    void onUse(const NET_SIC_use_item& request);
    void onSmelt(const NET_SIC_role_putdown_item& request);
    void onExtend(const NET_SIC_bag_extend& request);
    void onLearnSkill(const NET_SIC_learn_skill& request);
    void onRepair(const NET_SIC_abrase_stone& request);
    void onLuck(const NET_SIC_use_luck_you& request);
    void onMergeBooks(const NET_SIC_Kungfu_Exp_Up& request);

    SampleWorld& world_;
    RoleId owner_ = kNoId;
    std::list<tagEquip> stacks_;
    std::array<int64_t, 3> money_{};
    ItemSerial lastSerial_ = 0;
    /// The values with which the role entered the world, to which its equipment adds.
    std::map<ERoleAttribute, int> bareValues_;
    std::map<ItemTypeId, std::function<int()>> uses_;
};
