/*
 * Fills in-memory tables with rows, lets the managers read them, and checks what they make of them
 * at chosen server times. The rows go in before a manager is built, since no test tells it to
 * load. For the schedule, statesAt() sets the server's clock, has every row evaluated and returns
 * the states in row order; other tests drive the same evaluation through init() and update(). The
 * database and the clock are shared singletons, so each test sets up what it needs of them. The
 * last tests check the layout of two messages and the table of daily rewards.
 */
#include "quests/activities/ActivityMgr.h"

#include "foundation/db/DbManager.h"
#include "foundation/db/Query.h"
#include "foundation/time/ServerTime.h"
#include "quests/activities/ActivityMessages.h"
#include "quests/activities/ActivityYunMgr.h"
#include "quests/activities/GameAssistantUiNode.h"
#include "support/LogCapture.h"
#include "world/map/MapCatalogue.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// ASSERT_FALSE returns from this function alone, which must therefore be void; the test itself
// goes on, with the failing statement in its output.
void run(const std::string& sql) {
    Query statement(sql);
    ASSERT_FALSE(statement.failed()) << sql;
    statement.next();
}

// The order that every value list below follows: "1, 'a', 0, 20, 0, 20, 30, 5, -1, ''" is row 1 on
// map 0 from 20:00 to 20:30, with notime 5, on every day and without a reward. The table's six
// other columns stay NULL.
constexpr auto kColumns = "id, activity_name, mapid, begin_hour, begin_min, end_hour, end_min, notime, week, reward";

void addActivity(const std::string& values) {
    run(fmt::format("INSERT INTO ActivityInfo ({}) VALUES ({})", kColumns, values));
}

/// 3 March 2031 is a Monday.
void setServerTime(int day, int hour, int minute, int second = 0) {
    ServerTime::getInstance()->synchronism_time(tagDWORDTime::of(2031, 3, day, hour, minute, second));
}

// Days of the month for setServerTime(), not the weekday numbers that a row's week lists.
constexpr int kMonday = 3;
constexpr int kTuesday = 4;
constexpr int kWednesday = 5;

class ActivityMgrTest : public testing::Test {
protected:
    ActivityMgrTest() {
        c_db_manager::getSingleton()->create_a_connection(":memory:", "");
        // `week` has no type, so SQLite keeps the text '1,3,5' and the numbers -1 and 6 as they
        // were inserted. `desc` is a keyword of SQL and needs its quotes.
        run("CREATE TABLE ActivityInfo (id INTEGER, activity_name TEXT, npc_name TEXT, mapid INTEGER, time_str TEXT, "
            "\"desc\" TEXT, condition TEXT, reward TEXT, week, begin_hour INTEGER, begin_min INTEGER, end_hour "
            "INTEGER, end_min INTEGER, \"goto\" INTEGER, isboss INTEGER, notime INTEGER)");
    }

    /// The states of every row after an evaluation at that time.
    std::vector<int32_t> statesAt(ActivityMgr& schedule, int day, int hour, int minute, int second = 0) {
        // The clock is set first, because syncActivity() evaluates the rows at once by the time it
        // finds.
        setServerTime(day, hour, minute, second);
        schedule.syncActivity();
        std::vector<int32_t> states;
        for (int index = 0; index < schedule.count(); ++index)
            states.push_back(schedule.getActivityData(index).state);
        return states;
    }
};

TEST_F(ActivityMgrTest, ReadsEveryColumnOfItsRows) {
    // A week of -1 is read as an empty list, which stands for every day.
    addActivity("7, '篝火晚会', 1828729088, 20, 0, 20, 30, 5, -1, '1100011,x7,1400027'");
    addActivity("8, '牛魔王', 12, 21, 0, 21, 30, 0, '1,3,5', ''");
    // Week and reward given as bare numbers instead of quoted lists; the week must still be read
    // as a list of one.
    addActivity("9, '周六', 12, 21, 0, 21, 30, 0, 6, 1100011");
    const ActivityMgr schedule;

    ASSERT_EQ(schedule.count(), 3);
    const DayActivityData& bonfire = schedule.getActivityData(0);
    EXPECT_EQ(bonfire.activity_name, "篝火晚会");
    EXPECT_EQ(bonfire.mapid, mapIdOf("m1"));
    EXPECT_THAT(bonfire.reward, ElementsAre(1100011, 0, 1400027)) << "a piece that is no number gives 0";
    EXPECT_THAT(bonfire.week, IsEmpty());
    EXPECT_EQ(bonfire.notime, 5);
    EXPECT_THAT(schedule.getActivityData(1).week, ElementsAre(Monday, Wednesday, Friday));
    EXPECT_THAT(schedule.getActivityData(1).reward, IsEmpty());
    EXPECT_THAT(schedule.getActivityData(2).week, ElementsAre(Saturday));

    // This getter looks for an id, while getActivityData() takes a row's index: id 8 is at index
    // 1. Both answer a miss with a row whose id is -1.
    EXPECT_EQ(schedule.getActivityDataEx(8).activity_name, "牛魔王");
    EXPECT_EQ(schedule.getActivityDataEx(99).id, -1);
    // Nothing has been evaluated yet, so no row is current.
    EXPECT_EQ(schedule.getCurrentAct().id, -1);

    // Capturing starts here so that the one error counted is that of index 3, one past the last
    // row.
    const LogCapture log;
    EXPECT_EQ(schedule.getActivityData(3).id, -1);
    EXPECT_EQ(log.errors().size(), 1U);
}

