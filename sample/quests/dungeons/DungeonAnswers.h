// The star gate and the dungeons on the stand-in server: the posthouse that carries the player in and out, a whole
// instance run (its guards, its clock and its result), the instances passed, the sweep and the day's dungeon entries.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/MapId.h"
#include "quests/dungeons/InstanceMessages.h"
#include "quests/dungeons/PosthouseMessages.h"
#include "server/Answers.h"

#include <optional>
#include <set>

class DungeonAnswers : public Answers {
public:
    explicit DungeonAnswers(StandInServer& server);

    static constexpr float kSweepSeconds = 10;
    static constexpr int kDailyDungeons = 3;

    /// Bit n for instance n.
    uint32_t passedMask = 0;
    int dungeonEntries = 0;
    /// The index of the instance being swept.
    std::optional<int> sweeping;

    /// Tells the client of the passed instances, as a change.
    void setPassed(uint32_t mask);
    /// The guards of the instance that the player is in and that still live.
    const std::set<RoleId>& guards() const { return guards_; }

    void tick(float elapsed) override;

private:
    struct Place {
        MapNumber map;
        Vec2 position;
    };

    void onPosthouse(const NET_SIC_posthouse& request);
    void onLeave(const NET_SIC_leave_instance& request);
    void onSweep(const NET_SIC_instance_saodang& request);
    void onSweepOver(const NET_SIC_saodang_over& request);

    /// The refusal of entering, as the result of "NET_SIS_enter_instance"; 0 lets the player in.
    uint32_t refusalOf(MapNumber map) const;
    void enter(MapNumber map, Vec2 position, int32_t timeLimit);
    void startRun(MapNumber map);
    void onKilled(RoleId id);
    void endSweep();
    void sendDungeonEntries();

    std::optional<Place> before_;
    std::optional<MapNumber> runMap_;
    float runSeconds_ = 0;
    std::set<RoleId> guards_;
};
