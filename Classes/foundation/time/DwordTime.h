// The date and time of day packed into 32 bits, as messages carry it, and the calendar over it.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

/// May stand in a message record. It converts to and from its packed value, which orders as the times do.
struct [[gnu::packed]] tagDWORDTime {
    static constexpr int kFirstYear = 2000;

    uint32_t second : 6;
    uint32_t minute : 6;
    uint32_t hour : 5;
    /// From 1.
    uint32_t day : 5;
    /// From 1.
    uint32_t month : 4;
    /// Since kFirstYear.
    uint32_t year : 6;

    tagDWORDTime(uint32_t packed = 0)
        : second(packed),
          minute(packed >> 6),
          hour(packed >> 12),
          day(packed >> 17),
          month(packed >> 22),
          year(packed >> 26) {}
    operator uint32_t() const { return std::bit_cast<uint32_t>(*this); }

    static tagDWORDTime of(int fullYear, int month, int day, int hour = 0, int minute = 0, int second = 0);
};
static_assert(sizeof(tagDWORDTime) == 4);

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// The device's local time. The game's "now" is ServerTime's.
tagDWORDTime GetCurrentDWORDTime();

bool IsLeapYear(int fullYear);

/// The seconds from `earlier` to `later`. If they are the wrong way round, CalcTimeDiff gives 0 and CalcTimeDiff2 -1.
int CalcTimeDiff(tagDWORDTime later, tagDWORDTime earlier);
int CalcTimeDiff2(tagDWORDTime later, tagDWORDTime earlier);

tagDWORDTime IncreaseTime(tagDWORDTime time, uint32_t seconds);
tagDWORDTime DecreaseTime(tagDWORDTime time, uint32_t seconds);

/// 0 is Sunday, 6 Saturday.
int WhichWeekday(tagDWORDTime time);

/// The midnight that starts the next day.
tagDWORDTime AddDay(tagDWORDTime time);

/// "2014-12-31 23:59:59".
std::string formatDateTime(tagDWORDTime time);
/// The same text and its terminator into a buffer; false, with nothing written, if that is shorter than 20.
bool DwordTime2DataTime(char* buffer, int length, tagDWORDTime time);
/// Reads that text; false, with `time` zero, unless it is 19 characters long.
bool DataTime2DwordTime(tagDWORDTime& time, const char* text, int length);
