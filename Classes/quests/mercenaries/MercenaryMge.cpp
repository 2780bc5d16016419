/*
 * Keeps one record per mercenary type and turns the player's actions into requests to the server.
 * Requests leave the records as they are; the handlers change them when messages arrive and then
 * notify the list and attribute windows. A row finds its record only after insertIDMap has given
 * it a type, and the equipment and level calls work on the current row. Reviving and levelling
 * first check the energy and then wait for a confirm box, whose callback sends the request.
 */
#include "quests/mercenaries/MercenaryMge.h"

#include "foundation/db/Query.h"
#include "items/inventory/PackageManager.h"
#include "items/model/Item.h"
#include "quests/mercenaries/MercenaryAttUi.h"
#include "quests/mercenaries/MercenaryTexts.h"
#include "quests/mercenaries/MercenaryUi.h"
#include "ui/UiSounds.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/tips/Tips.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <fmt/format.h>

namespace {

using namespace mercenary_texts;

constexpr int64_t kReviveEnergyPerLevel = 1000;
constexpr int64_t kLevelEnergyPerLevel = 10000;
// A type id's last two decimal digits give the list row.
constexpr MercenaryTypeId kRowsPerTypeId = 100;

/// The position that each slot takes, by slot.
constexpr std::array<EEquipPos, MercenaryMge::kSlotCount> kSlotPositions{EEquipPos{0}, EEquipPos{2}, EEquipPos{4}};

EEquipPos positionOf(const f_item& item) {
    return PackageManager::getInstance()->getEquipTypeData(item.typeId()).slot;
}

int64_t energy() {
    return PackageManager::getInstance()->shikongEng();
}

/// The first piece that the mercenary wears in the slot.
const f_equipment* pieceIn(const MercenaryData* mercenary, int slot) {
    // Takes a null mercenary, so callers can pass current() unchecked. The range test protects the
    // array index below.
    if (!mercenary || slot < 0 || slot >= MercenaryMge::kSlotCount)
        return nullptr;
    for (const auto& piece : mercenary->equipment) {
        if (positionOf(*piece) == kSlotPositions[static_cast<size_t>(slot)])
            return piece.get();
    }
    return nullptr;
}

MercenaryButton buttonFor(MercenaryState state) {
    switch (state) {
    case MercenaryState::Fighting:
        return kButtonRest;
    case MercenaryState::Dead:
        return kButtonRevive;
    // Covers Resting and also any other value, since the state byte is stored from messages
    // without a range check.
    default:
        return kButtonSummon;
    }
}

// Callers pass the current row, whichever mercenary the message was about.
void refreshAttributes(int row) {
    notifyUi(&MercenaryAttUi::setData, row);
}

} // namespace

// These are defined here because deleting a unique_ptr<f_equipment> needs the complete type, which
// the header only forward-declares.
MercenaryData::MercenaryData() = default;
MercenaryData::MercenaryData(MercenaryData&&) noexcept = default;
MercenaryData& MercenaryData::operator=(MercenaryData&&) noexcept = default;
MercenaryData::~MercenaryData() = default;

MercenaryMge* MercenaryMge::getInstance() {
    return &singleton<MercenaryMge>();
}

void MercenaryMge::init() {
    // clear() leaves the type table in place, so a later init() doesn't query it again.
    if (types_.empty())
        readTypes();
    // The handlers are added before the request goes out, so that they are there for its answers.
    handlers_.add(this, &MercenaryMge::onGetPetAtt, &MercenaryMge::onSetPetState, &MercenaryMge::onPetAttChange,
                  &MercenaryMge::onRebornPet, &MercenaryMge::onPetEquip, &MercenaryMge::onPetUnequip,
                  &MercenaryMge::onPourExp);
    const LocalPlayer* player = localPlayer();
    sendMessage(NET_SIC_get_pet_att{.roleId = player ? player->getId() : kNoId,
                                    .mercenaryId = NET_SIC_get_pet_att::kAllMercenaries});
}

// Only the equipment is freed; the rest of each record stays until clear().
void MercenaryMge::destroy() {
    handlers_.clear();
    for (auto& [typeId, mercenary] : records_)
        mercenary.equipment.clear();
}

void MercenaryMge::clear() {
    records_.clear();
    owned_.clear();
    rows_.clear();
    currentRow_ = kNoRow;
    reviveTarget_ = kNoRow;
}

