/*
 * Offers a newly arrived bag item with its icon, name and one button, and decides which arrivals
 * deserve the offer. ImmediateEquipUi opens the frame and passes it an item found by serial;
 * without an open frame setData shows nothing, so open comes first. The frame keeps just the
 * serial and looks the item up again at a touch or press. The button puts on equipment, uses an
 * openable item or opens the window named by its NewItemInfo, then closes the pop-up. The two
 * static checks work without the frame.
 */
#include "items/popups/ImmediateEquipUi.h"

#include "combat/book/SkillMaterial.h"
#include "combat/skills/SkillManager.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/ForgingWindow.h"
#include "items/inventory/PackageManager.h"
#include "items/popups/PopupTexts.h"
#include "items/tips/EquipTipUi.h"
#include "items/tips/ItemTip.h"
#include "ui/WindowKit.h"
#include "ui/widgets/TouchedSprite.h"
#include "ui/windows/UiBackground.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleManager.h"

using namespace popup_texts;

namespace {

// Both ends count, so this covers three types.
constexpr ItemTypeRange kSkillMaterials{1300037, 1300039};
constexpr ItemTypeRange kFragments{1200008, 1200014};
constexpr ItemTypeId kTypeCloakMaterial = 1400004;
constexpr int kTopCloakLevel = 20;

// A skill counts when it is opened, below the top level and not the basic attack. Its material
// must be this very type and also pass isInBag, so holding the item is not enough by itself.
bool raisesSomeSkill(ItemTypeId typeId) {
    return std::ranges::any_of(SkillManager::getInstance()->getSkills(), [typeId](const SkillDataEx& skill) {
        const int id = skill.data.ID;
        const bool canBeRaised =
            skill.opened && skillLevelOf(id) < kTopSkillLevel && skillNumberOf(id) != kBasicAttackNumber;
        const SkillMaterial material(id);
        return canBeRaised && material.typeId == typeId && material.isInBag();
    });
}

// A higher type id counts as better, and an empty cell loses to anything. The same type again is
// no improvement: 9000010 over a worn 9000010 gives false.
bool isBetterThanWorn(ItemTypeId typeId, EEquipPos slot) {
    const f_item* worn = PackageManager::getInstance()->getItemAt(EICT_Equipment, static_cast<ItemCell>(slot));
    return !worn || worn->typeId() < typeId;
}

// Shortcuts other than these three, such as Inlay or Upgrade, open nothing here.
void openWindowFor(ItemShortcut use) {
    if (use == ItemShortcut::Identify) {
        UiBackground::openOnTab(UiBackground::kTabForging);
        tellForging(&ForgingWindow::openContent, ForgingTab::Identify);
    } else if (use == ItemShortcut::Mount) {
        UiBackground::openOnTab(UiBackground::kTabMount);
    } else if (use == ItemShortcut::Skills) {
        UiBackground::openOnTab(UiBackground::kTabSkills);
    }
}

void takeUp(const f_item& item) {
    PackageManager* inventory = PackageManager::getInstance();
    const ItemTypeData& type = inventory->getItemTypeData(item.typeId());
    if (!type.isValid())
        return;
    if (isEquipType(item.typeId()))
        inventory->putonEquip(item.serial());
    else if (type.category == ItemCategory::Openable)
        inventory->useBagItem(item.serial());
    else
        openWindowFor(inventory->getNewItemInfo(item.typeId()).gotoui);
}

void describe(const f_item& item, Vec2 point) {
    if (const f_equipment* equipment = item.asEquipment()) {
        EquipTipUi::getInstance()->open();
        EquipTipUi::getInstance()->showUi(point, equipment);
    } else {
        ItemTip::getInstace()->open();
        ItemTip::getInstace()->showUi(point, &item);
    }
}

} // namespace

class ImmediateEquipUiFrame : public TouchedSprite {
public:
    ImmediateEquipUiFrame() : TouchedSprite(kTouchDialog) {}

    Selectors selectors() override {
        return {{"onEquipBtn", &ImmediateEquipUiFrame::onEquipBtn},
                {"onCloseBtn", [] { ImmediateEquipUi::getInstance()->close(); }}};
    }

