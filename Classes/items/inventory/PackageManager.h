// The client's copy of all that the local player owns, and every request about it, as other features see it.
// An item never moves before the server has answered: a request locks it, and the answer moves and unlocks it.
// The answers themselves, with the message records, are in PackageHandlers.h.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/net/MessageHandlers.h"
#include "items/inventory/ItemContainer.h"
#include "items/model/ItemTypes.h"

#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

/// The first pieces of each class, which the forging picker leaves out.
bool isStarterEquipment(ItemTypeId typeId);

/// The item pointers that it hands out last only until the next message: keep the serial instead.
class PackageManager {
public:
    static PackageManager* getInstance();

    PackageManager() { cacheAllItemTypeData(); }

    void init();
    void update(float seconds);
    /// Drops the items. Capacities, money and cool-downs stay.
    void destroy();

    // Finding and locking items: PackageManager.cpp.

    /// Null for the kinds of container that are not the inventory's own.
    const ItemContainer* getItemMap(EItemConType con) const;
    int getCapacity(EItemConType con) const;

    f_item* getItem(ItemSerial serial) const;
    f_item* getItem(EItemConType con, ItemSerial serial) const;
    f_item* getItem(EItemConType con, auto cellOrType) const = delete;
    f_item* getItemAt(EItemConType con, ItemCell cell) const;
    /// The smallest stack of a type; the second form prefers the stacks that are bound, or those that are not.
    f_item* getItemOfType(EItemConType con, ItemTypeId typeId) const;
    f_item* getItemOfType(EItemConType con, ItemTypeId typeId, bool bound) const;
    /// Null also when the serial is that of a plain item.
    f_equipment* getEquipment(ItemSerial serial) const;

    /// Whether this very object lies in one of the containers.
    bool owns(const f_item& item) const { return getItem(item.serial()) == &item; }

    ItemCell getItemPos(EItemConType con, ItemSerial serial) const;
    int getItemNumber(EItemConType con, ItemTypeId typeId) const;
    /// How many cells of the bag are free, and the first of them.
    int getBlankCount(EItemConType con) const;
    ItemCell getBlankSpace(EItemConType con) const;
    /// The bag's items that a shop's "sell all" takes.
    std::vector<ItemSerial> getSellAll() const;

    void lockItem(EItemConType con, ItemSerial serial, bool refresh);
    void unLockItem(EItemConType con, ItemSerial serial, bool refresh);
    void lockItemAt(EItemConType con, ItemCell cell, bool refresh);
    void unLockItemAt(EItemConType con, ItemCell cell, bool refresh);
    void lockAllItems(EItemConType con, bool refresh);
    void unLockAllItems(EItemConType con, bool refresh);
    bool hasLockItem(EItemConType con) const;
    void updateUiWithConType(EItemConType con);

    // Types and their pictures: PackageTables.cpp. An unknown type gives the shared invalid row.

    const ItemTypeData& getItemTypeData(ItemTypeId typeId) const;
    const EquipTypeData& getEquipTypeData(ItemTypeId typeId);
    /// The cost of an owned equipment's next star.
    ConsolidData getConsolidData(ItemSerial serial);
    NewItemInfo getNewItemInfo(ItemTypeId typeId) const;
    /// The question and the two prices of buying cell number `num`; false when it is not for sale.
    bool getUnpackMsg(int num, std::string& message, int& bagGoldCost, int& baibaoGoldCost) const;

    /// Each makes sure that the frame cache has the picture.
    std::string getIconFrameName(ItemTypeId typeId) const;
    static SpriteFrame* getIconFrameByName(const std::string& name);
    static std::string getSelectFrameName();

    // Moving and sorting: PackageMoves.cpp, PackageSorting.cpp.

    /// Moves, merges or splits inside one container. A count of 0 is the whole stack.
    void changeItemPosition(EItemConType con, ItemCell from, ItemCell to, int count);
    /// Equips, unequips, deposits or withdraws. The whole stack moves, whatever the count.
    void changeItemPosition(EItemConType fromCon, EItemConType toCon, ItemCell from, ItemCell to, int count = 0);
    void reorderPackage(EItemConType con);

