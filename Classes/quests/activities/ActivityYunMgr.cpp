/*
 * Stores the server's event flags as two messages bring them, and passes changes on to the row of
 * buttons and the seven-day window. The handlers listen from init to destroy, and destroy also
 * sets the flags back to 0. The rewards are read once in the constructor and outlast destroy. The
 * button row is held weakly, so each use first checks that it still exists.
 */
#include "quests/activities/ActivityYunMgr.h"

#include "foundation/db/Query.h"
#include "quests/activities/ActivityMessages.h"
#include "quests/activities/ActivityRow.h"
#include "quests/activities/SevenDaysMusicUi.h"
#include "ui/windows/UiMgr.h"

#include <fmt/printf.h>

namespace {

constexpr int kOn = 1;

bool fits(int index) {
    return index >= 0 && index < ActivityYunMgr::kFlagCount;
}

// Reads the columns item1 and number1 up to item5 and number5, keeping their order.
SevenDayReward sevenDayOf(const Row& row) {
    SevenDayReward reward{.index = row.integer("index")};
    for (int pair = 1; pair <= SevenDayReward::kPairs; ++pair)
        reward.items.emplace_back(row.unsignedInteger(fmt::sprintf("item%d", pair)),
                                  row.integer(fmt::sprintf("number%d", pair)));
    return reward;
}

} // namespace

ActivityYunMgr* ActivityYunMgr::getInstance() {
    return &singleton<ActivityYunMgr>();
}

ActivityYunMgr::ActivityYunMgr() {
    readSevenDays();
}

void ActivityYunMgr::readSevenDays() {
    for (const Row& row : Query("SELECT * FROM daysMusicInfo")) {
        SevenDayReward reward = sevenDayOf(row);
        // If two rows share a day, the later one replaces the earlier.
        sevenDays_[reward.index] = std::move(reward);
    }
}

void ActivityYunMgr::init() {
    handlers_.add(this, &ActivityYunMgr::onYunData, &ActivityYunMgr::onSevenDays);
}

void ActivityYunMgr::destroy() {
    flags_.fill(0);
    handlers_.clear();
}

void ActivityYunMgr::setActivityRow(ActivityRow* row) {
    activityRow_ = row;
}

void ActivityYunMgr::update(float seconds) {
    if (ActivityRow* row = activityRow_.get())
        row->updateDate(seconds);
}

void ActivityYunMgr::set_ActyYunData(int index, int value) {
    if (fits(index))
        flags_[static_cast<size_t>(index)] = value;
}

int ActivityYunMgr::get_ActyYunData(int index) const {
    return fits(index) ? flags_[static_cast<size_t>(index)] : 0;
}

SevenDayReward ActivityYunMgr::get_byDayDataMap(int day) const {
    const auto found = sevenDays_.find(day);
    return found == sevenDays_.end() ? SevenDayReward{} : found->second;
}

unsigned ActivityYunMgr::onYunData(const NET_SIS_Get_Yun_Data& msg) {
    set_ActyYunData(kYunDoubleRecharge, msg.doubleRecharge);
    set_ActyYunData(kYunRechargeBonus, msg.rechargeBonus);
    set_ActyYunData(kYunThirdExchange, msg.thirdExchange);

    ActivityRow* row = activityRow_.get();
    const int sevenDays = msg.sevenDaysOn;
    // The old flag is read before the new one is stored, and anything but 1 counts as off. From 0
    // to 1 adds the button, a repeated 1 changes nothing, and 1 to 0 removes it.
    const int wasOn = get_ActyYunData(kYunSevenDaysOn) == kOn ? kOn : 0;
    if (sevenDays != wasOn) {
        if (row && sevenDays == kOn)
            row->addShowBtn(ActivityRow::kButtonSevenDays);
        else if (row)
            row->popShowBtn(ActivityRow::kButtonSevenDays);
        set_ActyYunData(kYunSevenDaysOn, sevenDays);
    }

    // A negative value is stored as 0.
    set_ActyYunData(kYunExtraDungeons, std::max(msg.extraDungeons, 0));

    // This flag works in reverse: 1 takes the button away and any other value brings it in. It is
    // applied at every message, without comparing it with the old one.
    if (row && msg.hideSpecialOffer == kOn)
        row->popShowBtn(ActivityRow::kButtonSpecialOffer);
    else if (row)
        row->addShowBtn(ActivityRow::kButtonSpecialOffer);
    set_ActyYunData(kYunHideSpecialOffer, msg.hideSpecialOffer);
    return 0;
}

unsigned ActivityYunMgr::onSevenDays(const NET_SIS_get_seven_reacharge& msg) {
    set_ActyYunData(kYunSevenDaysCurrentDay, msg.currentDay);
    set_ActyYunData(kYunSevenDaysTaken, msg.takenToday);
    // Told last, so that the window finds both new flags when it reads them.
    notifyUi(&SevenDaysMusicUi::updateDate);
    return 0;
}
