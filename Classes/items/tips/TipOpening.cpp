/*
 * Chooses between the equipment tip and the item tip by the type id, then opens the chosen one
 * with its button flags off. The two templates keep the order of open(), flags and showUi(), which
 * the tips need because flags and content go into the layer that open() creates.
 */
#include "items/tips/TipOpening.h"

#include "items/goods/StallGoodsInfo.h"
#include "items/inventory/PackageManager.h"
#include "items/tips/EquipTipUi.h"
#include "items/tips/ItemTip.h"

namespace {

template <class Subject>
void showItemTip(Vec2 point, Subject subject) {
    ItemTip* tip = ItemTip::getInstace();
    tip->open();
    tip->setBtnShowState(/*sell=*/false, /*show=*/false, /*use=*/false, /*unused=*/true);
    tip->showUi(point, subject);
}

// Subject selects the showUi() overload. Goods arrive here as a copy, since the deduced type is no
// reference.
template <class Subject>
void showEquipTip(Vec2 point, Subject subject) {
    EquipTipUi* tip = EquipTipUi::getInstance();
    tip->open();
    tip->setBtnState(/*sell=*/false, /*show=*/false, /*equip=*/false, /*unequip=*/false);
    tip->showUi(point, subject);
}

} // namespace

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
    // An item of an equipment type for which asEquipment() gives null opens no tip.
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
