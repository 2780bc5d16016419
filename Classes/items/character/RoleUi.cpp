/*
 * Shows a character's worn equipment beside the local player's money and bag, and handles taps,
 * drags and drops on the slots. One layer serves the local player and others alike: playerId_
 * decides, through showsLocalPlayer(), whether cells and tips come from the inventory or from
 * RemoteRoleStateMgr, and whether pieces can be moved. Loading sets the player before it fills the
 * cells; from then on updateEquipment() redraws them all from blank. The cells double as touch
 * areas, and gestures find their slot through slotUnder().
 */
#include "items/character/RoleUi.h"

#include "foundation/text/StringMgr.h"
#include "items/bag/PackageUiLayer.h"
#include "items/cells/ItemDisplay.h"
#include "items/cells/ItemNode.h"
#include "items/character/CharacterCard.h"
#include "items/inspect/RemoteRoleStateMgr.h"
#include "items/inventory/PackageManager.h"
#include "items/tips/EquipTipUi.h"
#include "ui/WindowKit.h"
#include "ui/text/CommonTexts.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

/// The tags below the first are those of the slots' placeholders.
enum Tag : int {
    // The placeholders use the slot numbers themselves as tags, so kEquipSlotCount must not exceed
    // 15.
    kTagFigure = 15,
    kTagBaibaoGold,
    kTagBagGold,
    kTagSilver,
    kTagSmeltArea,
    kTagBag,
    kTagShikongEnergy,
    kTagFirstCell = 100,
};

constexpr int kTextSmeltOnlyFromBag = 42;
constexpr int kTextFirstSlotName = 10000;

/// The two rings share a name.
std::string slotName(int slot) {
    // From the second ring on, the text number is one less than the slot: slot 0 reads text 10000,
    // and the second ring reads the same text as the slot before it.
    return uiText(kTextFirstSlotName + (slot < kEquipSecondRing ? slot : slot - 1));
}

const f_item* wornAt(ItemCell slot) {
    return PackageManager::getInstance()->getItemAt(EICT_Equipment, slot);
}

const tagEquipViewInfo* inspectedAt(ItemCell slot) {
    return RemoteRoleStateMgr::getInstance()->GetEquipInfoByIndex(EEquipPos{slot});
}

// Expects a cell that was just cleared and blanked, so a null item simply leaves the slot's name
// showing.
void showOwn(ItemNode& cell, const f_item* item) {
    if (!item)
        return;
    cell.initWithItem(item);
    // Only one's own pieces are tinted for wear, since setLaiJiuDu() looks the serial up in the
    // local inventory.
    cell.setLaiJiuDu(item->serial());
    set_PintZhi(item, &cell);
    cell.setQualityBoxScale(kWornQualityBoxScale);
    if (const f_equipment* equipment = item->asEquipment())
        showStarEffect(cell, equipment->spec().starLevel);
}

void showInspected(ItemNode& cell, const tagEquipViewInfo* equipment) {
    if (!equipment)
        return;
    cell.initWithItem(equipment);
    showStarEffect(cell, equipment->starLevel);
    showQualityFrame(cell, equipment->quality);
}

void setLabelMoney(Node* label, int64_t amount) {
    setLabelString(label, shortMoneyText(amount));
}

} // namespace

// Amounts up to 1000, negative ones included, are written in full. Above that one decimal is kept
// and the rest cut off, not rounded: 1999 gives "1.9k", 2000 gives "2.0k" and 1234567 gives
// "1234.5k".
std::string shortMoneyText(int64_t amount) {
    constexpr int kThousand = 1000;
    constexpr int kTenth = kThousand / 10;
    if (amount <= kThousand)
        return std::to_string(amount);
    return fmt::format("{}.{}k", amount / kThousand, amount % kThousand / kTenth);
}

class RoleUiLayer : public DropDragInterface {
public:
    Selectors selectors() override {
        return {{"onTidyBtnPressed", [] { PackageManager::getInstance()->reorderPackage(EICT_Bag); }}};
    }

    void onNodeLoaded() override {
        centerInTabFrame();
        for (int slot = 0; slot < kEquipSlotCount; ++slot) {
            cells_[slot] = ItemNode::addAt(child(slot), kTagFirstCell + slot);
            // The slot's name is taken over hidden; updateEquipment() below brings it up by
            // blanking the cell.
            if (cells_[slot])
                cells_[slot]->setBlankNode(MarkupLabel::createWithFontDefinition(slotName(slot), {kFontNormal}));
        }
        if (const LocalPlayer* player = localPlayer()) {
            // Has to be known before updateEquipment() runs, which chooses its source by it.
            playerId_ = player->getId();
            showFigure(child<Sprite>(kTagFigure), player->getAttribute(kAttrSex));
        }
        if (auto* bag = child<PackageUiLayer>(kTagBag))
            bag->setConType(EICT_Bag);
        updateEquipment();
        updateMoney();
    }

    void onExit() override {
        DropDragInterface::onExit();
        // The question about smelting is not removed along with this layer, so it is taken down
        // here. The reference is weak and is empty once the box has gone.
        if (smeltBox_)
            smeltBox_->removeFromParent();
    }

    RoleId getPlayerId() const { return playerId_; }

    void setPlayerId(RoleId roleId) {
        playerId_ = roleId;
        updateEquipment();
    }

    void updateEquipment() {
        for (ItemCell slot = 0; slot < kEquipSlotCount; ++slot) {
            ItemNode* cell = cells_[slot];
            if (!cell)
                continue;
            // Both calls are needed: clearMarks() resets tint, effect and frame scale, while
            // setBlank() hides the icon, count and bind mark and shows the slot's name.
            cell->clearMarks();
            cell->setBlank();
            if (showsLocalPlayer())
                showOwn(*cell, wornAt(slot));
            else
                showInspected(*cell, inspectedAt(slot));
        }
    }

