// What the inventory asks of the features that show it or lie above it: the grids, the character and forging windows,
// the skill bar, the chat and the portrait. Those features fill the hooks and connect to the signals at start-up.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/Hook.h"
#include "foundation/Signal.h"
#include "world/roles/QuestState.h"

#include <string>

class f_item;

/// The hooks have the names and arguments of the calls that fill them.
struct PackageHooks {
    Hook<void(const std::string& text)> showSystemLine;
    Hook<QuestState(int questId)> getQuestState{QuestState::NotListed};
    /// One of the server's eight event flags.
    Hook<int(int index)> get_ActyYunData;
    /// The beginner's guide, told that a piece was put on.
    Hook<void(ItemSerial serial)> onEquipItem;
    /// The warehouse keeper who opened the storage.
    Hook<RoleId()> npcRoleId;

    // Offering a new item at once.
    Hook<bool(ItemTypeId typeId)> isopenNewItem;
    Hook<bool(ItemTypeId typeId)> is_ReplaceEquipToIndex;
    /// Opens the offer for that item.
    Hook<void(ItemSerial serial)> offerAtOnce;

    // The portrait: an icon that flies to the bag, and the hint that something can be done.
    Hook<void(const f_item& item)> addObtainGoodsItem;
    Hook<void()> show_Ti_Shi;

    // What the windows of other features show of the inventory, each refreshed by its own signal.
    c_signal<void> bagChanged;
    c_signal<void> storageChanged;
    /// A type's cool-down, as the share of it that is left.
    c_signal<void, ItemTypeId, float> cooldownChanged;
    c_signal<void> equipmentChanged;
    /// The lists of the forging picker: the bag's items, and the worn equipment.
    c_signal<void> pickerBagChanged;
    c_signal<void> pickerEquipmentChanged;
    /// The skill bar's potions and the item it used, and the skill window's shared materials.
    c_signal<void> medicineChanged;
    c_signal<void> usedItemChanged;
    /// The server's answer that an item was used.
    c_signal<void, ItemSerial> itemUsed;
    c_signal<void> skillMaterialsChanged;
    c_signal<void> mercenaryChanged;
    c_signal<void> mountChanged;
    /// The chat, opened on the loudspeaker's channel.
    c_signal<void> loudspeakerOpened;

    // The windows that show the purses, the recharged total and the spending.
    c_signal<void> roleMoneyChanged;
    c_signal<void> storeMoneyChanged;
    c_signal<void> storeExploitsChanged;
    c_signal<void> auctionMoneyChanged;
    c_signal<void> talkMoneyChanged;
    c_signal<void> gambleMoneyChanged;
    c_signal<void> vipChanged;
    c_signal<void> rechargeChanged;
    c_signal<void> spendingChanged;
};

PackageHooks& packageHooks();
