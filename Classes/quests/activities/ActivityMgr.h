// The daily schedule of timed activities: the rows of "ActivityInfo", which of them runs at the server's time of day,
// the figure beside the mini map that follows them, and one-key travel to the one that runs.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/MapId.h"

#include <cstdint>
#include <string>
#include <vector>

class GameAssistantUiNode;

/// A day of the week as the server counts it.
enum EWeek : int32_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// One row of "ActivityInfo" and where it stands today.
struct DayActivityData {
    enum State : int32_t { kNotOpen = 0, kRunning = 1, kOver = 2 };

    std::string activity_name;
    std::string npc_name;
    MapId mapid{};
    std::string time_str;
    std::string desc; ///< A backslash stands for a line break.
    std::string condition;
    int32_t state = kNotOpen;
    std::vector<int32_t> reward; ///< Item types.
    std::vector<EWeek> week;     ///< Empty: every day.
    int32_t begin_hour = 0;
    int32_t begin_min = 0;
    int32_t end_hour = 0;
    int32_t end_min = 0;
    int32_t gotoId = 0; ///< The posthouse destination that carries the player there.
    int32_t isboss = 0;
    int32_t id = -1;
    int32_t notime = 0; ///< Minutes before the end of the window from which it already counts as over.

    bool isRunning() const { return state == kRunning; }
};

/// The map "d122", on which an activity takes place without being reached from the schedule.
inline constexpr MapId kMapWithoutTravel{0xAF1FE6CC};

class ActivityMgr {
public:
    static ActivityMgr* getInstance();

    /// The activity whose map area lets the button bar appear.
    static constexpr int kActivityWithButtons = 3;

    ActivityMgr();

    /// Starts the schedule at the first synchronisation of the server's clock; later calls do nothing.
    void init();
    /// In every game state; the rows are decided again once a second.
    void update(float seconds);
    void syncActivity();

    int count() const { return static_cast<int>(activities_.size()); }
    /// A position in the list, from 0; another gives an error line and the default row.
    const DayActivityData& getActivityData(int index) const;
    /// The first row of that id, or the default row.
    DayActivityData getActivityDataEx(int id) const;
    /// The first running row, or the default row.
    DayActivityData getCurrentAct() const;
    bool isThereActStart() const;
    /// Whether a running activity takes place on the current map.
    bool isToActMap() const;
    /// Whether the point lies in the area of that activity, which runs on the current map.
    bool isActivityMapRect(int id, float x, float y) const;

    void OneKeyTrans();
    /// Sends the pending target of the server's offer, or tells the player that there is none.
    void ConfirmOneKeyTransmit();
    void setPendingTransmit(int32_t target) { pendingTransmit = target; }
    bool isTransmitSent() const { return transmitSent; }
    /// The server list's notice, with its line breaks.
    std::string getActBroad() const;

    /// The figure beside the mini map, for as long as it exists.
    void setAssistant(GameAssistantUiNode* assistant);

private:
    void readActivities();
    void onActivityStart();
    void onActivityEnd();

    std::vector<DayActivityData> activities_;
    // As the server's own client names them.
    int32_t pendingTransmit = 0;
    bool transmitSent = false;
    bool started = false;
    float elapsed = 0;
    Weak<GameAssistantUiNode> assistant_;
};
