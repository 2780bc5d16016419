// The stand-in's answers to using and smelting items, and to buying room for more.
#include "items/SampleInventory.h"

#include "combat/SampleSkills.h"
#include "foundation/db/Query.h"
#include "items/inventory/ItemMessages.h"
#include "items/inventory/PackageManager.h"
#include "world/SampleWorld.h"

namespace {

// Each answer has its own set of codes, so the 1 of a failed smelting and the 1 of a known skill
// never meet.
constexpr int kErrorNoSuchItem = 1;
constexpr int kErrorLevelTooLow = 34;
constexpr int kErrorNotUsable = 38;
constexpr int kErrorBagFull = 1010;
constexpr int kLearnedAlready = 1;
constexpr int kCannotLearn = 11;

constexpr int kSilverPerSmeltedPiece = 5;
constexpr int kPriceOfCell = 10;
// A value of the map column in SampleItemUse, where 0 means that the item does not move the
// player.
constexpr int kSomewhereNearby = -1;

} // namespace

// Carries out the effect and answers 0 or an error code. The piece itself is used up by onUse, and
// only after a 0.
int SampleInventory::applyUse(ItemTypeId typeId) {
    const PlayerState& player = world_.player();
    if (player.level < PackageManager::getInstance()->getItemTypeData(typeId).useLevel)
        return kErrorLevelTooLow;
    // A feature's own effect replaces the table row entirely, but the level check above still
    // applies to it.
    if (const auto own = uses_.find(typeId); own != uses_.end())
        return own->second();

    Query query("SELECT * FROM SampleItemUse WHERE typeId = ?1", typeId);
    const Row* use = query.next();
    if (!use || player.isDead())
        return kErrorNotUsable;
    // The one effect that can be refused comes first, so a full bag leaves health, experience and
    // money untouched.
    if (!give(use->unsignedInteger("gives"), use->integer("count"), ObtainReason::Gift))
        return kErrorBagFull;
    // Negative damage heals: an hp of 50 strikes the player with -50.
    if (const int hp = use->integer("hp"))
        world_.strike({.sourceId = player.id, .targetId = player.id, .damage = -hp});
    if (const int mp = use->integer("mp"))
        world_.setMp(player.id, player.mp + mp);
    if (const int exp = use->integer("exp"))
        world_.giveExp(exp);
    if (const int silver = use->integer("silver"))
        changeMoney(Currency::Silver, silver);

    // Wherever another role stands is a place that can be stood on.
    if (use->integer("map") == kSomewhereNearby) {
        // The number of pieces left picks the role, so using one after another leads to different
        // places: with three others, 5 pieces pick index 2 and 4 pick index 1. The test for an
        // empty list also prevents a division by zero.
        const std::vector<SampleRole*> others = world_.rolesOnMap();
        if (!others.empty())
            world_.teleport(player.map, others[count(typeId) % others.size()]->position);
    } else if (use->integer("map") != 0) {
        world_.teleport(kSampleTown, kSampleStart);
    }
    return 0;
}

void SampleInventory::onUse(const NET_SIC_use_item& request) {
    const tagEquip* stack = find(request.serial);
    // Copied now, because the stack may be gone by the time itemUsed is emitted.
    const ItemTypeId typeId = stack ? stack->item.typeId : kNoId;
    const int error = stack ? applyUse(typeId) : kErrorNotUsable;
    send(NET_SIS_use_item{.userId = world_.player().id, .serial = request.serial, .typeId = typeId, .error = error});
    if (error != 0)
        return;
    // Goes by serial, since the effect may have changed the bag since the stack was looked up.
    takeFromStack(request.serial, 1);
    itemUsed.emit(typeId);
}

void SampleInventory::onSmelt(const NET_SIC_role_putdown_item& request) {
    const tagEquip* stack = find(request.serial);
    send(NET_SIS_role_putdown_item{.serial = request.serial, .error = stack ? 0 : kErrorNoSuchItem});
    if (!stack)
        return;
    // A copy, as taking the whole count ends the stack while its count and container are still
    // needed.
    const tagItem item = stack->item;
    takeFromStack(item.serial, item.count);
    // 12 pieces bring 60 silver.
    changeMoney(Currency::Silver, int64_t{item.count} * kSilverPerSmeltedPiece);
    // Smelting a worn piece changes the player's look and values.
    if (item.container == EICT_Equipment)
        showWornEquipment();
}

void SampleInventory::onExtend(const NET_SIC_bag_extend& request) {
    // An item pays when the request names one. Otherwise crystals are tried first, and diamonds
    // only if there are too few crystals.
    const bool paid = request.serial != kNoSerial ? takeFromStack(request.serial, 1)
                                                  : changeMoney(Currency::Crystals, -kPriceOfCell) ||
                                                        changeMoney(Currency::Diamonds, -kPriceOfCell);
    // A reference, so that the increment below raises the member itself. The client is sent the
    // new capacity: 41 after 40.
    int16_t& capacity = request.kind == Extension::Bag ? bagCapacity : storageCapacity;
    if (paid)
        send(NET_SIS_bag_extend{.kind = request.kind, .capacity = ++capacity});
}

/// A book teaches a skill that the player has at no level yet, and is used up by it.
void SampleInventory::onLearnSkill(const NET_SIC_learn_skill& request) {
    SampleSkills& skills = feature<SampleSkills>();
    int result = kCannotLearn;
    if (find(request.serial)) {
        // Asked before teaching, because only a skill that goes from unknown to known counts as
        // learned and costs the book. Without the item the result stays kCannotLearn.
        const bool knew = skills.knows(request.skillId);
        skills.teach(request.skillId);
        result = !knew && skills.knows(request.skillId) ? 0 : kLearnedAlready;
    }
    if (result == 0)
        takeFromStack(request.serial, 1);
    send(MessageWriter(NET_SIS_learn_skill{.result = result}).append(int32_t{request.skillId}));
}

// One piece repairs everything that is worn.
void SampleInventory::onRepair(const NET_SIC_abrase_stone& request) {
    if (takeFromStack(request.serial, 1))
        repairWornEquipment();
}

void SampleInventory::repairWornEquipment() {
    for (tagEquip& stack : stacks_) {
        if (stack.item.container == EICT_Equipment) {
            stack.item.wear = 0;
            send(NET_SIS_newess_change{.serial = stack.item.serial});
        }
    }
}

void SampleInventory::onLuck(const NET_SIC_use_luck_you& request) {
    tagEquip* weapon = at(EICT_Equipment, kEquipWeapon);
    // The weapon is checked first, so that nothing is used up without one.
    if (!weapon || !takeFromStack(request.serial, 1))
        return;
    ++weapon->spec.luck;
    send(NET_SIS_equip_change{.serial = weapon->item.serial, .spec = weapon->spec});
    send(NET_SIS_use_luck_you{.luck = weapon->spec.luck, .direction = 1});
}

/// The client keeps both books locked until they go, so the better one comes back as a new item.
void SampleInventory::onMergeBooks(const NET_SIC_Kungfu_Exp_Up& request) {
    // The mode decides which book lives on: the second if the bag's survives, otherwise the first.
    const tagEquip* survivor = find(request.mode == KungfuMerge::BagSurvives ? request.second : request.first);
    if (!survivor || !find(request.first) || !find(request.second))
        return;
    // Copied before both books are taken, which also frees the cell that the merged one is put
    // into.
    tagEquip merged = *survivor;
    ++merged.spec.kungfuLevel;
    takeFromStack(request.first, 1);
    takeFromStack(request.second, 1);
    put(merged, merged.item.container, merged.item.cell);
}
