/*
 * Keeps the player's mercenaries and energy, and tells the client of each change as it happens. A
 * handler looks up the mercenary and refuses before it changes anything; then it pays through
 * setEnergy and reports the new values, with the closing answer last. Entering battle and reviving
 * both keep the rule that at most one mercenary fights. Equipment moves between a mercenary's own
 * list and the bag in the shared inventory, so a piece leaves one before it enters the other.
 */
#include "quests/mercenaries/MercenaryAnswers.h"

#include "app/roles/RoleListAnswers.h"
#include "items/SampleInventory.h"
#include "world/WorldEventMessages.h"

namespace {

const RegisterAnswers<MercenaryAnswers> registration;

constexpr uint32_t kRefused = 1;

/// Each attribute grows by its own step with the level.
constexpr std::array<int32_t, kMercenaryAttributeCount> kBase{300, 120, 40, 30, 20, 10, 8, 5, 4, 100, 100};
// A step of 0 marks an attribute that never grows; onLevelUp sends no change for it.
constexpr std::array<int32_t, kMercenaryAttributeCount> kPerLevel{45, 12, 6, 5, 3, 2, 1, 1, 1, 0, 0};

// Attributes are not stored but worked out from the level: the first one at level 30 is 300 + 45 *
// 30 = 1650, while the last stays at 100.
int32_t attributeAt(int32_t level, size_t index) {
    return kBase[index] + kPerLevel[index] * level;
}

} // namespace

MercenaryAnswers::MercenaryAnswers(StandInServer& server) : Answers(server), inventory_(feature<SampleInventory>()) {
    answer(&MercenaryAnswers::onGetAll, &MercenaryAnswers::onSetState, &MercenaryAnswers::onRevive,
           &MercenaryAnswers::onLevelUp, &MercenaryAnswers::onEquip, &MercenaryAnswers::onUnequip);
    // The energy is read when the role is described, so a value set before that reaches the
    // client. The message has 32 bits for it.
    feature<RoleListAnswers>().describingRole.connect(
        [this](NET_SIS_get_role_init_state_att& role) { role.shikongEnergy = static_cast<int32_t>(energy); });
    // With the starting energy of 450,000, raising 71 from level 30 costs 300,000 and succeeds,
    // while raising 79 from level 59 would cost 590,000 and is refused. Reviving 74 costs 30,000.
    mercenaries = {{.id = 71, .typeId = 5001, .level = 30, .state = MercenaryState::Resting},
                   {.id = 72, .typeId = 5002, .level = 12, .state = MercenaryState::Fighting},
                   {.id = 74, .typeId = 5004, .level = 30, .state = MercenaryState::Dead},
                   {.id = 79, .typeId = 5009, .level = 59, .state = MercenaryState::Resting},
                   {.id = 82, .typeId = 5012, .level = 8, .state = MercenaryState::Resting}};
}

// The pointer leads into the vector, so adding or removing mercenaries makes it invalid.
MercenaryAnswers::Mercenary* MercenaryAnswers::find(MercenaryId id) {
    const auto found = std::ranges::find(mercenaries, id, &Mercenary::id);
    return found == mercenaries.end() ? nullptr : &*found;
}

// The record announces the number of pieces that follow it, so the count and the appended list
// must come from the same equipment.
void MercenaryAnswers::describe(const Mercenary& mercenary) {
    NET_SIS_get_pet_att record{.mercenaryId = mercenary.id,
                               .typeId = mercenary.typeId,
                               .equipmentCount = static_cast<int8_t>(mercenary.equipment.size()),
                               .level = mercenary.level,
                               .state = mercenary.state};
    for (size_t index = 0; index < kMercenaryAttributeCount; ++index)
        record.attributes.set(index, attributeAt(mercenary.level, index));
    send(MessageWriter(record).appendList(mercenary.equipment));
}

// Doesn't check for death or for another fighter; the callers do that first.
void MercenaryAnswers::setState(Mercenary& mercenary, MercenaryState state) {
    mercenary.state = state;
    send(NET_SIS_set_pet_state{.mercenaryId = mercenary.id, .state = state});
}

// Takes the new total, not a difference, so callers subtract the cost themselves after checking
// that it can be paid.
void MercenaryAnswers::setEnergy(int64_t amount) {
    energy = amount;
    send(NET_SIS_single_role_att_change{.change = {OwnValue::ShikongEnergy, static_cast<int32_t>(amount)}});
}

void MercenaryAnswers::onGetAll(const NET_SIC_get_pet_att&) {
    for (const Mercenary& mercenary : mercenaries)
        describe(mercenary);
}

void MercenaryAnswers::onSetState(const NET_SIC_set_pet_state& request) {
    Mercenary* mercenary = find(request.mercenaryId);
    // The dead can't change state here; onRevive brings them back.
    if (!mercenary || mercenary->state == MercenaryState::Dead)
        return send(NET_SIS_set_pet_state{.mercenaryId = request.mercenaryId, .result = kRefused});
    if (request.intoBattle == 0)
        return setState(*mercenary, MercenaryState::Resting);
    // One fights at a time.
    for (Mercenary& other : mercenaries) {
        // The other fighter rests first, so the client never sees two in battle. The mercenary
        // itself is left out, so a repeated request doesn't send it to rest.
        if (other.state == MercenaryState::Fighting && other.id != mercenary->id)
            setState(other, MercenaryState::Resting);
    }
    setState(*mercenary, MercenaryState::Fighting);
}