void MercenaryMge::readTypes() {
    for (const Row& row : Query("SELECT * FROM mercenaryInfo")) {
        MercenaryTypeData type{
            .index = row.integer("index"), .id = row.integer("id"), .name = row.text("name"), .icon = row.text("icon")};
        // If two table rows share an index, the later one wins.
        types_.insert_or_assign(type.index, std::move(type));
    }
}

MercenaryTypeData MercenaryMge::get_MerTypeData(int row) const {
    const auto found = types_.find(row);
    // An unknown row gives a default value whose isValid() is false.
    return found == types_.end() ? MercenaryTypeData() : found->second;
}

// Null when the row has no type or the type no record. The pointer stays valid until clear(), as
// map elements don't move and a newly sent record is assigned over the old one.
const MercenaryData* MercenaryMge::getMerData(int row) const {
    const auto type = rows_.find(row);
    if (type == rows_.end())
        return nullptr;
    const auto record = records_.find(type->second);
    return record == records_.end() ? nullptr : &record->second;
}

MercenaryData* MercenaryMge::recordOf(int row) {
    return const_cast<MercenaryData*>(getMerData(row));
}

// The records are keyed by type id while most answers name the mercenary id, so this searches them
// all.
MercenaryData* MercenaryMge::find(MercenaryId mercenaryId) {
    for (auto& [typeId, mercenary] : records_) {
        if (mercenary.mercenaryId == mercenaryId)
            return &mercenary;
    }
    return nullptr;
}

void MercenaryMge::insertIDMap(int row, MercenaryTypeId typeId) {
    rows_[row] = typeId;
}

MercenaryButton MercenaryMge::queryPetState(int row) const {
    const MercenaryData* mercenary = getMerData(row);
    return mercenary ? buttonFor(mercenary->state) : kButtonSummon;
}

int MercenaryMge::rowOf(MercenaryTypeId typeId) {
    // The wire's type id picks a row of the list; anything else would pick the frame or nothing.
    const auto row = static_cast<int>(typeId % kRowsPerTypeId);
    return row >= kFirstRow && row <= kLastRow ? row : kNoRow;
}

void MercenaryMge::showButton(const MercenaryData& mercenary) {
    if (const int row = rowOf(mercenary.typeId); row != kNoRow)
        notifyUi(&MercenaryUi::setState, row, buttonFor(mercenary.state), -1);
}

// Changes buttons only, not records, which lets onSetPetState restore the buttons after a refusal.
// Dead mercenaries are passed over, so their rows still offer to revive.
void MercenaryMge::mutexBtn() {
    for (const auto& [typeId, mercenary] : records_) {
        const int row = rowOf(typeId);
        if (mercenary.state != MercenaryState::Dead && row != kNoRow)
            notifyUi(&MercenaryUi::setState, row, kButtonSummon, -1);
    }
}

void MercenaryMge::battle(int row) {
    // On a ladder map this stops resting and reviving too, not only summoning.
    if (MapManager::getInstance()->isLadderMap())
        return showTipText(kNotInLadder);
    const MercenaryData* mercenary = getMerData(row);
    if (!mercenary)
        return;
    switch (mercenary->state) {
    case MercenaryState::Resting:
        mutexBtn();
        sendMessage(NET_SIC_set_pet_state{.mercenaryId = mercenary->mercenaryId, .always1 = 1, .intoBattle = 1});
        return;
    case MercenaryState::Dead: {
        // Widened before multiplying, so that a large level can't overflow. Level 12 costs 12000,
        // and having exactly that much is enough.
        const int64_t cost = int64_t{mercenary->level} * kReviveEnergyPerLevel;
        if (energy() < cost)
            return showTipText(kNoEnergyToRevive);
        // Stores the mercenary id and not the row, so choosing another row while the box is open
        // doesn't change who is revived.
        reviveTarget_ = mercenary->mercenaryId;
        showConfirmBox(fmt::format("{}{}{}", kReviveCosts, cost, kSpaceTimeEnergy))
            .onOk(this, &MercenaryMge::ConfirmReborn);
        return;
    }
    default:
        sendMessage(NET_SIC_set_pet_state{.mercenaryId = mercenary->mercenaryId, .always1 = 1, .intoBattle = 0});
        return;
    }
}

void MercenaryMge::ConfirmReborn() {
    // clear() may have reset the target while the box was open. The field has 64 bits so that -1
    // can't equal any 32-bit mercenary id. It stays set after sending, because the answer carries
    // no id and onRebornPet needs it.
    if (reviveTarget_ == kNoRow)
        return;
    mutexBtn();
    sendMessage(NET_SIC_reborn_pet{.mercenaryId = static_cast<MercenaryId>(reviveTarget_)});
}

