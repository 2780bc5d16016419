/*
 * Runs the gem holes of one piece of equipment. Picker items arrive through getItemEnd() or
 * onDoubleClicked(): equipment goes to putEquipment(), and a gem becomes a request with an entry
 * per hole. The piece itself is not changed here; onServerRet() redraws the cells from the
 * inventory when the answer comes. An entry in a spec is -1 for a hole that is not open, 0 for an
 * empty one and otherwise the type of its gem, while a request names the newly added gem by its
 * serial. droppedGemType_ carries the gem's type from the drop to the answer.
 */
#include "items/forging/XiangQianNode.h"
#include "items/forging/ForgingGuide.h"

#include "items/cells/ItemNode.h"
#include "items/forging/ForgingTexts.h"
#include "ui/WindowKit.h"
#include "ui/widgets/TouchWidgets.h"
#include "world/effects/EquipmentEffctUi.h"

#include <algorithm>

using namespace forging_texts;

namespace {

constexpr auto kFrameHole = "strengthui_frame3";
constexpr auto kFrameChosenHole = "strengthui_frame3h";
constexpr auto kFrameLocked = "util_icon_lock";

constexpr int64_t kNotOpen = -1;
constexpr int64_t kEmptyHole = 0;

/// Where the picture of the gem's gain rises, as shares of the screen.
constexpr Vec2 kGainPlace{0.36F, 0.4F};

/// The entry of a hole as the request carries it: the wire keeps -1 in 32 bits.
int64_t entryOf(const tagEquipSpec& spec, int hole) {
    // Going through a signed 32-bit value turns 0xFFFFFFFF into -1 before it widens to 64 bits;
    // widened directly it would be 4294967295 and never equal kNotOpen. The hole is not checked,
    // so callers must keep it within the spec's entries.
    return static_cast<int32_t>(spec.holes[static_cast<size_t>(hole)]);
}

/// What a gem raises follows from the hundreds digit of its type.
std::optional<GainKind> gainOfGem(ItemTypeId gemType) {
    // Type 12345 gives 123 after the division and 3 after the remainder, hence Wisdom. The digits
    // 0 and 5 to 9 have no gain.
    switch (gemType / 100 % 10) {
    case 1:
        return GainKind::Attack;
    case 2:
        return GainKind::Agility;
    case 3:
        return GainKind::Wisdom;
    case 4:
        return GainKind::Defence;
    default:
        return std::nullopt;
    }
}

} // namespace

int openedHoles(const tagEquipSpec& spec) {
    // The cap keeps loops over the opened holes inside the arrays: a count of 7 is treated as 5.
    return std::min<int>(spec.openHoles, tagEquipSpec::kHoleCount);
}

std::vector<ePackageItemType> XiangQianNode::acceptedKinds() const {
    return {ePackageItemType::Equipment, ePackageItemType::Gem};
}

void XiangQianNode::onInit() {
    StrengthenUiNode::onInit();
    if (auto* slot = child<TouchNode>(kTagEquipSlot)) {
        slot->touchSignal.connect(this, [this](TouchNode*, bool tapped) {
            if (tapped)
                showEquipTipAt(kTagEquipSlot, equipment());
        });
    }
    // The cells have to exist before updateUi() below, which finds them by tag and skips those
    // that are missing.
    addCellAt(kTagEquipSlot, kTagEquipCell);
    for (int hole = 0; hole < kShownHoles; ++hole) {
        if (ItemNode* cell = addCellAt(kTagFirstHole + hole, kTagFirstHoleCell + hole)) {
            cell->setBlockSpriteFrameName(kFrameLocked);
            cell->setBackFrameName(kFrameHole);
        }
    }
    updateUi();
}

