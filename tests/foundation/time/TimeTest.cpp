/*
 * Checks calendar arithmetic on times packed into 32 bits, then a server time that runs on from
 * such a value with the device clock. Each counting case is used forward and backward, so adding,
 * subtracting and differencing must agree. The clock is static state, which the last test freezes
 * before it sets or advances it.
 */
#include "foundation/time/Clock.h"
#include "foundation/time/ServerTime.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

constexpr auto at = [](auto... fields) { return tagDWORDTime::of(fields...); };

TEST(DwordTime, PacksItsFieldsFromTheSecondUp) {
    // Seconds and minutes take six bits each, hour and day five, the month four and the year since
    // 2000 six, so 14 means 2014 and 2063 is the last year.
    const uint32_t packed = 58 | 59 << 6 | 23 << 12 | 31 << 17 | 12 << 22 | 14 << 26;
    EXPECT_EQ(at(2014, 12, 31, 23, 59, 58), packed);
    EXPECT_EQ(formatDateTime(packed), "2014-12-31 23:59:58");
}

TEST(DwordTime, CountsAcrossMonthsAndYears) {
    // The last case spans the whole range: 64 years with 16 leap days are 23376 days, and their
    // seconds still fit a 32-bit int.
    const std::tuple<tagDWORDTime, int, tagDWORDTime> cases[] = {
        {at(2014, 12, 31, 23, 59, 59), 1, at(2015, 1, 1)},
        {at(2016, 2, 28, 23, 59, 59), 1, at(2016, 2, 29)},
        {at(2015, 2, 28), kSecondsPerDay, at(2015, 3, 1)},
        {at(2014, 1, 1), 5, at(2014, 1, 1, 0, 0, 5)},
        {at(2000, 1, 1), 23376 * kSecondsPerDay - 1, at(2063, 12, 31, 23, 59, 59)},
    };
    for (const auto& [earlier, seconds, later] : cases) {
        SCOPED_TRACE(formatDateTime(earlier));
        EXPECT_EQ(IncreaseTime(earlier, seconds), later);
        EXPECT_EQ(DecreaseTime(later, seconds), earlier);
        EXPECT_EQ(CalcTimeDiff(later, earlier), seconds);
        EXPECT_EQ(CalcTimeDiff(earlier, later), 0);
        EXPECT_EQ(CalcTimeDiff2(earlier, later), -1);
        EXPECT_EQ(CalcTimeDiff2(later, later), 0);
    }
    EXPECT_EQ(AddDay(at(2014, 12, 31, 15, 30)), at(2015, 1, 1));
    EXPECT_EQ(WhichWeekday(at(2000, 1, 1)), 6);
    EXPECT_TRUE(IsLeapYear(2000) && !IsLeapYear(2100));
}

TEST(DwordTime, FieldsOutOfRangeRunOver) {
    // Month 13 is January 2015, day 0 is the day before its first, and hour 24 carries on to
    // midnight of 1 January.
    EXPECT_EQ(IncreaseTime(at(2014, 13, 0, 24), 0), at(2015, 1, 1));
    EXPECT_GT(CalcTimeDiff(UINT32_MAX, 0u), 0);
}

TEST(DwordTime, ConvertsToAndFromText) {
    char text[20] = "untouched";
    // The text has 19 characters and needs a 20th place for its terminator.
    EXPECT_FALSE(DwordTime2DataTime(text, 19, at(2009, 8, 7, 6, 5, 4)));
    EXPECT_STREQ(text, "untouched");
    EXPECT_TRUE(DwordTime2DataTime(text, 20, at(2009, 8, 7, 6, 5, 4)));
    EXPECT_STREQ(text, "2009-08-07 06:05:04");

    tagDWORDTime time;
    EXPECT_TRUE(DataTime2DwordTime(time, text, 19));
    EXPECT_EQ(time, at(2009, 8, 7, 6, 5, 4));
    EXPECT_FALSE(DataTime2DwordTime(time, text, 18));
    EXPECT_EQ(time, 0u);
}

TEST(ServerTime, FollowsTheDeviceClockForwardButNotBack) {
    constexpr std::time_t kJanuary2020 = 1579089600;
    Clock::freeze();
    Clock::setUnixTime(kJanuary2020);
    ServerTime server;
    EXPECT_EQ(server.get_current_year(), 2020);
    EXPECT_EQ(server.get_current_month(), 1);

    server.synchronism_time(at(2014, 12, 31, 23, 30));
    Clock::advance(1h);
    EXPECT_EQ(server.cal_current_server_dword_time(), at(2015, 1, 1, 0, 30));

    const Clock::Duration before = Clock::now();
    Clock::setUnixTime(kJanuary2020 - 60);
    // The device now stands 60 seconds before the moment of synchronisation. The elapsed time
    // counts as zero rather than negative, which gives 23:30 again.
    EXPECT_EQ(server.cal_current_server_dword_time(), at(2014, 12, 31, 23, 30));
    EXPECT_EQ(Clock::now(), before);
}

} // namespace
