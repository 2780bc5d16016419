/*
 * Answers requests to improve equipment: adding stars, setting and removing gems, identifying,
 * changing a piece's type and passing improvements to another piece. Handlers find pieces by
 * serial in the SampleInventory, which also holds the materials and money. Apart from gem removal,
 * which is done in its handler, a separate function checks the request, takes the price, makes the
 * change and returns 0 or an error code for the handler to send. A changed spec is reported before
 * that answer, while an upgraded piece is taken out and put back instead.
 */
#include "items/forging/ForgingAnswers.h"

#include "foundation/db/Query.h"
#include "items/SampleInventory.h"
#include "items/inventory/PackageManager.h"
#include "world/SampleWorld.h"

#include <algorithm>

namespace {

const RegisterAnswers<ForgingAnswers> registration;

/// The attributes that identifying finds, in the order in which they are found.
constexpr ERoleAttribute kHiddenAttributes[] = {ERoleAttribute::Hit, ERoleAttribute::Dodge, ERoleAttribute::Critical,
                                                ERoleAttribute::MaxLife, ERoleAttribute::Toughness};
// A material with an identify level of 3 gives an attribute of 12.
constexpr int32_t kValuePerMaterialLevel = 4;
constexpr int kPercent = 100;

const ItemTypeData& typeOf(ItemTypeId typeId) {
    return PackageManager::getInstance()->getItemTypeData(typeId);
}

const EquipTypeData& equipTypeOf(ItemTypeId typeId) {
    return PackageManager::getInstance()->getEquipTypeData(typeId);
}

int successRate(const tagEquip& piece) {
    // The row is found by the type's last digit and the star to be reached: type 9101002 with 3
    // stars gives 2 * 100 + 3 + 1 = 204.
    const int id = static_cast<int>(piece.item.typeId % 10) * 100 + piece.spec.starLevel + 1;
    // Stays 0 when the table has no such row, and the draw set up in the constructor then never
    // succeeds.
    int rate = 0;
    for (const Row& row : Query("SELECT successRate FROM ConsolidData WHERE id = ?1", id))
        rate = row.integer("successRate");
    return rate;
}

// Signed, to be compared with the entries of a request. 0 is an empty hole.
int32_t entryOf(const tagEquipSpec& spec, size_t hole) {
    return static_cast<int32_t>(spec.holes[hole]);
}

} // namespace

ForgingAnswers::ForgingAnswers(StandInServer& server) : Answers(server) {
    using F = ForgingAnswers;
    answer(&F::onStrengthen, &F::onInlay, &F::onUnbeset, &F::onIdentify, &F::onUpgrade, &F::onInherit);
    // Draws from 1 to 100, so a rate of 0 never succeeds, 100 always does, and 30 does in 30 of
    // 100 cases.
    luck = [this](int rate) { return std::uniform_int_distribution<int>(1, kPercent)(dice_) <= rate; };
}

SampleInventory& ForgingAnswers::inventory() const {
    return feature<SampleInventory>();
}

void ForgingAnswers::tellSpec(const tagEquip& piece) {
    send(NET_SIS_equip_change{.serial = piece.item.serial, .spec = piece.spec});
}

void ForgingAnswers::onStrengthen(const NET_SIC_shengxing& request) {
    tagEquip* piece = inventory().find(request.serial);
    const int32_t error = piece ? strengthen(*piece, request.guaranteed != 0) : kNotForgeable;
    send(NET_SIS_shengxing{.serial = request.serial, .error = error});
}

// Every check comes before the first payment, so a refusal costs nothing, whereas bad luck does.
int32_t ForgingAnswers::strengthen(tagEquip& piece, bool guaranteed) {
    const int stars = piece.spec.starLevel;
    if (!isEquipType(piece.item.typeId) || typeOf(piece.item.typeId).category != ItemCategory::Forgeable)
        return kNotForgeable;
    if (stars >= tagEquipSpec::kMaxStarLevel)
        return kAtTopStar;
    // The first star takes 2 stones, the fourth 8.
    const int stones = (stars + 1) * 2;
    // A piece of level 40 with 3 stars costs 3000 + 20000 = 23000 silver.
    const int64_t silver = int64_t{stars} * 1000 + int64_t{equipTypeOf(piece.item.typeId).level} * 500;
    if (inventory().count(kTypeStrengtheningStone) < stones)
        return kTooFewStones;
    if (inventory().money(Currency::Silver) < silver)
        return kTooLittleSilver;
    if (guaranteed && inventory().money(Currency::Diamonds) < kDiamondsForGuarantee)
        return kTooFewDiamonds;

    // A guarantee skips the draw altogether.
    const bool succeeded = guaranteed || luck(successRate(piece));
    inventory().take(kTypeStrengtheningStone, stones);
    inventory().changeMoney(Currency::Silver, -silver);
    if (guaranteed)
        inventory().changeMoney(Currency::Diamonds, -kDiamondsForGuarantee);
    // Stones and silver are spent by now, but the piece keeps the stars it had.
    if (!succeeded)
        return kBadLuck;
    // The inventory keeps its stacks in a list, so taking the stones leaves the piece where it was.
    ++piece.spec.starLevel;
    tellSpec(piece);
    return 0;
}