TEST_F(ActivityMgrTest, DecidesEachRowByTheServersMinuteAndWeekday) {
    // With notime 5 the row's last running minute is 20:25 instead of 20:30, its end. The second
    // row has the same hours without that cut, but runs on Mondays, Wednesdays and Fridays only.
    addActivity("1, 'a', 0, 20, 0, 20, 30, 5, -1, ''");
    addActivity("2, 'b', 0, 20, 0, 20, 30, 0, '1,3,5', ''");
    ActivityMgr schedule;

    // The states are 0 before a row begins, 1 while it runs and 2 once it is over.
    EXPECT_THAT(statesAt(schedule, kMonday, 19, 59, 59), ElementsAre(0, 0));
    EXPECT_THAT(statesAt(schedule, kMonday, 20, 0), ElementsAre(1, 1));
    EXPECT_THAT(statesAt(schedule, kMonday, 20, 25, 59), ElementsAre(1, 1)) << "seconds do not count";
    EXPECT_THAT(statesAt(schedule, kMonday, 20, 26), ElementsAre(2, 1)) << "over five minutes before its end";
    EXPECT_THAT(statesAt(schedule, kMonday, 20, 31), ElementsAre(2, 2));
    EXPECT_THAT(statesAt(schedule, kTuesday, 20, 10), ElementsAre(1, 0)) << "not a day of its week";
    EXPECT_THAT(statesAt(schedule, kWednesday, 20, 10), ElementsAre(1, 1));
    // The clock goes back from 20:10 to 8:00 here, and both rows go from 1 to 0: the time decides,
    // not the state before.
    EXPECT_THAT(statesAt(schedule, kWednesday, 8, 0), ElementsAre(0, 0)) << "a new day begins with the rows closed";
}

TEST_F(ActivityMgrTest, ARowThatEndsBeforeItBeginsNeverRunsAndSaysSoEachTime) {
    addActivity("1, 'late', 0, 23, 0, 1, 0, 0, -1, ''");
    ActivityMgr schedule;
    const LogCapture log;
    // For a row from 23:00 to 1:00, half past midnight is before its beginning and 23:30 is after
    // its end, so neither hour lies inside.
    for (const int hour : {0, 23}) {
        EXPECT_THAT(statesAt(schedule, kMonday, hour, 30), testing::Each(testing::Ne(DayActivityData::kRunning)));
    }
    // One error for each of the two evaluations.
    EXPECT_EQ(log.errors().size(), 2U);
}

TEST_F(ActivityMgrTest, StartsAtTheFirstSynchronisationAndThenLooksOnceASecond) {
    addActivity("1, 'a', 0, 20, 0, 20, 30, 0, -1, ''");
    ActivityMgr schedule;
    setServerTime(kMonday, 20, 5);
    // The time lies within the row and five seconds are more than the interval, yet update() does
    // nothing before init().
    schedule.update(5);
    EXPECT_FALSE(schedule.isThereActStart()) << "not started";

    schedule.init();
    EXPECT_TRUE(schedule.isThereActStart());
    EXPECT_EQ(schedule.getCurrentAct().id, 1);

    setServerTime(kMonday, 20, 31);
    schedule.init();
    EXPECT_TRUE(schedule.isThereActStart()) << "a later synchronisation evaluates nothing";
    // The times add up over the calls: 0.6 and 0.4 make one second, which is not enough; the
    // further 0.1 brings the evaluation, and the row is seen to be over at 20:31.
    schedule.update(0.6F);
    schedule.update(0.4F);
    EXPECT_TRUE(schedule.isThereActStart()) << "a second has not yet passed";
    schedule.update(0.1F);
    EXPECT_FALSE(schedule.isThereActStart());
}

TEST_F(ActivityMgrTest, TheAssistantPointsToActivitiesUntilTheLastOfThemHasEnded) {
    addActivity("1, 'a', 0, 20, 0, 20, 30, 0, -1, ''");
    addActivity("2, 'b', 0, 20, 0, 20, 40, 0, -1, ''");
    addActivity("3, 'c', 0, 21, 0, 21, 30, 0, -1, ''");
    addActivity("4, 'd', 0, 21, 0, 21, 30, 0, -1, ''");
    ActivityMgr schedule;
    // The test holds the node by a Ref while the schedule is given the plain pointer.
    const Ref<GameAssistantUiNode> assistant = GameAssistantUiNode::create();
    schedule.setAssistant(assistant.get());

    // The states returned are not needed; the call is made for the evaluation, which also tells
    // the assistant.
    statesAt(schedule, kMonday, 20, 0);
    EXPECT_EQ(assistant->status(), GameAssistantUiNode::kStatusActivity);
    statesAt(schedule, kMonday, 20, 31);
    EXPECT_EQ(assistant->status(), GameAssistantUiNode::kStatusActivity) << "b still runs";
    statesAt(schedule, kMonday, 20, 41);
    EXPECT_EQ(assistant->status(), GameAssistantUiNode::kStatusIdle) << "the end of the last";

    statesAt(schedule, kMonday, 21, 0);
    EXPECT_EQ(assistant->status(), GameAssistantUiNode::kStatusActivity);
    // Rows 3 and 4 end in the same evaluation, and the assistant must still come to rest.
    statesAt(schedule, kMonday, 21, 31);
    EXPECT_EQ(assistant->status(), GameAssistantUiNode::kStatusIdle) << "both ending at once";
}

