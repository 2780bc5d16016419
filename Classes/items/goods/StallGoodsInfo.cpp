/*
 * Turns a bag item into an entry for a stall and back into equipment. of() copies the values out,
 * so the entry holds no pointer to the item, and toEquipment() rebuilds a piece from those copies
 * alone.
 */
#include "items/goods/StallGoodsInfo.h"

#include "items/inventory/PackageManager.h"

tagStallGoodsInfo tagStallGoodsInfo::of(const f_item& item, uint8_t slot, int64_t price) {
    tagStallGoodsInfo goods{.serial = item.serial(),
                            .price = price,
                            .slot = slot,
                            .count = item.count(),
                            .typeId = item.typeId(),
                            .time = item.record().timeStamp};
    // Both the object and its type must say equipment; otherwise the fields below keep their
    // defaults.
    if (const f_equipment* equipment = item.asEquipment(); equipment && isEquipType(goods.typeId)) {
        const tagEquipSpec& spec = equipment->spec();
        goods.attributes = spec.attributes;
        goods.starLevel = spec.starLevel;
        goods.runes = spec.holes.toArray();
        goods.quality = spec.quality;
        goods.equipmentWord = spec.carried150;
        goods.luck = spec.luck;
    }
    return goods;
}

const f_item* tagStallGoodsInfo::findInBag(ItemSerial serial) {
    const f_item* item = PackageManager::getInstance()->getItem(EICT_Bag, serial);
    // An item whose type says equipment but which has no equipment data counts as not found, so
    // of() never meets one that came through here.
    return item && (item->asEquipment() || !isEquipType(item->typeId())) ? item : nullptr;
}

// Only the item's identity and count are cleared; slot and price stay.
void tagStallGoodsInfo::withdraw() {
    serial = kNoSerial;
    typeId = kNoId;
    count = 0;
}

f_equipment tagStallGoodsInfo::toEquipment() const {
    // The reverse of of(): equipmentWord goes back into carried150 and runes into the holes, while
    // price and slot have no place in a piece and are dropped. The type is not checked, so the
    // caller must know that the goods are equipment.
    return f_equipment(tagEquip{.item = {.serial = serial, .typeId = typeId, .count = count, .timeStamp = time},
                                .spec = {.attributes = attributes,
                                         .luck = luck,
                                         .quality = quality,
                                         .carried150 = equipmentWord,
                                         .starLevel = starLevel,
                                         .holes = runes}});
}

tagStallGoodsInfo::Attributes tagStallGoodsInfo::noAttributes() {
    Attributes none;
    none.fill({ERoleAttribute::None, 0});
    return none;
}