void ForgingAnswers::onInlay(const NET_SIC_inlay& request) {
    tagEquip* piece = inventory().find(request.serial);
    const int32_t error = piece ? inlay(*piece, request.holes.toArray()) : kNotAGem;
    send(NET_SIS_inlay{.error = error});
}

// Sets at most one gem per request: the first entry that differs from its hole decides the result,
// and later ones are not looked at.
int32_t ForgingAnswers::inlay(tagEquip& piece, const InlayEntries& entries) {
    // The count of open holes is capped at the size of the array.
    const int opened = std::min<int>(piece.spec.openHoles, tagEquipSpec::kHoleCount);
    for (int hole = 0; hole < opened; ++hole) {
        // An entry that differs from what the hole holds names the gem to put in.
        if (entries[hole] == entryOf(piece.spec, hole))
            continue;
        // A filled hole has to be emptied with onUnbeset before it can take another gem.
        if (entryOf(piece.spec, hole) != 0)
            return kNoEmptyHole;
        // A new entry is the serial of a gem, while a filled hole holds the gem's type.
        const tagEquip* gem = inventory().find(entries[hole]);
        if (!gem || typeOf(gem->item.typeId).kind != ePackageItemType::Gem)
            return kNotAGem;
        // Kept for the hole, as the gem's stack may go when its last piece is taken.
        const ItemTypeId gemType = gem->item.typeId;
        const auto holes = piece.spec.holes.toArray();
        if (std::ranges::find(holes, gemType) != holes.end())
            return kSameGemTwice;
        // Paying is the last test because it already takes the silver when it succeeds.
        if (!inventory().changeMoney(Currency::Silver, -kSilverPerInlay))
            return kTooLittleSilverToInlay;
        inventory().takeFromStack(gem->item.serial, 1);
        piece.spec.holes.set(static_cast<size_t>(hole), gemType);
        tellSpec(piece);
        return 0;
    }
    // Reached when no open hole's entry differs from what the hole holds.
    return kNoEmptyHole;
}

void ForgingAnswers::onUnbeset(const NET_SIC_unbeset& request) {
    tagEquip* piece = inventory().find(request.serial);
    const size_t hole = request.hole;
    // The tests run in this order because the later ones read the piece, and its hole only once
    // the index is known to be in range.
    if (!piece || hole >= std::min<size_t>(piece->spec.openHoles, tagEquipSpec::kHoleCount) ||
        entryOf(piece->spec, hole) <= 0)
        return send(NET_SIS_unbeset{.error = kNothingInHole});
    // The gem goes into the bag before the hole is cleared, so a full bag leaves it in the piece.
    if (!inventory().give(piece->spec.holes[hole], 1, ObtainReason::Silent))
        return send(NET_SIS_unbeset{.error = kBagFull});
    piece->spec.holes.set(hole, 0);
    tellSpec(*piece);
    send(NET_SIS_unbeset{.error = 0});
}

void ForgingAnswers::onIdentify(const NET_SIC_identify_equip& request) {
    tagEquip* piece = inventory().find(request.equipment);
    const int32_t error = piece ? identify(*piece, request.material) : kNoMaterial;
    send(NET_SIS_identify_equip{.error = error, .serial = request.equipment});
}

int32_t ForgingAnswers::identify(tagEquip& piece, ItemSerial materialSerial) {
    const tagEquip* material = inventory().find(materialSerial);
    // A piece cannot be the material for its own identification.
    if (!material || material->item.serial == piece.item.serial)
        return kNoMaterial;
    const int level = typeOf(material->item.typeId).identifyLevel;
    // An equal level is enough.
    if (level < equipTypeOf(piece.item.typeId).identifyLevel)
        return kMaterialTooWeak;
    auto& attributes = piece.spec.attributes;
    // The base attributes come first in the array, and the rest are places for identified ones.
    const auto hidden = attributes.begin() + tagEquipSpec::kBaseAttributeCount;
    const auto free = std::find_if(hidden, attributes.end(),
                                   [](const EquipAttribute& entry) { return entry.kind == ERoleAttribute::None; });
    if (free == attributes.end())
        return kIdentifiedFully;
    // The place decides the attribute: the first one found is Hit, the second Dodge. The table
    // therefore needs an entry for every place after the base attributes.
    const ERoleAttribute found = kHiddenAttributes[free - hidden];
    *free = {found, level * kValuePerMaterialLevel};
    inventory().takeFromStack(material->item.serial, 1);
    tellSpec(piece);
    return 0;
}