    void onNodeLoaded() override {
        placeholder_ = child(kTagPlaceholder);
        cell_ = ItemNode::addAt(placeholder_, kTagCell);
        setAllChildernButtonPriority(this, kTouchDialog);
    }

    bool ccTouchBegan(const Touch& touch) override {
        if (!isTouchOnNodeContent(placeholder_, touch))
            return false;
        if (const f_item* item = PackageManager::getInstance()->getItem(EICT_Bag, serial_))
            describe(*item, placeholder_->worldBounds().center());
        return true;
    }

    // The serial is stored before the type is checked, so touches and presses refer to the new
    // item even if its type has no valid row.
    void setData(const f_item& item) {
        serial_ = item.serial();
        if (cell_)
            cell_->setDataId(item.typeId());
        const ItemTypeData& type = PackageManager::getInstance()->getItemTypeData(item.typeId());
        if (!type.isValid())
            return;

        const bool opens = type.category == ItemCategory::Openable;
        const bool isWorn = !opens && isEquipType(item.typeId());
        setLabelString(child(kTagName), type.name);
        setNodeVisible(child(kTagEquipmentMark), isWorn);
        setBtnTitle(child<Button>(kTagButton), opens ? kOpenNow : isWorn ? kEquipNow : kUseNow);
    }

private:
    // Numbered from 0 in this order; a tag inserted in the middle shifts those after it and breaks
    // the lookups by child().
    enum Tag : int { kTagPlaceholder, kTagButton, kTagCell, kTagName, kTagEquipmentMark };

    // Looks through getItem without naming a container, and closes the pop-up even when the item
    // is gone.
    void onEquipBtn() {
        if (const f_item* item = PackageManager::getInstance()->getItem(serial_))
            takeUp(*item);
        ImmediateEquipUi::getInstance()->close();
    }

    // A serial and not a pointer, since the item may leave the inventory while the pop-up is open.
    ItemSerial serial_ = kNoSerial;
    Node* placeholder_ = nullptr;
    ItemNode* cell_ = nullptr;
};

bool ImmediateEquipUi::isOpen() {
    return WorldDialog::isOpen();
}

ImmediateEquipUiFrame* ImmediateEquipUi::getFrame() {
    return getUiLayer();
}

void ImmediateEquipUi::open() {
    if (ImmediateEquipUiFrame* frame = openLayer("immediatelyequipui"))
        frame->setPosition(engine::screenSize().center());
}

void ImmediateEquipUi::close() {
    closeLayer();
}

void ImmediateEquipUi::setData(ItemSerial serial) {
    const f_item* item = PackageManager::getInstance()->getItem(EICT_Bag, serial);
    if (!item)
        close();
    else if (ImmediateEquipUiFrame* frame = getFrame())
        frame->setData(*item);
}

// A ring is welcome if the first ring cell is empty; otherwise the second cell alone decides, by
// being empty or holding a lower type id. The first and last trinket slots compare with their own
// cell, and other slots give false.
bool ImmediateEquipUi::is_ReplaceEquipToIndex(ItemTypeId typeId) {
    PackageManager* inventory = PackageManager::getInstance();
    const EEquipPos slot = inventory->getEquipTypeData(typeId).slot;
    if (slot == kEquipFirstRing)
        return !inventory->getItemAt(EICT_Equipment, kEquipFirstRing) || isBetterThanWorn(typeId, kEquipSecondRing);
    return (slot == kEquipFirstTrinket || slot == kEquipLastTrinket) && isBetterThanWorn(typeId, slot);
}

bool ImmediateEquipUi::isopenNewItem(ItemTypeId typeId) {
    const PackageManager* inventory = PackageManager::getInstance();
    const NewItemInfo info = inventory->getNewItemInfo(typeId);
    if (info.itemid == kNoId)
        return false;

    const int held = inventory->getItemNumber(EICT_Bag, typeId);
    if (kSkillMaterials.contains(typeId))
        return raisesSomeSkill(typeId);
    // Fragments go by how many of toitemid the bag holds, not by their own number: with num 10,
    // nine are too few.
    if (kFragments.contains(typeId))
        return inventory->getItemNumber(EICT_Bag, info.toitemid) >= info.num;
    if (typeId == kTypeCloakMaterial)
        return held > 0 && localPlayer() && localPlayer()->getRideLv() < kTopCloakLevel;
    return held > 0;
}
