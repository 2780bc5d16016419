// One item on offer, in a slot of a trade or of a stall.
#pragma once

#include "items/model/Item.h"

struct tagStallGoodsInfo {
    static constexpr int64_t kNoPrice = -1;

    using Attributes = std::array<EquipAttribute, tagEquipSpec::kAttributeCount>;

    static tagStallGoodsInfo of(const f_item& item, uint8_t slot, int64_t price = kNoPrice);
    /// The bag's item with that serial; null also when it has the type of an equipment without being one.
    static const f_item* findInBag(ItemSerial serial);

    bool isEmpty() const { return count < 1; }
    void withdraw();
    /// A piece that nobody owns, with all that is known of this one.
    f_equipment toEquipment() const;

    ItemSerial serial = kNoSerial;
    /// Of one piece. Only a stall has prices.
    int64_t price = kNoPrice;
    uint8_t slot = 0;
    int16_t count = -1;
    ItemTypeId typeId = kNoId;

    // Equipment only.
    Attributes attributes = noAttributes();
    uint8_t starLevel = 0;
    std::array<ItemTypeId, tagEquipSpec::kHoleCount> runes{kNoId, kNoId, kNoId, kNoId, kNoId};
    uint8_t quality = 0;
    uint32_t equipmentWord = 0;
    int8_t luck = 0;

    tagDWORDTime time;

private:
    static Attributes noAttributes();
};
