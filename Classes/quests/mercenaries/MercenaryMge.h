// The player's mercenaries: the records that the server sends, and the requests that summon, rest, revive, level and
// equip them. The list window places each type on a row; every lookup goes row → type id → record.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/net/MessageHandlers.h"
#include "quests/mercenaries/MercenaryMessages.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class f_equipment;

/// A row of "mercenaryInfo". Its id modulo 100 is its index.
struct MercenaryTypeData {
    int index = -1;
    int id = -1;
    std::string name;
    std::string icon;

    bool isValid() const { return index != -1; }
};

struct MercenaryData {
    MercenaryData();
    MercenaryData(MercenaryData&&) noexcept;
    MercenaryData& operator=(MercenaryData&&) noexcept;
    ~MercenaryData();

    MercenaryId mercenaryId = 0;
    MercenaryTypeId typeId = 0;
    std::array<int32_t, kMercenaryAttributeCount> attributes{};
    int32_t level = 0;
    int32_t extra1 = 0;
    int32_t extra2 = 0;
    MercenaryState state = MercenaryState::Resting;
    std::vector<std::unique_ptr<f_equipment>> equipment;
};

/// What a row's button offers.
enum MercenaryButton : int { kButtonRest = 0, kButtonSummon = 1, kButtonRevive = 2 };

class MercenaryMge {
public:
    static MercenaryMge* getInstance();

    static constexpr int kFirstRow = 1;
    static constexpr int kLastRow = 12;
    static constexpr int kNoRow = -1;
    static constexpr int kSlotCount = 3;
    static constexpr int kMaxLevel = 60;

    void init();
    void destroy();
    /// Forgets the mercenaries; the type table stays.
    void clear();

    MercenaryTypeData get_MerTypeData(int row) const;
    /// Null for a row without mercenary.
    const MercenaryData* getMerData(int row) const;
    void insertIDMap(int row, MercenaryTypeId typeId);
    MercenaryButton queryPetState(int row) const;
    const std::set<MercenaryTypeId>& ownedTypes() const { return owned_; }

    int currentRow() const { return currentRow_; }
    void setCurrentRow(int row) { currentRow_ = row; }

    void battle(int row);
    void levelup();
    void ConfirmLevelUp();
    void ConfirmReborn();
    /// Every living mercenary's row offers to summon.
    void mutexBtn();

    /// By the index in the bag's list of equipment; the slot follows from where the piece is worn.
    void putonEquip(int bagIndex);
    /// Onto the equipment cell of that tag, whose position the caller has matched.
    void putonEquip(int bagIndex, int cellTag);
    void unputEquip(int slot);
    /// Of the mercenary of the current row: kNoId, or null, when the slot is empty.
    ItemTypeId getEquipItem(int slot) const;
    const f_equipment* get_NewEquipItem(int slot) const;

    /// The slot that a piece of this position goes to, or kNoRow.
    static int slotOfPosition(EEquipPos position);
    static constexpr int kFirstEquipCellTag = 3;

private:
    /// The mercenary's list row, or kNoRow when its type id names none.
    static int rowOf(MercenaryTypeId typeId);
    MercenaryData* find(MercenaryId mercenaryId);
    MercenaryData* recordOf(int row);
    const MercenaryData* current() const { return getMerData(currentRow_); }
    void readTypes();
    void showButton(const MercenaryData& mercenary);

    unsigned onGetPetAtt(const NET_SIS_get_pet_att& msg, MessageReader& tail);
    unsigned onSetPetState(const NET_SIS_set_pet_state& msg);
    unsigned onPetAttChange(const NET_SIS_pet_att_change& msg, MessageReader& tail);
    unsigned onRebornPet(const NET_SIS_reborn_pet& msg);
    unsigned onPetEquip(const NET_SIS_pet_equip& msg, MessageReader& tail);
    unsigned onPetUnequip(const NET_SIS_pet_unequip& msg, MessageReader& tail);
    unsigned onPourExp(const NET_SIS_pet_pour_exp& msg);

    std::map<int, MercenaryTypeData> types_;
    std::set<MercenaryTypeId> owned_;
    std::map<int, MercenaryTypeId> rows_;
    std::map<MercenaryTypeId, MercenaryData> records_;
    int currentRow_ = kNoRow;
    int64_t reviveTarget_ = kNoRow;
    MessageHandlers handlers_;
};
