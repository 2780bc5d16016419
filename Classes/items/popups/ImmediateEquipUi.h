// Offers to equip or use an item that has just arrived.
#pragma once

#include "foundation/GameTypes.h"
#include "ui/dialogs/WorldDialog.h"

class ImmediateEquipUiFrame;

class ImmediateEquipUi : public WorldDialog<kUiImmediateEquip, ImmediateEquipUiFrame> {
public:
    static ImmediateEquipUi* getInstance() { return &singleton<ImmediateEquipUi>(); }

    static bool isOpen();
    static ImmediateEquipUiFrame* getFrame();
    void open();
    void close();
    /// Closes the pop-up when the bag has no such item.
    void setData(ItemSerial serial);

    /// Whether a new trinket is better than what is worn in its place.
    static bool is_ReplaceEquipToIndex(ItemTypeId typeId);
    /// Whether a new item is of use at once.
    static bool isopenNewItem(ItemTypeId typeId);
};