    void updateMoney() {
        const PackageManager* inventory = PackageManager::getInstance();
        setLabelString(child(kTagBaibaoGold), inventory->baibaoGold());
        setLabelString(child(kTagBagGold), inventory->bagGold());
        // Only the silver is shortened; the other amounts are shown in full.
        setLabelMoney(child(kTagSilver), inventory->silver());
        setLabelString(child(kTagShikongEnergy), inventory->shikongEng());
    }

    EItemConType getConType() const override { return EICT_Equipment; }
    void setItemSelect(ItemCell) {}

    /// Another player's slots take the touch too, so that a tap reaches them, but hold nothing to drag.
    short getItemBegin(const Touch& touch, eGetResult& result) override {
        const ItemCell slot = slotUnder(touch);
        result = slot == kNoCell ? kMiss : kHit;
        return showsLocalPlayer() ? slot : kNoCell;
    }

    short getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) override {
        // While another player is shown, no slot accepts a drop, but the smelting area still
        // works.
        const ItemCell slot = showsLocalPlayer() ? slotUnder(touch) : kNoCell;
        result = slot == kNoCell ? kMiss : kHit;
        // A slot takes precedence over the smelting area. Smelting reports a miss as well, so the
        // item stays where it is until the player confirms.
        if (slot == kNoCell && isTouchOnNodeContent(child(kTagSmeltArea), touch))
            smelt(sourceType, sourceCell);
        return slot;
    }

    bool onClicked(const Touch& touch) override {
        const ItemCell slot = slotUnder(touch);
        if (slot == kNoCell)
            return false;
        if (!showsLocalPlayer())
            return showTipOf(inspectedAt(slot), slot);
        const f_item* item = wornAt(slot);
        // An empty slot, or an item that is no equipment, gives null; no tip opens and the click
        // counts as not handled.
        return showTipOf(item ? item->asEquipment() : nullptr, slot);
    }

    // Takes the piece off by moving it to a free cell of the bag. With a full bag it stays on, and
    // a text says why.
    bool onDoubleClicked(const Touch& touch) override {
        const ItemCell slot = slotUnder(touch);
        if (slot == kNoCell || !showsLocalPlayer())
            return false;
        PackageManager* inventory = PackageManager::getInstance();
        const ItemCell freeCell = inventory->getBlankSpace(EICT_Bag);
        if (freeCell != kNoCell)
            inventory->changeItemPosition(EICT_Equipment, EICT_Bag, slot, freeCell);
        else
            showTipText(kTextBagFull);
        return freeCell != kNoCell;
    }

private:
    bool showsLocalPlayer() const { return RoleManager::getInstance()->isLocal(playerId_); }

    ItemCell getItemUnderPoint(Vec2 point) const {
        // Cells can be null where the layout has no placeholder. If two areas overlap, the lower
        // slot wins.
        const auto found =
            std::ranges::find_if(cells_, [&](ItemNode* cell) { return cell && cell->touchArea().contains(point); });
        return found == cells_.end() ? kNoCell : static_cast<ItemCell>(found - cells_.begin());
    }

    // touchArea() is in the space of the cells' parent, so the touch is converted before the
    // comparison.
    ItemCell slotUnder(const Touch& touch) const { return getItemUnderPoint(toNodeSpace(touch.location)); }

    // Serves owned pieces and inspected records alike; the tip's buttons to show and unequip
    // appear only for the local player.
    template <class Equipment>
    bool showTipOf(const Equipment* equipment, ItemCell slot) const {
        if (!equipment)
            return false;
        EquipTipUi* tip = EquipTipUi::getInstance();
        tip->open();
        tip->setBtnState(/*sell=*/false, /*show=*/showsLocalPlayer(), /*equip=*/false, /*unequip=*/showsLocalPlayer());
        // The slot came from getItemUnderPoint(), which skips null cells, so this one exists.
        tip->showUi(toWorldSpace(cells_[slot]->position()), equipment);
        return true;
    }

    void smelt(EItemConType con, ItemCell cell) {
        if (con != EICT_Bag) {
            showTipText(kTextSmeltOnlyFromBag);
        } else if (const f_item* item = PackageManager::getInstance()->getItemAt(con, cell)) {
            // Keeps the serial rather than the pointer or the cell, because the item may have
            // moved or gone by the time the player confirms.
            const auto confirm = [serial = item->serial()] { PackageManager::getInstance()->deleteItem(serial); };
            smeltBox_ = askToSmelt(*item).onOk(this, confirm).get();
        }
    }

    std::array<ItemNode*, kEquipSlotCount> cells_{};
    RoleId playerId_ = kNoId;
    Weak<MessageBoxUi> smeltBox_;
};

Ref<Node> RoleUi::openUi() {
    return loadLayout<RoleUiLayer, PackageUiLayer>("roleui");
}

RoleId RoleUi::getPlayerId() const {
    // kNoId stands for a window that has no layer at the moment.
    return layer() ? layer()->getPlayerId() : kNoId;
}

void RoleUi::setPlayerId(RoleId roleId) {
    tellLayer(&RoleUiLayer::setPlayerId, roleId);
}

void RoleUi::updateEquipment() {
    tellLayer(&RoleUiLayer::updateEquipment);
}

void RoleUi::updateMoney() {
    tellLayer(&RoleUiLayer::updateMoney);
}