void ForgingAnswers::onUpgrade(const NET_SIC_equip_type_change& request) {
    tagEquip* piece = inventory().find(request.serial);
    const int32_t error = piece ? upgrade(*piece, request) : kNoMaterial;
    send(NET_SIS_equip_type_change{.serial = request.serial, .error = error});
}

int32_t ForgingAnswers::upgrade(tagEquip& piece, const NET_SIC_equip_type_change& request) {
    const EquipTypeData& type = equipTypeOf(piece.item.typeId);
    const bool wantsSecond = type.material2.isNeeded();
    // The request must name exactly the materials of the type's data, with kNoId for a second one
    // that is not needed.
    if (type.upgradeTypeId == kNoId || request.material1 != type.material1.typeId ||
        request.material2 != (wantsSecond ? type.material2.typeId : kNoId))
        return kNoMaterial;
    if (inventory().count(type.material1.typeId) < type.material1.count ||
        (wantsSecond && inventory().count(type.material2.typeId) < type.material2.count))
        return kNoMaterial;
    if (feature<SampleWorld>().player().level < equipTypeOf(type.upgradeTypeId).level)
        return kNoMaterial;

    // The piece keeps its serial, stars, gems and identified attributes, and takes the base values of its new type.
    tagEquip upgraded = piece;
    // Made only to read the new type's quality and base attributes; it never enters the inventory.
    const tagEquip fresh = inventory().makeItem(type.upgradeTypeId);
    upgraded.item.typeId = type.upgradeTypeId;
    upgraded.spec.quality = fresh.spec.quality;
    std::copy_n(fresh.spec.attributes.begin(), tagEquipSpec::kBaseAttributeCount, upgraded.spec.attributes.begin());
    inventory().take(type.material1.typeId, type.material1.count);
    if (wantsSecond)
        inventory().take(type.material2.typeId, type.material2.count);
    // Taking the old piece frees its cell for the new one. From here on only the copy is used,
    // since `piece` may refer to a stack that is gone.
    inventory().takeFromStack(upgraded.item.serial, 1);
    inventory().put(upgraded, upgraded.item.container, upgraded.item.cell);
    return 0;
}

void ForgingAnswers::onInherit(const NET_SIC_equip_inherit& request) {
    tagEquip* source = inventory().find(request.source);
    tagEquip* target = inventory().find(request.target);
    // Both must exist and differ, as inheriting resets the source after copying from it.
    const int32_t error = source && target && source != target ? inherit(*source, *target) : kRefused;
    send(NET_SIS_equip_inherit{.error = error});
}

int32_t ForgingAnswers::inherit(tagEquip& source, tagEquip& target) {
    // The source's use level must be at least the target's.
    if (!isEquipType(source.item.typeId) || !isEquipType(target.item.typeId) ||
        typeOf(source.item.typeId).useLevel < typeOf(target.item.typeId).useLevel)
        return kRefused;
    // A target of level 40 costs 2400 crystals or 1200 diamonds.
    const int64_t diamonds = int64_t{equipTypeOf(target.item.typeId).level} * 30;
    // Crystals first, as the sample's players would rather keep their diamonds.
    if (!inventory().changeMoney(Currency::Crystals, -2 * diamonds) &&
        !inventory().changeMoney(Currency::Diamonds, -diamonds))
        return kRefused;

    // Stars, open holes, gems and identified attributes of the target are overwritten, while its
    // quality and base attributes stay.
    target.spec.starLevel = source.spec.starLevel;
    target.spec.openHoles = source.spec.openHoles;
    target.spec.holes = source.spec.holes;
    std::copy(source.spec.attributes.begin() + tagEquipSpec::kBaseAttributeCount, source.spec.attributes.end(),
              target.spec.attributes.begin() + tagEquipSpec::kBaseAttributeCount);
    // The source returns to the state of a new piece of its type, which must wait until everything
    // has been copied from it.
    const tagEquip bare = inventory().makeItem(source.item.typeId);
    source.spec = bare.spec;
    tellSpec(target);
    tellSpec(source);
    return 0;
}
