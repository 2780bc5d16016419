// The base of the forging window's five tabs, and what they share: slots that remember serials, tips and labels.
#pragma once

#include "items/forging/SelectItemUi.h"
#include "items/inventory/PackageManager.h"
#include "ui/dragdrop/DropDragInterface.h"
#include "ui/layout/UiNode.h"

#include <functional>
#include <vector>

class ItemNode;

namespace engine {
class RichLabel;
}

/// A tab keeps only serials and looks its items up again at each refresh, so an item that has gone shows as empty.
class StrengthenUiNode : public UiNode, public SelectItemUi::SelectItemUiDelegate {
public:
    using eGetResult = DropDragInterface::eGetResult;

    /// Takes the shown position.
    virtual void onInit();
    virtual void onDestory() {}
    /// Moves into sight and offers the tab's kinds of item in the picker.
    virtual void show();
    /// Moves out of sight below the window, lets go of the main equipment and empties the picker.
    virtual void hide();
    virtual void updateUi() {}
    virtual bool onClicked(const Touch&) { return false; }
    virtual short getItemBegin(const Touch& touch, eGetResult& result);
    virtual short getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell);
    void onDoubleClicked(short) override {}
    bool dragItemShowNum() override { return false; }

    ItemSerial equipmentSerial() const { return equipmentSerial_; }
    bool hasEquipment() const { return equipmentSerial_ != kNoSerial; }
    /// The main slot's equipment while it is still owned.
    f_equipment* equipment() const;

protected:
    /// The kinds of bag item that the picker lists while the tab is shown.
    virtual std::vector<ePackageItemType> acceptedKinds() const = 0;

    static PackageManager& inventory() { return *PackageManager::getInstance(); }
    /// The item of a picker cell, or null.
    static f_item* pickedItem(short cell);
    /// Whether the item came from the picker and the finger is on that child.
    bool isDropOn(const Touch& touch, EItemConType sourceType, int tag) const;
    /// Adds an empty item cell at a slot's place.
    ItemNode* addCellAt(int slotTag, int cellTag);
    /// Adds a markup label over a marker, drawn at three quarters so that small text stays sharp.
    engine::RichLabel* addLabelAt(int markerTag, int labelTag, bool topLeft);
    /// Touch sprites are tapped even when the tab is out of sight, which cannot happen on the screen, so nothing more.
    void onSlotTapped(int slotTag, std::function<void()> action);
    void showEquipTipAt(int slotTag, const f_equipment* shown) const;
    void showItemTipAt(int slotTag, const f_item* shown) const;
    Vec2 worldPositionOf(int tag) const;
    static void showCell(ItemNode* cell, const f_item* item, bool withQuality);

    ItemSerial equipmentSerial_ = kNoSerial;

private:
    Vec2 shownPosition_;
};

/// The name of an equipment attribute in the forging tabs; empty for one that they do not name.
std::string getEquipAttrString(ERoleAttribute attribute);
