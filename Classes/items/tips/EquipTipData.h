// What the equipment tip shows, gathered from a piece of equipment, another player's record or a bare type.
#pragma once

#include "items/model/ItemRecords.h"

#include <vector>

class f_equipment;
struct EquipTypeData;
struct tagEquipViewInfo;

struct EquipTipData {
    /// Each replaces what it knows of, and leaves the buttons. A bare type has no wear, stars or binding.
    void read(const f_equipment& equipment);
    void read(const tagEquipViewInfo& equipment);
    void read(ItemTypeId id, const EquipTypeData& type);

    ItemTypeId typeId = 0;
    /// The average of the attack or defence values, which are not listed.
    int32_t mainValue = 0;
    int32_t wear = 0;
    uint8_t starLevel = 0;
    uint8_t quality = 0;
    bool bound = false;

    // The buttons.
    bool sell = false;
    bool show = true;
    bool equip = true;
    bool unequip = false;

    /// With the bonus of the stars.
    std::vector<EquipAttribute> baseAttributes;
    std::vector<EquipAttribute> identifiedAttributes;
    /// The gems and runes that are inlaid.
    std::vector<ItemTypeId> runeIds;
};

/// What the stars add to a base attribute.
int32_t starBonus(int32_t value, int starLevel);

/// The ten runes that form sets; whatever else is inlaid is a gem.
bool isSetRune(ItemTypeId typeId);
/// The id in "Fanwen" of the set that these would form; 0 when there is no rune among them.
int runeSetKey(const std::vector<ItemTypeId>& runeIds);
