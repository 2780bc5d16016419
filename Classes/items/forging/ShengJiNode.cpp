/*
 * Lets the player put in one piece of equipment, shows what its upgrade takes and gives, and sends
 * the request. A drop or a double tap leads to putEquipment(), which stores the serial, and
 * updateUi() then redraws the slots from the inventory. The two material ids and the result id are
 * copies of the piece's type data; the tips, the preview and the button all read them. The
 * server's answer comes back through onServerRet(), which redraws only after a success.
 */
#include "items/forging/ShengJiNode.h"
#include "items/forging/ForgingGuide.h"

#include "items/cells/ItemNode.h"
#include "items/forging/ForgingTexts.h"
#include "items/tips/EquipTipUi.h"
#include "items/tips/TipOpening.h"
#include "ui/WindowKit.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using namespace forging_texts;

namespace {

constexpr auto kSoundUpgraded = "UISound/zhuangbeishengji";
constexpr auto kEffectUpgraded = "zhuangbeishengji";
constexpr int kZCount = 10;

constexpr Color kEnoughColor{0, 255, 0};
constexpr Color kShortColor{255, 0, 0};

} // namespace

std::vector<ePackageItemType> ShengJiNode::acceptedKinds() const {
    return {ePackageItemType::Equipment, ePackageItemType::UpgradeMaterial};
}

void ShengJiNode::onInit() {
    StrengthenUiNode::onInit();
    addCellAt(kTagEquipSlot, kTagEquipCell);
    addCellAt(kTagMaterial1Slot, kTagMaterial1Cell);
    addCellAt(kTagMaterial2Slot, kTagMaterial2Cell);
    addCellAt(kTagResultSlot, kTagResultCell);
    for (const int tag : {kTagMaterial1Count, kTagMaterial2Count}) {
        if (Node* count = child(tag))
            count->setZOrder(kZCount);
    }
    // The handlers read the fields when the slot is tapped, so they follow whichever piece is in
    // at that time.
    onSlotTapped(kTagEquipSlot, [this] { showEquipTipAt(kTagEquipSlot, equipment()); });
    onSlotTapped(kTagMaterial1Slot, [this] {
        if (material1_ != kNoId)
            openItemTip_32(worldPositionOf(kTagMaterial1Slot), material1_);
    });
    onSlotTapped(kTagMaterial2Slot, [this] {
        if (material2_ != kNoId)
            openItemTip_32(worldPositionOf(kTagMaterial2Slot), material2_);
    });
    onSlotTapped(kTagResultSlot, [this] { previewResult(); });
    setBtnEnabled(child<Button>(kTagButton), false);
    updateUi();
}

// Writes the three ids only when there is an upgrade. On false they keep their old values, and
// updateUi() clears them with forget(). A second material that isn't needed becomes kNoId, which
// the rest of the class takes as none.
bool ShengJiNode::readUpgrade(const f_equipment& piece) {
    const EquipTypeData& type = inventory().getEquipTypeData(piece.typeId());
    if (type.upgradeTypeId == kNoId)
        return false;
    material1_ = type.material1.typeId;
    material2_ = type.material2.isNeeded() ? type.material2.typeId : kNoId;
    result_ = type.upgradeTypeId;
    return true;
}

// The serial goes too; otherwise putEquipment() would take the same piece, put in again, for one
// already shown.
void ShengJiNode::forget() {
    equipmentSerial_ = kNoSerial;
    material1_ = kNoId;
    material2_ = kNoId;
    result_ = kNoId;
}

// Each refusal returns before the serial changes, so a piece already in the slot stays there.
void ShengJiNode::putEquipment(const f_item& item) {
    if (!isEquipType(item.typeId()) || inventory().getItemTypeData(item.typeId()).category != ItemCategory::Forgeable)
        return showTip(kCannotBeUpgraded);
    playSound(kSoundPutItem);
    if (inventory().getEquipTypeData(item.typeId()).upgradeTypeId == kNoId)
        return showTipText(kNoUpgrade);
    if (item.serial() == equipmentSerial_)
        return;
    equipmentSerial_ = item.serial();
    // Enabling comes before updateUi(), which has the last word and disables the button again if
    // the type names no first material.
    if (const f_equipment* piece = equipment(); piece && readUpgrade(*piece))
        setBtnEnabled(child<Button>(kTagButton), true);
    updateUi();
    tellGuide(&ForgingGuide::onEquipLevelupEquipPut);
}

short ShengJiNode::getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) {
    if (const f_item* item = pickedItem(sourceCell); item && isDropOn(touch, sourceType, kTagEquipSlot))
        putEquipment(*item);
    // The base class settles the result and the returned cell, whether or not the piece was
    // accepted.
    return StrengthenUiNode::getItemEnd(touch, result, sourceType, sourceCell);
}