TEST_F(ActivityMgrTest, TheButtonBarsAreaLiesRoundItsPointOnTheActivitysMap) {
    addActivity("3, 'bonfire', 0, 20, 0, 20, 30, 0, -1, ''");
    ActivityMgr schedule;
    EXPECT_FALSE(schedule.isActivityMapRect(ActivityMgr::kActivityWithButtons, 2044, 1748)) << "not running";
    statesAt(schedule, kMonday, 20, 0);
    ASSERT_TRUE(schedule.isToActMap()) << "the current map has id 0 outside the world";

    // The area reaches 240 to each side of (2044, 1748) and 200 up and down, edges included: x
    // 1804 and 2284 are inside, 1803 is not; y 1948 is inside, 1949 is not.
    const std::pair<Vec2, bool> cases[] = {
        {{2044, 1748}, true},  {{1804, 1548}, true},  {{2284, 1948}, true},
        {{2290, 1700}, false}, {{1803, 1748}, false}, {{2044, 1949}, false},
    };
    for (const auto& [point, inside] : cases)
        EXPECT_EQ(schedule.isActivityMapRect(ActivityMgr::kActivityWithButtons, point.x, point.y), inside) << point.x;
    EXPECT_FALSE(schedule.isActivityMapRect(4, 2044, 1748)) << "no row of that id";
}

TEST(ActivityMessages, AreLaidOutAsOnTheWire) {
    EXPECT_EQ(mapIdOf("d122"), kMapWithoutTravel);
    const auto request = makeMessage<NET_SIC_daily_act_transmit>();
    EXPECT_EQ(request.size, 12U);
    // Each field gets a value of its own, so two exchanged fields would show.
    const NET_SIS_Get_Yun_Data flags{.doubleRecharge = 1,
                                     .rechargeBonus = 2,
                                     .sevenDaysOn = 3,
                                     .extraDungeons = 4,
                                     .thirdExchange = 6,
                                     .hideSpecialOffer = 7};
    const auto* bytes = reinterpret_cast<const uint8_t*>(&flags);
    // The first flag starts at byte 8 and the others follow four bytes apart. Comparing the first
    // byte of each is enough for such small values on a little-endian machine.
    for (const auto& [offset, value] : {std::pair(8, 1), {12, 2}, {16, 3}, {20, 4}, {24, 6}, {28, 7}})
        EXPECT_EQ(bytes[offset], value) << offset;
}

} // namespace

namespace {

TEST(ActivityYunMgr, KeepsTheLastRowOfEachDayWithAllFivePairs) {
    c_db_manager::getSingleton()->create_a_connection(":memory:", "");
    run("CREATE TABLE daysMusicInfo (\"index\" INTEGER, item1 INTEGER, number1 INTEGER, item2 INTEGER, number2 "
        "INTEGER, item3 INTEGER, number3 INTEGER, item4 INTEGER, number4 INTEGER, item5 INTEGER, number5 INTEGER)");
    for (int day = 1; day <= 7; ++day)
        run(fmt::format("INSERT INTO daysMusicInfo VALUES ({}, {}, 2, 0, 0, 0, 0, 0, 0, 1400015, 5)", day,
                        1100000 + day));
    // A second row for day 3, inserted last, must replace the one from the loop.
    run("INSERT INTO daysMusicInfo VALUES (3, 1310001, 1, 0, 0, 0, 0, 0, 0, 0, 0)");
    const ActivityYunMgr flags;

    const SevenDayReward first = flags.get_byDayDataMap(1);
    EXPECT_EQ(first.index, 1);
    // The pairs keep their places: the three empty ones stay as zeros, so the fifth is still the
    // fifth.
    EXPECT_THAT(first.items, ElementsAre(std::pair(1100001U, 2), std::pair(0U, 0), std::pair(0U, 0), std::pair(0U, 0),
                                         std::pair(1400015U, 5)));
    EXPECT_EQ(flags.get_byDayDataMap(3).items.front(), std::pair(1310001U, 1)) << "the later row";
    // A day without a row gives index -1 and no pairs at all, unlike empty pairs in a row that
    // exists.
    const SevenDayReward none = flags.get_byDayDataMap(8);
    EXPECT_EQ(none.index, -1);
    EXPECT_THAT(none.items, IsEmpty());
}

} // namespace
