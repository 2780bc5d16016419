/*
 * Draws an item's quality on its cell and works out its star level. Only equipment has a quality
 * of its own; qualityOf() gives kNoQuality for a null item or for another kind. Qualities count
 * from 1 and the tables from 0, hence the range checks and the subtraction.
 */
#include "items/cells/ItemDisplay.h"

#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"

#include <array>

namespace {

/// From quality 1 on.
constexpr std::array<Color, 4> kQualityBoxColors{{{0, 255, 58}, {28, 134, 238}, {155, 50, 205}, {253, 125, 0}}};
constexpr std::array kQualityFrames{"mainui_youxiu", "mainui_zhuoyue", "mainui_wanmei", "mainui_shishi",
                                    "mainui_chuanshuo"};
constexpr int kLowestStarLevel = 1;

int qualityOf(const f_item* item) {
    const f_equipment* equipment = item ? item->asEquipment() : nullptr;
    return equipment ? equipment->get_item_quality() : tagEquipSpec::kNoQuality;
}

} // namespace

void set_PintZhi(const f_item* item, ItemNode* cell) {
    if (!item || !cell)
        return;
    cell->setQualityBoxScale(1);
    // Hidden first, so that a reused cell doesn't keep the box of its former item.
    cell->setQualityVisd(false);
    const int quality = qualityOf(item);
    if (quality >= 1 && quality <= std::ssize(kQualityBoxColors)) {
        cell->setQualityBox("mainui_waik");
        // Quality 2 takes entry 1, the blue {28, 134, 238}.
        cell->setQualityBoxColcr(kQualityBoxColors[quality - 1]);
    }
}

void showQualityFrame(ItemNode& cell, int quality) {
    if (quality >= 1 && quality <= std::ssize(kQualityFrames))
        cell.setQualityBox(kQualityFrames[quality - 1]);
}

int get_item_StarLevel(ItemTypeId typeId) {
    const PackageManager* inventory = PackageManager::getInstance();
    if (!isEquipType(typeId))
        return inventory->getItemTypeData(typeId).identifyLevel;
    // A type alone doesn't tell the quality of equipment, so a piece of that type in the bag
    // decides. If there is none, the level is 1.
    const int quality = qualityOf(inventory->getItemOfType(EICT_Bag, typeId));
    return quality == tagEquipSpec::kNoQuality ? kLowestStarLevel : quality;
}
