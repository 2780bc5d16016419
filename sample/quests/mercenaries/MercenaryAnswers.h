// The sample player's mercenaries on the stand-in server, and its space-time energy, which levels and revives them.
#pragma once

#include "quests/mercenaries/MercenaryMessages.h"
#include "server/Answers.h"

#include <vector>

class SampleInventory;

class MercenaryAnswers : public Answers {
public:
    struct Mercenary {
        MercenaryId id;
        MercenaryTypeId typeId;
        int32_t level;
        MercenaryState state;
        std::vector<tagEquip> equipment;
    };

    explicit MercenaryAnswers(StandInServer& server);

    static constexpr int64_t kStartingEnergy = 450'000;
    static constexpr int64_t kReviveEnergyPerLevel = 1000;
    static constexpr int64_t kLevelEnergyPerLevel = 10000;
    static constexpr int32_t kTopLevel = 60;

    /// What a new role starts with; a test may change it before entering the world.
    std::vector<Mercenary> mercenaries;
    int64_t energy = kStartingEnergy;

    Mercenary* find(MercenaryId id);
    /// Tells the client what changed.
    void setState(Mercenary& mercenary, MercenaryState state);
    void setEnergy(int64_t amount);
    void describe(const Mercenary& mercenary);

private:
    void onGetAll(const NET_SIC_get_pet_att& request);
    void onSetState(const NET_SIC_set_pet_state& request);
    void onRevive(const NET_SIC_reborn_pet& request);
    void onLevelUp(const NET_SIC_pet_pour_exp& request);
    void onEquip(const NET_SIC_pet_equip& request);
    void onUnequip(const NET_SIC_pet_unequip& request);

    SampleInventory& inventory_;
};
