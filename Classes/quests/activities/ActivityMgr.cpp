/*
 * Reads the schedule from the database once, in the constructor, and after init decides every
 * row's state again from the server's clock about once a second. The stored states are what the
 * queries for the running activity, its map and its travel target read, so their answers are as
 * fresh as the last synchronisation. A change of state also moves the assistant figure in or out
 * of its activity status and refreshes the schedule window if it is open.
 */
#include "quests/activities/ActivityMgr.h"

#include "foundation/db/Query.h"
#include "foundation/net/Message.h"
#include "foundation/text/StringMgr.h"
#include "foundation/text/TextUtil.h"
#include "foundation/time/ServerTime.h"
#include "quests/activities/ActivityMessages.h"
#include "quests/activities/ActivityTexts.h"
#include "quests/activities/DayActivityUi.h"
#include "quests/activities/GameAssistantUiNode.h"
#include "quests/dungeons/InstanceMgr.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/map/MapManager.h"

#include <algorithm>

namespace {

constexpr float kSecondsBetweenEvaluations = 1.0F;
constexpr int kMinutesPerHour = 60;
/// A "week" column of this value means every day.
constexpr int kEveryDay = -1;

/// The square of the map round the place where activity 3's buttons appear.
constexpr Rect kButtonArea{1804, 1548, 480, 400};

std::vector<int32_t> numbersOf(const std::string& text) {
    std::vector<int32_t> numbers;
    for (const std::string& piece : splitStr(text, ','))
        numbers.push_back(toInt(piece));
    return numbers;
}

// An empty list means every day to runsOn, which is why kEveryDay returns before the text is
// split. A text of "1,3,5" gives Monday, Wednesday and Friday.
std::vector<EWeek> daysOf(const Row& row) {
    std::vector<EWeek> days;
    if (row.integer("week") == kEveryDay)
        return days;
    for (const int32_t day : numbersOf(row.text("week")))
        days.push_back(static_cast<EWeek>(day));
    return days;
}

// The state is not read from the table: it stays kNotOpen until the first syncActivity.
DayActivityData activityOf(const Row& row) {
    return {.activity_name = row.text("activity_name"),
            .npc_name = row.text("npc_name"),
            .mapid = MapId{row.unsignedInteger("mapid")},
            .time_str = row.text("time_str"),
            .desc = row.text("desc"),
            .condition = row.text("condition"),
            .reward = numbersOf(row.text("reward")),
            .week = daysOf(row),
            .begin_hour = row.integer("begin_hour"),
            .begin_min = row.integer("begin_min"),
            .end_hour = row.integer("end_hour"),
            .end_min = row.integer("end_min"),
            .gotoId = row.integer("goto"),
            .isboss = row.integer("isboss"),
            .id = row.integer("id"),
            .notime = row.integer("notime")};
}

// Static, so that getActivityData can return a reference to it. Its id of -1 and its state of
// kNotOpen mark it as no real row.
const DayActivityData& defaultActivity() {
    static const DayActivityData none;
    return none;
}

bool runsOn(const DayActivityData& activity, int weekDay) {
    return activity.week.empty() || std::ranges::count(activity.week, static_cast<EWeek>(weekDay)) > 0;
}

/// Seconds are not counted: an activity starts and ends on the minute.
int32_t stateAt(const DayActivityData& activity, int minuteOfDay, int weekDay) {
    if (minuteOfDay < activity.begin_hour * kMinutesPerHour + activity.begin_min)
        return DayActivityData::kNotOpen;
    // The last minute is included. With an end of 20:00 and a notime of 5 the bound is 1200 - 5 =
    // 1195, so the row still runs at 19:55 and is over at 19:56.
    if (minuteOfDay > activity.end_hour * kMinutesPerHour + activity.end_min - activity.notime)
        return DayActivityData::kOver;
    // The day is asked only inside the window, so on a day that is not listed a row passes from
    // not open to over without ever running.
    return runsOn(activity, weekDay) ? DayActivityData::kRunning : DayActivityData::kNotOpen;
}

} // namespace

ActivityMgr* ActivityMgr::getInstance() {
    return &singleton<ActivityMgr>();
}

ActivityMgr::ActivityMgr() {
    readActivities();
}

void ActivityMgr::readActivities() {
    for (const Row& row : Query("SELECT * FROM ActivityInfo"))
        activities_.push_back(activityOf(row));
}

void ActivityMgr::init() {
    if (std::exchange(started, true))
        return;
    // Decides the states at once; update alone would leave them at their defaults for the first
    // second.
    syncActivity();
}

void ActivityMgr::update(float seconds) {
    if (!started)
        return;
    elapsed += seconds;
    if (elapsed <= kSecondsBetweenEvaluations)
        return;
    // The excess over a second is dropped, which does no harm because states change only on the
    // minute.
    elapsed = 0;
    syncActivity();
}