void MercenaryMge::levelup() {
    const MercenaryData* mercenary = current();
    if (!mercenary)
        return;
    // Level 59 may still rise, for 590000; level 60 may not.
    if (mercenary->level >= kMaxLevel)
        return showTipText(kTopLevel);
    const int64_t cost = int64_t{mercenary->level} * kLevelEnergyPerLevel;
    if (energy() < cost)
        return showTipText(kNoEnergyToLevel);
    showConfirmBox(fmt::format("{}{}{}", kLevelUpCosts, cost, kSpaceTimeEnergy))
        .onOk(this, &MercenaryMge::ConfirmLevelUp);
}

void MercenaryMge::ConfirmLevelUp() {
    // The current row is looked up again, as its record may have gone since the box opened.
    if (const MercenaryData* mercenary = current())
        sendMessage(NET_SIC_pet_pour_exp{.mercenaryId = mercenary->mercenaryId});
}

// Positions 0, 2 and 4 give slots 0, 1 and 2; position 3, for example, gives kNoRow.
int MercenaryMge::slotOfPosition(EEquipPos position) {
    const auto found = std::ranges::find(kSlotPositions, position);
    return found == kSlotPositions.end() ? kNoRow : static_cast<int>(found - kSlotPositions.begin());
}

// Sends the piece's serial, since the index only has meaning in the local equipment list.
void MercenaryMge::putonEquip(int bagIndex) {
    const f_item* item = PackageManager::getInstance()->getEquipItemConBagItem(bagIndex);
    if (!item)
        return;
    const int slot = slotOfPosition(positionOf(*item));
    if (slot == kNoRow)
        return showTipText(kCannotWear);
    if (const MercenaryData* mercenary = current())
        sendMessage(NET_SIC_pet_equip{
            .mercenaryId = mercenary->mercenaryId, .slot = static_cast<uint8_t>(slot), .serial = item->serial()});
}

void MercenaryMge::putonEquip(int bagIndex, int cellTag) {
    // Tag 4 is slot 1. A tag outside 3 to 5 is dropped below, before the slot is narrowed to a
    // byte.
    const int slot = cellTag - kFirstEquipCellTag;
    const f_item* item = PackageManager::getInstance()->getEquipItemConBagItem(bagIndex);
    const MercenaryData* mercenary = current();
    if (item && mercenary && slot >= 0 && slot < kSlotCount)
        sendMessage(NET_SIC_pet_equip{
            .mercenaryId = mercenary->mercenaryId, .slot = static_cast<uint8_t>(slot), .serial = item->serial()});
}

// A piece is found only if there is a mercenary, so the pointer can be used in the body. Room in
// the bag isn't checked here; the item pages do that before they call.
void MercenaryMge::unputEquip(int slot) {
    const MercenaryData* mercenary = current();
    if (const f_equipment* piece = pieceIn(mercenary, slot))
        sendMessage(NET_SIC_pet_unequip{.mercenaryId = mercenary->mercenaryId,
                                        .bagCell = PackageManager::getInstance()->getBlankSpace(EICT_Bag),
                                        .serial = piece->serial()});
}

ItemTypeId MercenaryMge::getEquipItem(int slot) const {
    const f_equipment* piece = pieceIn(current(), slot);
    return piece ? piece->typeId() : kNoId;
}

const f_equipment* MercenaryMge::get_NewEquipItem(int slot) const {
    return pieceIn(current(), slot);
}

unsigned MercenaryMge::onGetPetAtt(const NET_SIS_get_pet_att& msg, MessageReader& tail) {
    // The pieces are read first, so a message that is cut short stores nothing and leaves an older
    // record whole.
    const auto pieces = tail.readList<tagEquip>(msg.equipmentCount);
    if (!tail.ok())
        return 0;
    MercenaryData mercenary;
    mercenary.mercenaryId = msg.mercenaryId;
    mercenary.typeId = msg.typeId;
    mercenary.attributes = msg.attributes.toArray();
    mercenary.level = msg.level;
    mercenary.extra1 = msg.extra1;
    mercenary.extra2 = msg.extra2;
    mercenary.state = msg.state;
    for (const tagEquip& piece : pieces)
        mercenary.equipment.push_back(std::make_unique<f_equipment>(piece));
    // Stored before the list is told, so that its row shows the state that has just arrived.
    records_.insert_or_assign(msg.typeId, std::move(mercenary));
    owned_.insert(msg.typeId);
    notifyUi(&MercenaryUi::addMercenary, msg.typeId);
    return 0;
}

