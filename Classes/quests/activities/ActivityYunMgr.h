// The eight flags by which the server switches events on, the rewards of the seven-day event from "daysMusicInfo",
// and the mini map's row of activity buttons that follows the flags.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "foundation/net/MessageHandlers.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

class ActivityRow;
struct NET_SIS_Get_Yun_Data;
struct NET_SIS_get_seven_reacharge;

/// The numbers of the flags.
enum EActivityYunFlag : int {
    kYunDoubleRecharge = 0,
    kYunRechargeBonus = 1,
    kYunSevenDaysOn = 2,
    kYunExtraDungeons = 3,
    kYunSevenDaysCurrentDay = 4,
    kYunSevenDaysTaken = 5,
    kYunThirdExchange = 6,
    kYunHideSpecialOffer = 7,
};

/// A day's row of "daysMusicInfo".
struct SevenDayReward {
    static constexpr int kPairs = 5;

    int32_t index = -1; ///< The day, 1 to 7.
    /// Item type and count; all five stay, also those of item 0.
    std::vector<std::pair<ItemTypeId, int32_t>> items;
};

class ActivityYunMgr {
public:
    static ActivityYunMgr* getInstance();

    static constexpr int kFlagCount = 8;

    ActivityYunMgr();

    void init();
    void destroy();
    void update(float seconds);

    /// An index outside the eight is ignored.
    void set_ActyYunData(int index, int value);
    /// 0 for an index outside the eight.
    int get_ActyYunData(int index) const;
    /// The day's rewards, or a row of index -1 without pairs.
    SevenDayReward get_byDayDataMap(int day) const;

    /// The mini map's activity buttons, for as long as they exist.
    void setActivityRow(ActivityRow* row);

private:
    void readSevenDays();

    unsigned onYunData(const NET_SIS_Get_Yun_Data& msg);
    unsigned onSevenDays(const NET_SIS_get_seven_reacharge& msg);

    std::array<int, kFlagCount> flags_{};
    Weak<ActivityRow> activityRow_;
    std::map<int, SevenDayReward> sevenDays_;
    MessageHandlers handlers_;
};
