// The server's clock: its time at the last synchronisation plus what has passed on the device since.
#pragma once

#include "core/Singleton.h"
#include "foundation/time/DwordTime.h"

class ServerTime {
public:
    static ServerTime* getInstance() { return &engine::singleton<ServerTime>(); }

    void synchronism_time(uint32_t serverTime);

    /// The device's local time until the first synchronisation.
    tagDWORDTime cal_current_server_dword_time() const;

    int get_current_second() const { return cal_current_server_dword_time().second; }
    int get_current_minute() const { return cal_current_server_dword_time().minute; }
    int get_current_hour() const { return cal_current_server_dword_time().hour; }
    int get_current_day() const { return cal_current_server_dword_time().day; }
    int get_current_month() const { return cal_current_server_dword_time().month; }
    int get_current_year() const { return tagDWORDTime::kFirstYear + cal_current_server_dword_time().year; }
    /// 0 is Sunday, 6 Saturday.
    int get_current_week_day() const { return WhichWeekday(cal_current_server_dword_time()); }
    int get_week_day(tagDWORDTime time) const { return WhichWeekday(time); }

private:
    tagDWORDTime serverTimeAtSync_;
    tagDWORDTime localTimeAtSync_;
    bool synchronised_ = false;
};
