/*
 * Turns three sources into the one EquipTipData that the tip shows. An owned piece and another
 * player's record both end in takeSpec, the latter after being rebuilt as a tagEquipSpec; a bare
 * type goes straight to takeBaseAttributes. There attack and physical defence are averaged into
 * the main value and the rest are listed. Star bonuses are added before that split, so the average
 * includes them.
 */
#include "items/tips/EquipTipData.h"

#include "items/inspect/InspectMessages.h"
#include "items/model/Item.h"
#include "items/model/ItemTypes.h"

#include <algorithm>
#include <span>

namespace {

/// In ten-thousandths, from one star up.
constexpr int kStarShares[] = {1000, 1500, 2000, 2300, 2600, 3000, 3300, 3600,
                               4000, 5300, 6600, 8000, 8600, 9300, 10000};
constexpr int kWholeShare = 10000;

constexpr ItemTypeId kFirstSetRune = 4001001;
constexpr ItemTypeId kLastSetRune = 4001901;
constexpr ItemTypeId kSetRuneStep = 100;
/// By the rune's place among what is inlaid; later places weigh 1.
constexpr int kRuneWeights[] = {100, 10000};

bool makesMainValue(ERoleAttribute kind) {
    using enum ERoleAttribute;
    return kind == PhysicalDefence || kind == MinAttack || kind == MaxAttack;
}

// Adds in 64 bits and clamps, so a value near the limit of int32_t does not wrap around.
int32_t withStars(int32_t value, int starLevel) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{value} + starBonus(value, starLevel), INT32_MIN, INT32_MAX));
}

// The average drops its fraction: attacks of 100 and 201 give 301 / 2 = 150. With no such
// attribute the main value is 0.
void takeBaseAttributes(EquipTipData& data, std::span<const EquipAttribute> attributes) {
    int64_t sum = 0;
    int count = 0;
    for (const EquipAttribute attribute : attributes) {
        if (makesMainValue(attribute.kind)) {
            sum += attribute.value;
            ++count;
        } else {
            data.baseAttributes.push_back(attribute);
        }
    }
    data.mainValue = count > 0 ? static_cast<int32_t>(sum / count) : 0;
}

// The lists must be emptied because the reads append to them; a second read would otherwise show
// both pieces.
void startOver(EquipTipData& data, ItemTypeId typeId) {
    data.typeId = typeId;
    data.baseAttributes.clear();
    data.identifiedAttributes.clear();
    data.runeIds.clear();
}

void takeSpec(EquipTipData& data, const tagEquipSpec& spec) {
    data.starLevel = spec.starLevel;
    data.quality = spec.quality;

    std::vector<EquipAttribute> base;
    // The index decides the group, so skipped entries must still be counted: places 0 to 9 are
    // base and gain stars, 10 to 14 are identified and do not.
    for (size_t i = 0; i < spec.attributes.size(); ++i) {
        const EquipAttribute attribute = spec.attributes[i];
        if (attribute.kind == ERoleAttribute::None || attribute.value == 0)
            continue;
        if (i < tagEquipSpec::kBaseAttributeCount)
            base.push_back({attribute.kind, withStars(attribute.value, spec.starLevel)});
        else
            data.identifiedAttributes.push_back(attribute);
    }
    takeBaseAttributes(data, base);

    for (size_t hole = 0; hole < tagEquipSpec::kHoleCount; ++hole) {
        if (const ItemTypeId rune = spec.holes[hole]; rune != 0 && rune != kNoId)
            data.runeIds.push_back(rune);
    }
}

} // namespace

void EquipTipData::read(const f_equipment& equipment) {
    startOver(*this, equipment.typeId());
    bound = equipment.record().isBound();
    wear = equipment.record().wear;
    takeSpec(*this, equipment.spec());
}

void EquipTipData::read(const tagEquipViewInfo& equipment) {
    startOver(*this, equipment.typeId);
    bound = false;
    wear = static_cast<int32_t>(equipment.wear);

    // Attributes not filled from the bonuses stay zero and are dropped by takeSpec. The transform
    // checks no bounds, so there may be at most fifteen bonuses.
    tagEquipSpec spec{.quality = equipment.quality, .starLevel = equipment.starLevel, .holes = equipment.runeIds};
    std::ranges::transform(equipment.bonuses, spec.attributes.begin(), [](tagEquipViewInfo::Bonus bonus) {
        return EquipAttribute{static_cast<ERoleAttribute>(bonus.attribute), bonus.value};
    });
    takeSpec(*this, spec);
}

void EquipTipData::read(ItemTypeId id, const EquipTypeData& type) {
    startOver(*this, id);
    if (!type.isValid())
        return;
    quality = static_cast<uint8_t>(type.quality);
    takeBaseAttributes(*this, type.attributes);
}

int32_t starBonus(int32_t value, int starLevel) {
    if (starLevel < 1 || starLevel > std::ssize(kStarShares))
        return 0;
    // Each star is worth at least one point: 10 at three stars gives 10 * 2000 / 10000 = 2, raised
    // to 3, while 100 gives 20.
    return std::max(static_cast<int32_t>(int64_t{value} * kStarShares[starLevel - 1] / kWholeShare), starLevel);
}

// Accepts 4001001, 4001101 and so on up to 4001901; an id between the steps, such as 4001050, is
// refused.
bool isSetRune(ItemTypeId typeId) {
    return typeId >= kFirstSetRune && typeId <= kLastSetRune && (typeId - kFirstSetRune) % kSetRuneStep == 0;
}

// Gems add nothing but still take up a place, so order matters. Runes 4001201, 4001001 and 4001101
// have the numbers 3, 1 and 2 and give 3 * 100 + 1 * 10000 + 2 = 10302.
int runeSetKey(const std::vector<ItemTypeId>& runeIds) {
    int key = 0;
    for (size_t place = 0; place < runeIds.size(); ++place) {
        if (!isSetRune(runeIds[place]))
            continue;
        const int number = static_cast<int>((runeIds[place] - kFirstSetRune) / kSetRuneStep) + 1;
        key += number * (place < std::size(kRuneWeights) ? kRuneWeights[place] : 1);
    }
    return key;
}
