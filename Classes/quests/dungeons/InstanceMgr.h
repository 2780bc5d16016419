// Instances and dungeons: their tables, posthouse travel in and out, the sweep of an instance, the time limit of the
// dungeon the player is in, the countdown to an instance's scored result, and the drops shown above bosses.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "foundation/MapId.h"
#include "foundation/net/MessageHandlers.h"
#include "foundation/time/DwordTime.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class MarkupLabel;
struct NET_SIS_enter_instance;
struct NET_SIS_get_saodang_data;
struct NET_SIS_goto_new_map;
struct NET_SIS_instance_complete;
struct NET_SIS_instance_saodang;
struct NET_SIS_posthouse;
struct NET_SIS_saodang_over;
struct NET_SIS_set_instance_data;

/// Item types with the names of their animations.
using BossDrops = std::vector<std::pair<ItemTypeId, std::string>>;

/// An item type and how many of it.
struct InstanceReward {
    ItemTypeId typeId = 0;
    int32_t count = 0;
};

/// A row of "InstanceInfo": one stage of the chain of boss instances.
struct InstanceInfo {
    static constexpr size_t kRewardCount = 5;
    /// The first two rewards are always given; the others go with the stars.
    static constexpr size_t kFixedRewards = 2;

    int32_t index = -1;
    MapId mapId{kNoId};
    int32_t monsterType = 0;
    std::string Title;
    std::string Icon;
    std::string BossDropInfo;
    std::string backImage;
    int32_t DakID = -1;
    uint16_t Level = 1;
    std::array<InstanceReward, kRewardCount> rewards{};
    /// Portraits of the instance's monsters.
    std::vector<std::string> monsterHead;
};

/// A row of "FubenInfo": a dungeon of the list, with a level to reach and entries a day.
struct FubenInfo {
    static constexpr int kItemColumns = 7;

    int32_t index = -1;
    int32_t lvl = 0;
    int32_t timelimit = 0;
    int32_t exp = 0;
    MapId mapId{kNoId};
    int32_t DakID = 0;
    int32_t msg = 0;
    std::string icon;
    std::string backImage;
    std::vector<ItemTypeId> items;
    std::vector<int32_t> money;
};

/// The scored result of a finished instance, which the result screen shows.
struct ClearingData {
    static constexpr size_t kRewardCount = 3;

    int32_t usedSeconds = 0;
    int32_t score = 0;
    int32_t vipBonus = 0;
    int32_t stars = 1;
    int32_t maxScore = 0;
    int32_t maxVipBonus = 0;
    bool isLast = false;
    std::array<InstanceReward, kRewardCount> rewards{};
    std::string backImage;
};

class InstanceMgr {
public:
    static InstanceMgr* getInstance();

    /// The shared list of a creature without drops.
    static const BossDrops INVALID_DROP_DATA;

    static constexpr int kFreeDailyDungeons = 3;
    static constexpr int kBestScore = 18000;
    /// Points lost for every second that an instance takes.
    static constexpr int kScorePerSecond = 10;
    static constexpr float kResultCountdownSeconds = 6.0F;
    /// What the time left becomes when the player leaves a dungeon: a value that never runs out.
    static constexpr float kTimeNeverOut = 4294967296.0F;
    static constexpr int kNotKnown = -1;
    /// What secondsLeft() gives at most, so that its readers may take it as an int.
    static constexpr float kLongestSecondsLeft = 1 << 30;

    /// A map's id as the tables name it: the hash of its file name; an empty name gives kNoId.
    static MapId mapIdOfFileName(const std::string& fileName);
    /// Stars for a total of score and bonus, 1 to 5.
    static int starsFor(int total);

    /// Registers the answer to entering a dungeon once, for the rest of the process.
    void Init_Signal();
    void Init();
    void Destroy();
    void update(float seconds);

    /// Each of these reads its table again; rows that are gone from it stay.
    void readInstanceInfo();
    void readFubenInfo();
    void readFubenDropData();

    // Travel. Each tells the player why when it sends nothing.
    void gotoDakMap(int destination);
    void gotoInstanceMap(uint8_t index);
    void gotoFubenMap(uint8_t index);
    /// From an instance's map into the one after it.
    void goNextInstance();
    void LeaveInstanceMap();

    void InstanceSaodangBegin(int index);
    void InstanceSaodangOver();
    /// Seconds since the running sweep began; 0 when none runs.
    int getContinueSecond() const;
    int getSweepIndex() const { return sweepIndex; }

    int getInstanceCount() const { return static_cast<int>(instanceIndexes_.size()); }
    /// A default record for an index without a row.
    InstanceInfo getInstanceInfo(int index) const;
    FubenInfo getFubenInfo(int index) const;
    std::vector<int> getInstanceIndex() const;
    std::vector<int> getFubenIndex() const;
    /// Today's dungeon entries, and how many the player's VIP level allows.
    void getFubenComplateTimes(int& used, int& max) const;
    const BossDrops& getDropData(uint32_t creatureTypeId) const;

    bool isDungeonMap(MapId mapId) const;
    /// Also remembers the answer.
    bool IsPlayerInInstanceMap();
    int dungeonState() const { return inDungeonState; }

    /// Whether the countdown of a dungeon's time limit is shown.
    bool isTimeLimitRunning() const { return timeRunning; }
    /// While the countdown is shown, never below zero and never more than a whole number can hold; else 0.
    float secondsLeft() const { return timeRunning ? std::clamp(timeLeft, 0.0F, kLongestSecondsLeft) : 0; }
    /// Whether the countdown to an instance's result runs.
    bool isResultPending() const { return resultPending; }

    /// The scored result of an instance finished in so many seconds, or nothing for a map that is no instance.
    std::optional<ClearingData> scoreResult(MapId mapId, uint32_t usedSeconds) const;

private:
    const InstanceInfo* instanceOnMap(MapId mapId) const;
    /// The refusals that posthouse travel and the sweep share; true when the player may go.
    bool mayTravel();
    void dropCountdownLabel();
    void showCountdown(int second);
    void runClearingUi();

    unsigned onGetSaodangData(const NET_SIS_get_saodang_data& msg);
    unsigned onInstanceSaodang(const NET_SIS_instance_saodang& msg);
    unsigned onSaodangOver(const NET_SIS_saodang_over& msg);
    unsigned onSetInstanceData(const NET_SIS_set_instance_data& msg);
    unsigned onGotoNewMap(const NET_SIS_goto_new_map& msg);
    unsigned onInstanceComplete(const NET_SIS_instance_complete& msg);
    unsigned onPosthouse(const NET_SIS_posthouse& msg);
    unsigned onEnterInstance(const NET_SIS_enter_instance& msg);

    std::map<MapId, InstanceInfo> instances_;
    std::map<int, MapId> instanceIndexes_;
    std::map<MapId, FubenInfo> dungeons_;
    std::map<int, MapId> dungeonIndexes_;
    std::map<uint32_t, BossDrops> drops_;

    int sweepIndex = -1;
    tagDWORDTime sweepStart{};

    float timeLeft = -1.0F;
    bool timeRunning = false;
    int inDungeonState = kNotKnown;

    bool resultPending = false;
    uint32_t usedSeconds = 0;
    MapId resultMapId{kNoId};
    float resultCountdown = -1.0F;
    int shownSecond = -1;
    Ref<MarkupLabel> countdownLabel;

    MessageHandlers handlers_;
    MessageHandlers enterHandlers_;
};