void XiangQianNode::updateUi() {
    const f_equipment* shown = equipment();
    auto* equipCell = childByTag<ItemNode>(kTagEquipCell);
    if (equipCell)
        equipCell->setBlank();
    for (int hole = 0; hole < kShownHoles; ++hole) {
        auto* cell = childByTag<ItemNode>(kTagFirstHoleCell + hole);
        if (!cell)
            continue;
        // Blank and unlocked is the starting state, so without equipment no gem or lock of the
        // previous piece remains.
        cell->setBlank();
        cell->setBlock(false);
        if (!shown)
            continue;
        // With two holes open, holes 0 and 1 are free and hole 2 shows the lock. A gem is drawn
        // only in an opened hole whose entry is above 0, which leaves out both -1 and the empty 0.
        cell->setBlock(hole >= openedHoles(shown->spec()));
        if (const int64_t entry = entryOf(shown->spec(), hole); hole < openedHoles(shown->spec()) && entry > 0)
            cell->setDataId(static_cast<ItemTypeId>(entry));
    }
    if (equipCell && shown)
        equipCell->setDataId(shown->typeId());
}

void XiangQianNode::setSelectStone(int hole) {
    if (auto* previous = childByTag<ItemNode>(kTagFirstHoleCell + selectedHole_))
        previous->setBackFrameName(kFrameHole);
    // Anything outside 0 to 2 is stored as kNoHole, the value that makes onZhaichubaoshi() refuse.
    selectedHole_ = hole >= 0 && hole < kShownHoles ? hole : kNoHole;
    if (auto* chosen = childByTag<ItemNode>(kTagFirstHoleCell + selectedHole_))
        chosen->setBackFrameName(kFrameChosenHole);
}

int XiangQianNode::holeUnder(const Touch& touch) const {
    for (int hole = 0; hole < kShownHoles; ++hole) {
        if (isTouchOnNodeContent(childByTag(kTagFirstHole + hole), touch))
            return hole;
    }
    return kNoHole;
}

bool XiangQianNode::onClicked(const Touch& touch) {
    const f_equipment* shown = equipment();
    const int hole = holeUnder(touch);
    // An empty hole can be chosen, since its entry is 0; only an entry of -1 is turned away.
    if (!shown || hole == kNoHole || entryOf(shown->spec(), hole) == kNotOpen)
        return false;
    setSelectStone(hole);
    return true;
}

short XiangQianNode::getItemBegin(const Touch& touch, eGetResult& result) {
    result = hasEquipment() && holeUnder(touch) != kNoHole ? DropDragInterface::kHit : DropDragInterface::kMiss;
    return DropDragInterface::kNoCell;
}

InlayEntries XiangQianNode::openedEntries(const f_equipment& equipment) const {
    InlayEntries entries;
    entries.fill(kNotOpen);
    for (int hole = 0; hole < openedHoles(equipment.spec()); ++hole)
        entries[hole] = entryOf(equipment.spec(), hole);
    return entries;
}

void XiangQianNode::putEquipment(const f_item& item, bool fromDrop) {
    // Putting in the same piece again changes nothing, so the chosen hole survives and no sound is
    // played.
    if (item.serial() == equipmentSerial_)
        return;
    // Set before updateUi(), which looks the piece up by this serial. The chosen hole is then
    // dropped, as it belonged to the previous piece.
    equipmentSerial_ = item.serial();
    if (fromDrop)
        playSound(kSoundPutItem);
    updateUi();
    setSelectStone(kNoHole);
    if (fromDrop)
        tellGuide(&ForgingGuide::onXiangqianPutEquip);
}

void XiangQianNode::onDoubleClicked(short cell) {
    const f_item* item = pickedItem(cell);
    if (!item)
        return;
    if (isEquipType(item->typeId()))
        return putEquipment(*item, false);
    const f_equipment* shown = equipment();
    if (!shown)
        return;
    InlayEntries entries = openedEntries(*shown);
    // The gem takes the first empty hole: entries 30101, 0, 0, -1, -1 go out as 30101, serial, 0,
    // -1, -1. Holes past the third count too, although the tab does not show them. When no entry
    // is 0, nothing is sent.
    const auto empty = std::ranges::find(entries, kEmptyHole);
    if (empty == entries.end())
        return;
    *empty = item->serial();
    inventory().inlayEquip(equipmentSerial_, entries);
}

