// The player alone in the town square, and ways to put roles beside it and to speak as the server in literal bytes.
#pragma once

#include "journeys/WorldJourney.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/Monster.h"
#include "world/roles/NPC.h"
#include "world/roles/RoleRegistry.h"

class RolesFixture : public WorldJourney {
protected:
    static constexpr int kSpeed = 100;
    static constexpr RoleId kOther = 501;
    static constexpr RoleId kCreature = 3'000'000'001;
    static constexpr uint32_t kElderType = 1000001;
    static constexpr uint32_t kBoarType = 2000001;
    static constexpr uint32_t kBossType = 2000010;

    void SetUp() override;

    static RoleManager& roles() { return *RoleManager::getInstance(); }
    static LocalPlayer& me() { return *localPlayer(); }

    /// A point so far from where the player entered.
    Vec2 at(float x, float y) const { return origin_ + Vec2(x, y); }

    // These register a role that has its first state. `prepare` runs before it takes that.
    Player& addPlayer(RoleId id, Vec2 position, const std::function<void(Player&)>& prepare = {});
    Monster& addMonster(RoleId id, Vec2 position, RoleId ownerId = kNoId, uint32_t typeId = kBoarType);
    NPC& addNpc(RoleId id, Vec2 position);
    Role& addProxy(RoleId id, Vec2 position);

    /// The guilds of the town's players were asked for by name, one at a time; lets those requests go first.
    void letTheTownsGuildNamesGo();

    /// Little-endian 32-bit words.
    static Bytes words(std::initializer_list<uint32_t> values);
    void sendBody(std::string_view name, const Bytes& body);

    /// The next such request, without its header.
    Bytes expectBody(std::string_view name, Where where = Where::current());

private:
    void place(Role& role, RoleId id, Vec2 position);

    Vec2 origin_{0, 0};
};

/// Matches a point within `tolerance` of another.
MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << "which is (" << Vec2(arg).x << ", " << Vec2(arg).y << ")";
    return glm::distance(Vec2(arg), Vec2(point)) <= static_cast<float>(tolerance);
}
