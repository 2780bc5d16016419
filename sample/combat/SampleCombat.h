// The stand-in server's side of the player's skills: mana, damage, areas, buffs and gathering. The numbers are in
// skills/SampleSkill.csv, and SampleMonsters has the monsters strike back.
#pragma once

#include "combat/skills/SkillMessages.h"
#include "foundation/Signal.h"
#include "server/Answers.h"

#include <random>

class SampleWorld;
struct SampleRole;
struct SkillData;

class SampleCombat : public Answers {
public:
    explicit SampleCombat(StandInServer& server);

    /// With what the player has gathered or opened. It then goes as if the player had killed it.
    c_signal<void, const SampleRole&> searched;

    bool isShielded() const { return shieldBuff_ != 0; }

    /// Health and mana come back by themselves, unless the world is told to keep still.
    void tick(float elapsed) override;

private:
    struct Cast;

    int refusalOf(const SkillData& skill, const SampleRole* target);
    bool continuesCombo(const Cast& cast);
    void charge(const SampleRole& target);
    void land(const Cast& cast);
    void hit(const Cast& cast, SampleRole& victim);
    void poison(RoleId victimId, int damage, int ticksLeft);
    void raiseShield(uint32_t buffId);
    void search(const SkillData& skill, RoleId objectId);
    int rollDamage(int power);

    void onSkill(const NET_SIC_skill& request);
    void onInterrupt(const NET_SIC_skill_interrupt&) { ++searchCount_; }

    SampleWorld& world_;
    int comboBlows_ = 0;
    /// Tells a search that has been broken off from the one under way.
    int searchCount_ = 0;
    uint32_t shieldBuff_ = 0;
    float shieldSecondsLeft_ = 0;
    float secondsToRecovery_ = 0;
    std::minstd_rand random_;
};