void MercenaryAnswers::onRevive(const NET_SIC_reborn_pet& request) {
    Mercenary* mercenary = find(request.mercenaryId);
    // An unknown mercenary gets a cost of 0 here only to avoid the null pointer; the next test
    // refuses it.
    const int64_t cost = mercenary ? mercenary->level * kReviveEnergyPerLevel : 0;
    if (!mercenary || mercenary->state != MercenaryState::Dead || energy < cost)
        return send(NET_SIS_reborn_pet{.result = kRefused});
    setEnergy(energy - cost);
    // The revived one goes straight into battle, so the present fighter must rest. It is still
    // dead during this loop and needs no exception.
    for (Mercenary& other : mercenaries) {
        if (other.state == MercenaryState::Fighting)
            setState(other, MercenaryState::Resting);
    }
    mercenary->state = MercenaryState::Fighting;
    send(MessageWriter(NET_SIS_pet_att_change{.mercenaryId = mercenary->id, .index = NET_SIS_pet_att_change::kState})
             .append(mercenary->state));
    send(NET_SIS_reborn_pet{});
}

void MercenaryAnswers::onLevelUp(const NET_SIC_pet_pour_exp& request) {
    Mercenary* mercenary = find(request.mercenaryId);
    if (!mercenary)
        return send(NET_SIS_pet_pour_exp{.result = kRefused});
    // Tested before the cost, so that a mercenary at the top gets its own answer even when the
    // energy is short.
    if (mercenary->level >= kTopLevel)
        return send(NET_SIS_pet_pour_exp{.result = NET_SIS_pet_pour_exp::kTopLevel});
    // The price follows the level before the raise: from 12 to 13 costs 120,000.
    const int64_t cost = mercenary->level * kLevelEnergyPerLevel;
    if (energy < cost)
        return send(NET_SIS_pet_pour_exp{.result = kRefused});
    setEnergy(energy - cost);
    ++mercenary->level;
    send(MessageWriter(NET_SIS_pet_att_change{.mercenaryId = mercenary->id, .index = NET_SIS_pet_att_change::kLevel})
             .append(static_cast<uint32_t>(mercenary->level)));
    // The index in the table is also the attribute's index in the message. From level 12 to 13 the
    // first attribute goes from 840 to 885.
    for (size_t index = 0; index < kMercenaryAttributeCount; ++index) {
        if (kPerLevel[index] != 0)
            send(MessageWriter(NET_SIS_pet_att_change{.mercenaryId = mercenary->id, .index = uint8_t(index)})
                     .append(static_cast<uint32_t>(attributeAt(mercenary->level, index))));
    }
    send(NET_SIS_pet_pour_exp{});
}

void MercenaryAnswers::onEquip(const NET_SIC_pet_equip& request) {
    Mercenary* mercenary = find(request.mercenaryId);
    const tagEquip* stack = inventory_.find(request.serial);
    // Only a piece in the bag can be put on, which is why its cell can take the old piece.
    if (!mercenary || !stack || stack->item.container != EICT_Bag)
        return send(NET_SIS_pet_equip{.result = kRefused});
    // A piece already in the slot goes back into the bag's cell that the new one leaves.
    tagEquip piece = *stack;
    const ItemCell freed = stack->item.cell;
    // The whole stack goes, which empties the cell. The piece and its cell were copied before,
    // since the pointer may not outlive this call.
    inventory_.takeFromStack(request.serial, piece.item.count);
    for (auto worn = mercenary->equipment.begin(); worn != mercenary->equipment.end(); ++worn) {
        if (worn->item.cell == request.slot) {
            const tagEquip old = *worn;
            mercenary->equipment.erase(worn);
            inventory_.put(old, EICT_Bag, freed);
            send(MessageWriter(NET_SIS_pet_unequip{}).append(PetUnequipped{mercenary->id, old.item.serial}));
            // The erase made the iterator invalid, so the loop must end here. One match is enough,
            // as a slot holds one piece.
            break;
        }
    }
    piece.item.container = EICT_MercenaryEquipment;
    // From here on the cell means the slot on the mercenary, which is what the search for a worn
    // piece compares.
    piece.item.cell = request.slot;
    mercenary->equipment.push_back(piece);
    send(MessageWriter(NET_SIS_pet_equip{}).append(PetEquipped{mercenary->id, piece}));
}

void MercenaryAnswers::onUnequip(const NET_SIC_pet_unequip& request) {
    Mercenary* mercenary = find(request.mercenaryId);
    if (!mercenary)
        return send(NET_SIS_pet_unequip{.result = kRefused});
    const auto worn = std::ranges::find_if(mercenary->equipment,
                                           [&](const tagEquip& piece) { return piece.item.serial == request.serial; });
    // An occupied bag cell refuses the request; pieces are not swapped on this path.
    if (worn == mercenary->equipment.end() || inventory_.at(EICT_Bag, request.bagCell))
        return send(NET_SIS_pet_unequip{.result = kRefused});
    // Copied first, because the erase destroys the element.
    const tagEquip piece = *worn;
    mercenary->equipment.erase(worn);
    // The piece is in the bag by the time the answer comes, so that the window shows it there.
    inventory_.put(piece, EICT_Bag, request.bagCell);
    send(MessageWriter(NET_SIS_pet_unequip{}).append(PetUnequipped{mercenary->id, piece.item.serial}));
}