unsigned MercenaryMge::onSetPetState(const NET_SIS_set_pet_state& msg) {
    if (msg.result != 0) {
        // The summon buttons were shown before the answer: show what the records say again.
        for (const auto& [typeId, mercenary] : records_)
            showButton(mercenary);
        return 0;
    }
    // The new state is the one in the answer, not the one that was asked for.
    if (MercenaryData* mercenary = find(msg.mercenaryId)) {
        mercenary->state = msg.state;
        showButton(*mercenary);
    }
    return 0;
}

// The width of the value depends on the index: one byte for the state, four for the rest. The
// index must therefore be judged before anything is read.
unsigned MercenaryMge::onPetAttChange(const NET_SIS_pet_att_change& msg, MessageReader& tail) {
    MercenaryData* mercenary = find(msg.mercenaryId);
    if (msg.index == NET_SIS_pet_att_change::kState) {
        const auto state = tail.read<MercenaryState>();
        if (!tail.ok() || !mercenary)
            return 0;
        mercenary->state = state;
        // Other states are only stored here; death also changes the button and the attribute
        // window.
        if (state == MercenaryState::Dead) {
            showButton(*mercenary);
            refreshAttributes(currentRow_);
        }
        return 0;
    }
    // Lets through 0 to 10 and 14, so 12 and 13 are ignored. This also keeps the array index below
    // in range.
    if (msg.index >= kMercenaryAttributeCount && msg.index != NET_SIS_pet_att_change::kLevel)
        return 0;
    // The cast keeps the bits, so 0xFFFFFFFF is stored as -1.
    const auto value = static_cast<int32_t>(tail.read<uint32_t>());
    if (!tail.ok() || !mercenary)
        return 0;
    if (msg.index == NET_SIS_pet_att_change::kLevel) {
        // A new level doesn't refresh the window here; onPourExp does so when a level-up succeeds.
        mercenary->level = value;
        return 0;
    }
    mercenary->attributes[msg.index] = value;
    refreshAttributes(currentRow_);
    return 0;
}

// The answer names no mercenary, so the target kept since battle() tells whose button to change.
// The record's state isn't written here.
unsigned MercenaryMge::onRebornPet(const NET_SIS_reborn_pet& msg) {
    if (msg.result != 0)
        return 0;
    // The revived one comes back fighting.
    for (const auto& [typeId, mercenary] : records_) {
        const int row = rowOf(typeId);
        if (std::cmp_equal(mercenary.mercenaryId, reviveTarget_) && row != kNoRow)
            notifyUi(&MercenaryUi::setState, row, kButtonRest, -1);
    }
    return 0;
}

// Success only redraws, as the level itself arrives through onPetAttChange. Of the failures, only
// result 11 shows a tip.
unsigned MercenaryMge::onPourExp(const NET_SIS_pet_pour_exp& msg) {
    if (msg.result == 0)
        refreshAttributes(currentRow_);
    else if (msg.result == NET_SIS_pet_pour_exp::kTopLevel)
        showTipText(kTopLevel);
    return 0;
}

unsigned MercenaryMge::onPetEquip(const NET_SIS_pet_equip& msg, MessageReader& tail) {
    // Checked before the body is read, as a refusal may have none.
    if (msg.result != 0) {
        showTipText(kEquipRefused);
        return 0;
    }
    const auto body = tail.read<PetEquipped>();
    if (!tail.ok())
        return 0;
    MercenaryData* mercenary = find(body.mercenaryId);
    if (!mercenary)
        return 0;
    mercenary->equipment.push_back(std::make_unique<f_equipment>(body.equipment));
    playSound("UISound/tuoruzhuangbei");
    notifyUi(&MercenaryAttUi::initEquip);
    return 0;
}

unsigned MercenaryMge::onPetUnequip(const NET_SIS_pet_unequip& msg, MessageReader& tail) {
    if (msg.result != 0)
        return 0;
    const auto body = tail.read<PetUnequipped>();
    if (!tail.ok())
        return 0;
    MercenaryData* mercenary = find(body.mercenaryId);
    if (!mercenary)
        return 0;
    // Removes by serial, which tells apart two pieces of the same type. If none matches, the
    // record stays as it is and the window is still redrawn.
    std::erase_if(mercenary->equipment, [&](const auto& piece) { return piece->serial() == body.serial; });
    notifyUi(&MercenaryAttUi::updateDate);
    notifyUi(&MercenaryAttUi::initEquip);
    playSound("UISound/tuoxiazhuangbei");
    return 0;
}
