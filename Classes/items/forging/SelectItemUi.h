// The forging window's item picker: the twelve worn slots and a paged grid of the bag items that the current tab takes.
#pragma once

#include "items/forging/StrengthenUi.h"
#include "items/model/ItemRecords.h"

class SelectItemUiLayer;

/// Lives as long as the process, and knows the picker's layer while it is on the screen.
class SelectItemUi {
public:
    /// What a forging tab does with a double tap on a picker cell.
    class SelectItemUiDelegate {
    public:
        virtual ~SelectItemUiDelegate() = default;

        /// `cell` is a place of the inventory's picker list: PackageManager::getTempItemConItem() resolves it.
        virtual void onDoubleClicked(short cell) = 0;
        virtual bool dragItemShowNum() = 0;
    };

    static SelectItemUi* getInstance();

    ForgingTab get_type() const { return type_; }
    void set_type(ForgingTab type) { type_ = type; }

    void setDoubleClickDelegate(SelectItemUiDelegate* delegate);
    /// Recomputes the hint marks of the worn slots.
    void updateEquipment();
    void updateEquipPack();
    void updateSelectItemPack();

    /// A cell's square on the screen; empty while the picker is closed.
    Rect getItemRect(short cell) const;
    bool isEquipPackItem(ItemSerial serial) const;
    bool isItemPackItem(ItemSerial) const { return false; }

    // The layer registers itself.
    void attach(SelectItemUiLayer* layer) { layer_ = layer; }
    void detach(const SelectItemUiLayer* layer);

private:
    ForgingTab type_ = ForgingTab::Strengthen;
    SelectItemUiLayer* layer_ = nullptr;
};
