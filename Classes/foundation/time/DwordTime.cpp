/*
 * Does calendar arithmetic on packed times by unpacking them to a count of seconds, working on
 * that, and packing the result again. The carries between seconds, days, months and years are left
 * to std::chrono. No time zone enters into it: the fields are treated as if they were UTC, which
 * is enough for differences and sums. The text conversions work on the fields directly and skip
 * the calendar.
 */
#include "foundation/time/DwordTime.h"

#include "foundation/text/TextUtil.h"
#include "foundation/time/Clock.h"

#include <fmt/core.h>

#include <chrono>

namespace {

namespace chrono = std::chrono;

constexpr int kYearsPerCentury = 100;
// The characters of "2014-12-31 23:59:59", without the terminator.
constexpr int kDateTimeLength = 19;

/// A day or month outside its range runs over into the neighbouring ones.
chrono::sys_days dateOf(tagDWORDTime time) {
    const chrono::year year(tagDWORDTime::kFirstYear + time.year);
    // A zero month steps back from January. The zero value thus stands for 30 November 1999: month
    // 0 gives December 1999, and day 0 the day before its first.
    const chrono::year_month month = year / chrono::January + chrono::months(time.month - 1);
    return chrono::sys_days(month / 1) + chrono::days(time.day - 1);
}

chrono::sys_seconds unpack(tagDWORDTime time) {
    return dateOf(time) + chrono::seconds(time.hour * kSecondsPerHour + time.minute * kSecondsPerMinute + time.second);
}

tagDWORDTime pack(chrono::sys_seconds moment) {
    // Floor rounds towards the past, also before 1970, so the time of day that remains is never
    // negative.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return tagDWORDTime::of(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                            static_cast<unsigned>(date.day()), time.hours().count(), time.minutes().count(),
                            time.seconds().count());
}

} // namespace

tagDWORDTime tagDWORDTime::of(int fullYear, int month, int day, int hour, int minute, int second) {
    tagDWORDTime time;
    // Keeps the last two digits, so 2014 and a bare 14 both give 14. DataTime2DwordTime() relies
    // on the second form.
    time.year = fullYear % kYearsPerCentury;
    time.month = month;
    time.day = day;
    time.hour = hour;
    time.minute = minute;
    time.second = second;
    return time;
}

tagDWORDTime GetCurrentDWORDTime() {
    constexpr int kTmFirstYear = 1900;
    const std::tm now = Clock::localTime();
    return tagDWORDTime::of(kTmFirstYear + now.tm_year, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min,
                            now.tm_sec);
}

bool IsLeapYear(int fullYear) {
    return chrono::year(fullYear).is_leap();
}

int CalcTimeDiff(tagDWORDTime later, tagDWORDTime earlier) {
    // CalcTimeDiff2() gives -1 for a wrong order, which this raises to 0.
    return std::max(CalcTimeDiff2(later, earlier), 0);
}

int CalcTimeDiff2(tagDWORDTime later, tagDWORDTime earlier) {
    const auto seconds = (unpack(later) - unpack(earlier)).count();
    // However large the negative difference is, the result is -1, so it can't be used as a
    // distance.
    return seconds < 0 ? -1 : static_cast<int>(seconds);
}

tagDWORDTime IncreaseTime(tagDWORDTime time, uint32_t seconds) {
    // Carries run through the fields: 2014-12-31 23:59:59 plus 1 second gives 2015-01-01 00:00:00.
    return pack(unpack(time) + chrono::seconds(seconds));
}

tagDWORDTime DecreaseTime(tagDWORDTime time, uint32_t seconds) {
    return pack(unpack(time) - chrono::seconds(seconds));
}

int WhichWeekday(tagDWORDTime time) {
    return static_cast<int>(chrono::weekday(dateOf(time)).c_encoding());
}

tagDWORDTime AddDay(tagDWORDTime time) {
    // dateOf() drops the time of day, which is why the result is a midnight.
    return pack(dateOf(time) + chrono::days(1));
}

std::string formatDateTime(tagDWORDTime time) {
    // The unary plus turns each bit-field into a plain integer, since fmt takes its arguments by
    // reference and a bit-field can't be bound to one.
    return fmt::format("20{:02}-{:02}-{:02} {:02}:{:02}:{:02}", +time.year, +time.month, +time.day, +time.hour,
                       +time.minute, +time.second);
}

bool DwordTime2DataTime(char* buffer, int length, tagDWORDTime time) {
    // A length of 19 is refused as well, because the terminator needs the twentieth byte.
    if (!buffer || length <= kDateTimeLength)
        return false;
    buffer[formatDateTime(time).copy(buffer, kDateTimeLength)] = '\0';
    return true;
}

bool DataTime2DwordTime(tagDWORDTime& time, const char* text, int length) {
    time = {};
    if (!text || length != kDateTimeLength)
        return false;
    // Every field, the year's last two digits included, is two digits and a separator.
    constexpr size_t kDigits = 2;
    // Fields start at 2, 5, 8, 11, 14 and 17, so the century's digits are skipped and the
    // separators aren't checked.
    const auto field = [text](size_t index) { return toInt({text + kDigits + index * (kDigits + 1), kDigits}); };
    time = tagDWORDTime::of(field(0), field(1), field(2), field(3), field(4), field(5));
    return true;
}