    // Money: PackageMoney.cpp.

    int64_t silver() const { return silver_; }
    /// The premium currency that is recharged (diamonds), and the one that is earned (crystals).
    int64_t baibaoGold() const { return baibaoGold_; }
    int64_t bagGold() const { return bagGold_; }
    int64_t shikongEng() const { return shikongEng_; }
    int64_t totalChargeYuanBao() const { return totalRecharged_; }
    int32_t totalSpentGold() const { return totalSpent_; }
    uint8_t doubleRechargeFlag() const { return doubleRechargeFlag_; }

    void setTotalChargeYuanBao(int64_t total);
    void setShikongEng(int64_t energy);
    bool get_isShangBeiChongZhi() const;
    bool IsConsumeEnoughYB(uint8_t tier) const;
    bool IsGetRewardAlready(uint8_t tier) const;
    void ToCharge();

    /// Offers to buy the next cell.
    void doAddBlank(Extension kind);
    void extendPackage(ItemSerial payment, Extension kind);
    void useYuanbaoToExpendPackage() { extendPackage(kNoSerial, Extension::Bag); }
    void useYuanbaoToExpendStorage() { extendPackage(kNoSerial, Extension::Storage); }

    // Using and discarding: PackageUse.cpp.

    void useBagItem(const f_item* item);
    void useBagItem(ItemSerial serial) { useBagItem(getItem(EICT_Bag, serial)); }
    void useBagItemAt(ItemCell cell) { useBagItem(getItemAt(EICT_Bag, cell)); }
    /// For automatic play: neither waits for the answer to the previous use nor holds up the next.
    void useDrugItem_AutoProtece(const f_item* item);
    void onZhuanSheng();
    void deleteItem(ItemSerial serial);

    bool isCDItem(ItemTypeId typeId) const { return cooldowns_.contains(typeId); }
    /// The seconds left of a type's cool-down.
    float getXiaoPingTime(ItemTypeId typeId) const;
    void showErrorInfoByUseItem(int error);
    void showSpecialInfoByUseItem(ItemTypeId typeId, RoleId userId);

    // Equipment and mounts: PackageEquipment.cpp.

    void putonEquip(ItemSerial serial);
    void putdownEquip(ItemSerial serial);
    void equipRide(ItemSerial serial);
    void unEquipRide(ItemSerial serial);
    static bool canAutoEquip(ItemTypeId typeId);

    // Merging two kungfu books: PackageKungfu.cpp.

    void kungfuMergeInBag();
    void confirmKungfuMerge();
    void missKungfuMerge();
    /// Whether to merge without asking from now on: in the bag, and onto a worn book.
    void toSignleMergeInBagTip(bool skipQuestion);
    void toSignleMergeTIp(bool skipQuestion);

    // Forging: PackageForging.cpp.

    void strengthenEquip(ItemSerial serial, bool guaranteed);
    void inlayEquip(ItemSerial serial, const InlayEntries& entries);
    void unbesetEquip(ItemSerial serial, uint8_t hole);
    void indentifyEquip(ItemSerial equipment, ItemSerial material);
    void equipLevelUp2(ItemSerial serial, ItemTypeId material1, ItemTypeId material2);
    void equipTurn(ItemSerial source, ItemSerial target);

    // What could be forged, and the lists that other windows pick from: PackagePicking.cpp.

    /// Whether a beginner could strengthen, upgrade or identify something worn with what the bag holds.
    bool isEquipmentQiangHuaNum();
    bool isEquipmentShengJiNum();
    bool isEquipmentJianDingNum();

