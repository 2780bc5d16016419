// The fixture of the journeys that deal with NPCs.
#pragma once

#include "items/SampleInventory.h"
#include "journeys/WorldJourney.h"
#include "quests/log/QuestAnswers.h"

class QuestJourney : public WorldJourney {
protected:
    static constexpr uint32_t kElder = 1000001;
    static constexpr uint32_t kShopkeeper = 1000002;
    static constexpr uint32_t kGuard = 1000005;
    static constexpr uint32_t kSmith = 1001029;
    static constexpr ItemTypeId kPotion = 1100013;

    SampleInventory& inventory() { return server().feature<SampleInventory>(); }
    /// What the server knows of role(). Change it before entering the world.
    QuestAnswers::Progress& progress() { return server().feature<QuestAnswers>().progress[role().id]; }

    /// Goes to an NPC and touches it.
    RoleId talkTo(uint32_t npcTypeId);
    /// Touches the topmost text that contains `part`, such as a line of the tracker.
    void tapPart(std::string_view part);
    /// The bytes of the next such request, without the header.
    Bytes expectBody(std::string_view name);
};
