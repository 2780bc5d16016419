#include "items/cells/ItemDisplay.h"

#include "items/cells/ItemNode.h"
#include "items/goods/StallGoodsInfo.h"
#include "items/inventory/PackageManager.h"
#include "items/tips/EquipTipUi.h"
#include "items/tips/ItemTip.h"

#include <array>

namespace {

/// From quality 1 on.
constexpr std::array<Color, 4> kQualityBoxColors{{{0, 255, 58}, {28, 134, 238}, {155, 50, 205}, {253, 125, 0}}};
constexpr std::array kQualityFrames{"mainui_youxiu", "mainui_zhuoyue", "mainui_wanmei", "mainui_shishi",
                                    "mainui_chuanshuo"};
constexpr int kLowestStarLevel = 1;

template <class Subject>
void showItemTip(Vec2 point, Subject subject) {
    ItemTip* tip = ItemTip::getInstace();
    tip->open();
    tip->setBtnShowState(/*sell=*/false, /*show=*/false, /*use=*/false, /*unused=*/true);
    tip->showUi(point, subject);
}

template <class Subject>
void showEquipTip(Vec2 point, Subject subject) {
    EquipTipUi* tip = EquipTipUi::getInstance();
    tip->open();
    tip->setBtnState(/*sell=*/false, /*show=*/false, /*equip=*/false, /*unequip=*/false);
    tip->showUi(point, subject);
}

int qualityOf(const f_item* item) {
    const f_equipment* equipment = item ? item->asEquipment() : nullptr;
    return equipment ? equipment->get_item_quality() : tagEquipSpec::kNoQuality;
}

} // namespace

void set_PintZhi(const f_item* item, ItemNode* cell) {
    if (!item || !cell)
        return;
    cell->setQualityBoxScale(1);
    cell->setQualityVisd(false);
    const int quality = qualityOf(item);
    if (quality >= 1 && quality <= std::ssize(kQualityBoxColors)) {
        cell->setQualityBox("mainui_waik");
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
    const int quality = qualityOf(inventory->getItemOfType(EICT_Bag, typeId));
    return quality == tagEquipSpec::kNoQuality ? kLowestStarLevel : quality;
}

void openItemTip_32(Vec2 point, ItemTypeId typeId) {
    if (typeId == kNoId)
        return;
    if (isEquipType(typeId))
        showEquipTip(point, typeId);
    else
        showItemTip(point, typeId);
}

void openItemTip_64(Vec2 point, ItemSerial serial) {
    const f_item* item = serial == kNoSerial ? nullptr : PackageManager::getInstance()->getItem(EICT_Bag, serial);
    if (!item)
        return;
    if (!isEquipType(item->typeId()))
        showItemTip(point, item);
    else if (const f_equipment* equipment = item->asEquipment())
        showEquipTip(point, equipment);
}

void openGoodsTip(Vec2 point, const tagStallGoodsInfo& goods) {
    if (isEquipType(goods.typeId))
        showEquipTip(point, goods);
    else
        showItemTip(point, goods.typeId);
}

void openEquipmentTip(Vec2 point, const f_equipment& equipment) {
    showEquipTip(point, &equipment);
}

void openInspectedTip(Vec2 point, const tagEquipViewInfo& equipment) {
    showEquipTip(point, &equipment);
}