void ActivityMgr::syncActivity() {
    const ServerTime* clock = ServerTime::getInstance();
    const tagDWORDTime now = clock->cal_current_server_dword_time();
    const int weekDay = clock->get_week_day(now);
    const int minuteOfDay = now.hour * kMinutesPerHour + now.minute;

    std::vector<int> changed;
    for (int index = 0; index < count(); ++index) {
        DayActivityData& activity = activities_[static_cast<size_t>(index)];
        // A window across midnight cannot run: from 22:00 to 02:00, stateAt answers not open
        // before minute 1320, and from then on over, since 1320 is already past 120.
        if (activity.begin_hour > activity.end_hour)
            logError("the activity {} ends before it begins, and never runs", activity.id);
        const int32_t state = stateAt(activity, minuteOfDay, weekDay);
        if (state == activity.state)
            continue;
        // Stored before the hooks run, so that the end hook sees whether any other row still runs.
        activity.state = state;
        changed.push_back(index);
        // Later rows still hold their old state here. If two running rows end in the same pass,
        // the first end hook still sees the second running and leaves the figure alone; the second
        // hook then sets it to idle. If one ends and a later one starts, the start hook sets the
        // activity status again.
        if (state == DayActivityData::kRunning)
            onActivityStart();
        else if (state == DayActivityData::kOver)
            onActivityEnd();
    }
    if (changed.empty() || !isUiOpen(kUiDayActivity))
        return;
    // The window is told after the loop, so it finds all the new states of this pass. The cast
    // names the updateData that takes an int.
    for (const int index : changed)
        notifyUi(static_cast<void (DayActivityUi::*)(int)>(&DayActivityUi::updateData), index);
}

// The status is compared first, so a second activity that starts during another does not set it
// again.
void ActivityMgr::onActivityStart() {
    GameAssistantUiNode* assistant = assistant_.get();
    if (assistant && assistant->status() != GameAssistantUiNode::kStatusActivity)
        assistant->set_Status(GameAssistantUiNode::kStatusActivity);
}

// Only the activity status is taken back, so a figure showing something else keeps it.
void ActivityMgr::onActivityEnd() {
    GameAssistantUiNode* assistant = assistant_.get();
    if (assistant && !isThereActStart() && assistant->status() == GameAssistantUiNode::kStatusActivity)
        assistant->set_Status(GameAssistantUiNode::kStatusIdle);
}

// The reference into the list stays valid because rows are added only in the constructor.
const DayActivityData& ActivityMgr::getActivityData(int index) const {
    if (index < 0 || index >= count()) {
        logError("the schedule has no row {}", index);
        return defaultActivity();
    }
    return activities_[static_cast<size_t>(index)];
}

// Returns a copy, whose state does not follow later synchronisations.
DayActivityData ActivityMgr::getActivityDataEx(int id) const {
    const auto found = std::ranges::find(activities_, id, &DayActivityData::id);
    return found == activities_.end() ? defaultActivity() : *found;
}

DayActivityData ActivityMgr::getCurrentAct() const {
    const auto found = std::ranges::find_if(activities_, &DayActivityData::isRunning);
    return found == activities_.end() ? defaultActivity() : *found;
}

bool ActivityMgr::isThereActStart() const {
    return std::ranges::any_of(activities_, &DayActivityData::isRunning);
}

bool ActivityMgr::isToActMap() const {
    const MapId here = MapManager::getInstance()->getCurMapId();
    return std::ranges::any_of(activities_, [here](const DayActivityData& activity) {
        return activity.isRunning() && activity.mapid == here;
    });
}

bool ActivityMgr::isActivityMapRect(int id, float x, float y) const {
    if (!isToActMap())
        return false;
    const DayActivityData activity = getActivityDataEx(id);
    // An unknown id comes back as the default row with id -1 and fails the first test. Activity 3
    // itself must run here; another one running on this map is not enough.
    if (activity.id != kActivityWithButtons || activity.mapid != MapManager::getInstance()->getCurMapId() ||
        !activity.isRunning())
        return false;
    return kButtonArea.contains({x, y});
}

// With several running, the first in table order is the target. The check keeps the default row's
// gotoId of 0 from being sent as a destination.
void ActivityMgr::OneKeyTrans() {
    if (!isThereActStart())
        return;
    InstanceMgr::getInstance()->gotoDakMap(getCurrentAct().gotoId);
}

void ActivityMgr::ConfirmOneKeyTransmit() {
    if (pendingTransmit <= 0)
        return showTip(activity_texts::kNoActivity);
    sendMessage(NET_SIC_daily_act_transmit{.target = static_cast<uint32_t>(pendingTransmit)});
    // Cleared once sent, so a second confirmation gives the tip until a new target is set.
    pendingTransmit = 0;
    transmitSent = true;
}

std::string ActivityMgr::getActBroad() const {
    return StringMgr::getInstance()->getTip();
}

void ActivityMgr::setAssistant(GameAssistantUiNode* assistant) {
    assistant_ = assistant;
}