    /// The forging picker shows the worn slots, then a group of the bag's items for each kind that was appended.
    void appendTempItemCon(ePackageItemType kind, bool refresh);
    void clearTempItemCon(bool refresh);
    void updateTempItemCon();
    f_item* getTempItemConItem(int position) const;
    /// The length of the picker's list of bag items, gaps included.
    int getTempItemConSize() const { return static_cast<int>(pickerItems_.size()); }
    int getTempItemPos(ItemTypeId typeId) const;

    /// The equipment in the bag, for the mercenaries.
    void updatr_Temp_Equip_Con_Bag();
    f_item* getEquipItemConBagItem(int index) const;

protected:
    // Only the handlers, a class derived from this one, use what follows.
    /// Where an answer puts an item.
    struct Placement {
        f_item* item;
        EItemConType container;
        ItemCell cell;
        int16_t count;
        /// Only the item that was moved can be used up by it.
        bool usedUp = false;
    };

    struct MergePair {
        ItemSerial dragged = kNoSerial;
        ItemSerial target = kNoSerial;
    };

    ItemContainer* container(EItemConType con);
    void setLocked(f_item* item, bool locked, EItemConType con, bool refresh);
    /// Wherever the item lies.
    void unLockOwnedItem(ItemSerial serial);
    static RoleId keeperOf(EItemConType con);
    static void refreshGrids();
    static void refreshPortraitHint();
    static void refreshHints();
    void cacheAllItemTypeData();

    // Arrivals and departures: PackageArrivals.cpp.
    void addNewItem(std::unique_ptr<f_item> item);
    void receiveItem(const f_item& item);
    void announceGain(ItemTypeId typeId, int count) const;

    void requestEquip(EItemConType fromCon, ItemCell from, ItemCell slot);
    void requestKungfuEquip(EItemConType fromCon, ItemCell from, ItemCell slot);
    void requestUnequip(EItemConType wornCon, ItemCell slot, ItemCell bagCell);
    void requestStorageMove(EItemConType fromCon, EItemConType toCon, ItemCell from, ItemCell to);
    bool canPlace(std::span<const Placement> placements) const;
    bool place(std::span<const Placement> placements);

    void offerRecharge(const std::string& lead = {});

    void useLuckItem(const f_item& item);
    void useOrdinaryItem(const f_item& item);
    void startCooldowns(ItemTypeId typeId);

    EEquipPos chooseRingSlot();
    void endRideRequest();

    void beginKungfuMerge(const f_item& dragged, const f_item& target);

    void showForgingGain(ItemSerial serial);

    bool isForgeable(const f_item& item) const;
    bool isOfferedByPicker(const f_item& item);
    bool hasMaterial(const EquipTypeData::Material& material) const;

    MessageHandlers handlers_;

    ItemContainer bag_;
    ItemContainer storage_;
    ItemContainer equipment_;
    ItemContainer kungfu_;
    bool itemsReceived_ = false;

    int64_t baibaoGold_ = 0;
    int64_t bagGold_ = 0;
    int64_t silver_ = 0;
    int64_t shikongEng_ = 0;
    int64_t totalRecharged_ = 0;
    int32_t totalSpent_ = 0;
    uint32_t takenSpendingRewards_ = 0;
    uint8_t doubleRechargeFlag_ = 0;

    std::unordered_map<ItemTypeId, ItemTypeData> itemTypes_;
    std::unordered_map<ItemTypeId, EquipTypeData> equipTypes_;
    std::unordered_map<int, ConsolidData> starCosts_;

    std::map<ItemTypeId, float> cooldowns_;
    RoleId cooldownOwner_ = kNoId;
    /// False from a request to use an item until its answer.
    bool mayUse_ = true;

    /// The slots that unanswered requests asked for, by the serial of the item that is to go there.
    std::map<ItemSerial, ItemCell> pendingEquips_;
    std::map<ItemSerial, ItemCell> pendingKungfuEquips_;
    std::vector<ItemSerial> pendingRides_;
    MergePair mergePair_;

    std::vector<ePackageItemType> pickerKinds_;
    std::vector<ItemSerial> pickerItems_;
    std::vector<ItemSerial> bagEquipment_;
};
