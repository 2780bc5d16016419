// The fixture of the journeys in which the player fights.
#pragma once

#include "combat/bar/ShortCutUi.h"
#include "combat/skills/SkillManager.h"
#include "items/SampleInventory.h"
#include "journeys/WorldJourney.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

class CombatJourney : public WorldJourney {
protected:
    static constexpr uint32_t kBoar = 2000001;
    static constexpr uint32_t kBoss = 2000010;

    /// Enters the town's square, where nothing happens unasked.
    void enterAs(int roleClass, int level = 1) {
        role().roleClass = roleClass;
        role().level = level;
        world().wandering = false;
        enterWorld();
    }

    /// A boar that outlasts the test and does not strike back.
    RoleId spawnDummy(Vec2 offset) {
        const RoleId id = spawnNearby(kBoar, offset);
        SampleRole& dummy = *world().find(id);
        dummy.hp = dummy.maxHp = 1'000'000;
        dummy.typeId = 0;
        return id;
    }

    void pressAttack() { tap(findUi<ShortCutUi>()->getAttackBtnRect().center()); }
    void pressSlot(int slot) { tap(findUi<ShortCutUi>()->getSkillBtnRect(slot).center()); }

    SampleInventory& inventory() { return server().feature<SampleInventory>(); }
    static SkillManager& skills() { return *SkillManager::getInstance(); }
    static RoleManager& roles() { return *RoleManager::getInstance(); }
};