// A double tap on a material does nothing, while dropping one on the equipment slot brings up the
// refusal tip.
void ShengJiNode::onDoubleClicked(short cell) {
    if (const f_item* item = pickedItem(cell); item && isEquipType(item->typeId()))
        putEquipment(*item);
}

// Blanks everything first, so that an early return leaves an empty tab and a piece without a
// second material shows nothing from the one before.
void ShengJiNode::updateUi() {
    for (const int tag : {kTagEquipCell, kTagMaterial1Cell, kTagMaterial2Cell, kTagResultCell}) {
        if (auto* cell = childByTag<ItemNode>(tag))
            cell->setBlank();
    }
    setNodeVisible(child(kTagMaterial1Count), false);
    setNodeVisible(child(kTagMaterial2Count), false);

    // An upgrade may keep the serial, and the piece then needs the materials of its new type.
    const f_equipment* piece = equipment();
    // The order matters: readUpgrade() fills material1_, which the last test then reads.
    if (!piece || !readUpgrade(*piece) || material1_ == kNoId) {
        forget();
        setBtnEnabled(child<Button>(kTagButton), false);
        return;
    }
    const EquipTypeData& type = inventory().getEquipTypeData(piece->typeId());
    const std::pair<int, ItemTypeId> shown[] = {{kTagEquipCell, piece->typeId()},
                                                {kTagMaterial1Cell, material1_},
                                                {kTagMaterial2Cell, material2_},
                                                {kTagResultCell, result_}};
    for (const auto& [tag, typeId] : shown) {
        if (auto* cell = childByTag<ItemNode>(tag); cell && typeId != kNoId)
            cell->setDataId(typeId);
    }
    set_lable(kTagMaterial1Count, inventory().getItemNumber(EICT_Bag, material1_), type.material1.count);
    if (material2_ != kNoId)
        set_lable(kTagMaterial2Count, inventory().getItemNumber(EICT_Bag, material2_), type.material2.count);
}

// Having 3 of 5 shows "3/5" in the short colour, and 5 of 5 turns to the enough colour. A need of
// 0 or -1 hides the label.
void ShengJiNode::set_lable(int tag, int have, int need) {
    auto* label = child<MarkupLabel>(tag);
    if (!label)
        return;
    label->setString(fmt::format("{}/{}", have, need));
    label->setColor(have >= need ? kEnoughColor : kShortColor);
    label->setVisible(need != -1 && need != 0);
}

// Builds the preview by filling the tip twice. The data of the result type is copied out first,
// because showing the owned piece replaces it. The owned piece's identified attributes and runes
// then go into the copy, which is put back. The name comes last, with the result's name and the
// present quality.
void ShengJiNode::previewResult() {
    const f_equipment* piece = equipment();
    if (!piece || result_ == kNoId)
        return;
    EquipTipUi* tip = EquipTipUi::getInstance();
    const Vec2 point = worldPositionOf(kTagResultSlot);
    tip->open();
    tip->setBtnState(false, false, false, false);
    tip->showUi(point, result_);
    EquipTipData preview = tip->get_EquipTipData();
    tip->showUi(point, piece);
    const EquipTipData owned = tip->get_EquipTipData();
    preview.identifiedAttributes = owned.identifiedAttributes;
    preview.runeIds = owned.runeIds;
    tip->set_data(preview);
    tip->set_Equip_name(inventory().getEquipTypeData(result_).name, piece->get_item_quality());
}

void ShengJiNode::onShengjiBtn() {
    const LocalPlayer* player = localPlayer();
    if (!equipment() || material1_ == kNoId || result_ == kNoId || !player)
        return;
    if (player->getLevel() < inventory().getEquipTypeData(result_).level)
        return showTipText(kLevelTooLowForUpgrade);
    // material2_ is kNoId here when the upgrade needs only one material.
    inventory().equipLevelUp2(equipmentSerial_, material1_, material2_);
    // The guide hears of this as soon as the request is sent, without waiting for onServerRet().
    tellGuide(&ForgingGuide::onEquipLevelupSuccess);
}

void ShengJiNode::onServerRet(bool succeeded) {
    if (!succeeded)
        return;
    playSound(kSoundUpgraded);
    if (auto* cell = childByTag<ItemNode>(kTagResultCell))
        cell->runAnimation(kEffectUpgraded, 1, 0, false);
    // Reads the piece again, so the tab moves on to its next upgrade, or empties if there is none.
    updateUi();
}
