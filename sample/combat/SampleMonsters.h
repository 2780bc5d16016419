// How the stand-in server's monsters chase the player and strike, by skills/SampleMonster.csv.
#pragma once

#include "server/Answers.h"
#include "world/SampleRole.h"

#include <map>
#include <random>

class SampleWorld;

class SampleMonsters : public Answers {
public:
    explicit SampleMonsters(StandInServer& server);

    /// Makes a monster fight the player until one of them dies or the player gets away.
    void provoke(const SampleRole& monster);
    void stun(SampleRole& monster, float seconds);
    /// Throws it away from the player, if there is room.
    void repel(SampleRole& monster, float distance);
    bool isFighting() const { return !fights_.empty(); }

    /// While the world is told to keep still, no monster attacks unprovoked.
    void tick(float elapsed) override;

private:
    struct Habits {
        uint32_t skill = 0;
        uint32_t special = 0;
        float sight = 0;
    };

    struct Fight {
        /// Until it may walk again, and until it may strike again.
        float busySeconds = 0;
        float reloadSeconds = 0;
        int blows = 0;
    };

    void readHabits();
    /// False when the fight is over.
    bool carryOn(SampleRole& monster, Fight& fight, float elapsed);
    void attack(SampleRole& monster, Fight& fight, uint32_t skillId);
    void land(RoleId monsterId, uint32_t skillId, int damage);
    float distanceToPlayer(const SampleRole& role) const;

    SampleWorld& world_;
    std::map<uint32_t, Habits> habits_;
    std::map<RoleId, Fight> fights_;
    std::minstd_rand random_;
};