short XiangQianNode::getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) {
    // Sets the result to a miss, and nothing below changes it: a drop takes effect only through
    // putEquipment() or the request, never through the returned cell.
    StrengthenUiNode::getItemEnd(touch, result, sourceType, sourceCell);
    const f_item* item = sourceType == EICT_ItemPicker ? pickedItem(sourceCell) : nullptr;
    if (!item)
        return DropDragInterface::kNoCell;
    if (isEquipType(item->typeId())) {
        if (isDropOn(touch, sourceType, kTagEquipSlot))
            putEquipment(*item, true);
        return DropDragInterface::kNoCell;
    }

    // Forgets the gem of an earlier drop, so that a drop that fills no hole leaves no type for
    // onServerRet() to match.
    droppedGemType_ = kNoId;
    const f_equipment* shown = equipment();
    if (!shown)
        return DropDragInterface::kNoCell;
    InlayEntries entries;
    entries.fill(kNotOpen);
    bool filled = false;
    for (int hole = 0; hole < openedHoles(shown->spec()); ++hole) {
        const bool onFrame = hole < kShownHoles && isTouchOnNodeContent(childByTag(kTagFirstHole + hole), touch);
        const auto* cell = childByTag<ItemNode>(kTagFirstHoleCell + hole);
        if (onFrame && cell && cell->isBlaank()) {
            showTip(kHoleTaken);
        } else if (onFrame) {
            // The request needs the serial to say which gem is meant; the type is kept beside it
            // because the piece's holes list types, not serials.
            entries[hole] = item->serial();
            droppedGemType_ = item->typeId();
            filled = true;
        } else {
            entries[hole] = entryOf(shown->spec(), hole);
        }
    }
    // A gem let go outside the hole frames fills nothing, and then no request is sent.
    if (filled) {
        inventory().inlayEquip(equipmentSerial_, entries);
        tellGuide(&ForgingGuide::onXiangqianPutStone);
    }
    return DropDragInterface::kNoCell;
}

void XiangQianNode::onZhaichubaoshi() {
    // The test for kNoHole also protects the cast below, which would turn -1 into hole 255.
    if (!hasEquipment() || selectedHole_ == kNoHole)
        return;
    inventory().unbesetEquip(equipmentSerial_, static_cast<uint8_t>(selectedHole_));
}

void XiangQianNode::onQuanbuzhaichu() {
    const f_equipment* shown = equipment();
    if (!shown)
        return;
    // Sends a separate request for each hole, and goes over the opened ones past the third as
    // well.
    for (int hole = 0; hole < openedHoles(shown->spec()); ++hole) {
        if (entryOf(shown->spec(), hole) != kNotOpen)
            inventory().unbesetEquip(equipmentSerial_, static_cast<uint8_t>(hole));
    }
}

void XiangQianNode::onServerRet(bool succeeded, bool showEffect) {
    // A refused request leaves the cells as they were. The effect below depends on showEffect, not
    // on success.
    if (succeeded)
        updateUi();
    const f_equipment* shown = equipment();
    if (!showEffect || !shown || droppedGemType_ == kNoId)
        return;
    const Vec2 point = engine::screenSize().toVec2() * kGainPlace;
    for (int hole = 0; hole < openedHoles(shown->spec()); ++hole) {
        // Looks for the dropped gem by type among the opened holes; a gem whose type has no gain
        // shows no picture.
        if (entryOf(shown->spec(), hole) != static_cast<int32_t>(droppedGemType_))
            continue;
        if (const auto gain = gainOfGem(droppedGemType_))
            EquipmentEffctUi::getInstance()->openUi(*gain, point);
    }
}
