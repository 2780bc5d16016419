/*
 * Holds the pending rewards and the online gifts, sends the player's claims and turns the server's
 * answers into tips and refreshes. A claim only sends a message: the lists and the claimed state
 * of a gift change when the server reports them. Between such reports update counts the gifts down
 * locally. The gift rows are read once, when the manager is first asked for, so they are there
 * before a report is worked into them.
 */
#include "quests/rewards/RewardMgr.h"

#include "foundation/db/Query.h"
#include "items/inventory/PackageManager.h"
#include "quests/rewards/RewardTexts.h"
#include "quests/rewards/WelfareUi.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/display/HudHooks.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <fmt/printf.h>

#include <memory>

using namespace reward_texts;

namespace {

// Each row has the column pairs item1 and num1 to item3 and num3.
constexpr int kRewardsPerGift = 3;
constexpr float kCountdownStep = 1.0F;

std::unique_ptr<RewardMgr>& instance() {
    static std::unique_ptr<RewardMgr> manager;
    return manager;
}

bool hasFreeBagCell() {
    return PackageManager::getInstance()->getBlankCount(EICT_Bag) > 0;
}

void refreshWelfare() {
    notifyUi(&WelfareUi::updateDate);
}

} // namespace

// Creates the manager on first use. After deleteInstance another call would build a new one and
// read the table again, so a pointer must not be kept across it.
RewardMgr* RewardMgr::getInstance() {
    std::unique_ptr<RewardMgr>& manager = instance();
    if (!manager) {
        manager = std::make_unique<RewardMgr>();
        manager->loadOnlineGifts();
    }
    return manager.get();
}

void RewardMgr::deleteInstance() {
    instance().reset();
}

// The handlers are bound to this object, so it must stay at one address. handlers_ is the last
// member declared and is therefore destroyed first, before the data that the handlers write.
RewardMgr::RewardMgr() {
    // These stay for the life of the manager, in the world and out of it.
    handlers_.add(this, &RewardMgr::onFretchReward, &RewardMgr::onGetSubReward, &RewardMgr::onGetRewardItems,
                  &RewardMgr::onSignReward, &RewardMgr::onGetOnlineRewardData, &RewardMgr::onOnlineReward,
                  &RewardMgr::onGetSerialReward, &RewardMgr::onGetActivityReward, &RewardMgr::onUpdateSigneLevel,
                  &RewardMgr::onUpdateServerActivityDay, &RewardMgr::onLevelServerActivity,
                  &RewardMgr::onGetServerActivityReward, &RewardMgr::onGetYBConsumeReplyReward);
}

// Puts the row numbered 1 to 10 into slot 0 to 9, whatever order the query returns; other numbers
// are skipped. update relies on this when it takes the slot before as the earlier gift. If a
// number occurs twice, the later row replaces the earlier, which is why rewards is cleared. A slot
// without a row keeps index -1 and does not count as loaded.
void RewardMgr::loadOnlineGifts() {
    for (const Row& row : Query("SELECT * FROM OnlineReward")) {
        const int number = row.integer("index");
        if (number < 1 || number > kOnlineGifts)
            continue;
        OnlineRewardData& gift = onlineGifts_[static_cast<size_t>(number - 1)];
        gift.index = number - 1;
        gift.desc = row.text("desc");
        gift.time = row.unsignedInteger("time");
        gift.rewards.clear();
        for (int reward = 1; reward <= kRewardsPerGift; ++reward) {
            const int count = row.integer(fmt::sprintf("num%d", reward));
            // A count below 1 marks an unused pair, whose item is not read.
            if (count >= 1)
                gift.rewards.push_back({row.unsignedInteger(fmt::sprintf("item%d", reward)), count});
        }
    }
}

// The lists stay empty until the answer reaches onGetRewardItems.
void RewardMgr::init() {
    sendMessage(NET_SIC_get_reward_data{});
}

void RewardMgr::sendServerActivityNotice() {
    sendMessage(NET_SIC_get_server_acitvity{});
}

void RewardMgr::update(float seconds) {
    if (!onlineActive_)
        return;
    countdown_ += seconds;
    // Subtracting the whole sum loses no time: with calls of 0.4 seconds, the third reaches 1.2
    // and takes 1.2 off each counting gift.
    if (countdown_ <= kCountdownStep)
        return;
    for (size_t slot = 0; slot < onlineGifts_.size(); ++slot) {
        OnlineRewardData& gift = onlineGifts_[slot];
        if (gift.state != OnlineRewardData::kCounting)
            continue;
        gift.secondsLeft -= countdown_;
        if (gift.secondsLeft > 0)
            continue;
        // Gifts are claimed in order, so one whose time is up waits unless the one before it is
        // claimed. This loop touches counting gifts only; a waiting gift becomes claimable through
        // onGetOnlineRewardData.
        const bool earlierClaimed = slot == 0 || onlineGifts_[slot - 1].state == OnlineRewardData::kClaimed;
        gift.state = earlierClaimed ? OnlineRewardData::kClaimable : OnlineRewardData::kWaiting;
    }
    // Reset after the loop, since every counting gift needs the same sum.
    countdown_ = 0;
}

// Waiting gifts count as well: their time is up, though an earlier one must be claimed first.
bool RewardMgr::isOnlineReward() const {
    return std::ranges::any_of(onlineGifts_, [](const OnlineRewardData& gift) {
        return gift.state == OnlineRewardData::kClaimable || gift.state == OnlineRewardData::kWaiting;
    });
}

int RewardMgr::getRewardCount(E_REWARDFROM source) const {
    // The cast turns a negative source into a huge number, so one comparison rejects both ends.
    const auto place = static_cast<size_t>(source);
    if (place >= lists_.size())
        return 0;
    return static_cast<int>(
        std::ranges::count_if(lists_[place], [](const tagRewardEntry& entry) { return entry.first != 0; }));
}

// The request names no gift, so the server's own order decides which one it is.
void RewardMgr::getOnlineReward() {
    if (!onlineActive_)
        return;
    if (!hasFreeBagCell())
        return showTipText(kTextNoRoomForRewards);
    sendMessage(NET_SIC_get_new_role_gift{});
}

void RewardMgr::sendSignReward() {
    const LocalPlayer* player = localPlayer();
    if (!player)
        return;
    // Tested before the bag, so a player who has signed in and has a full bag hears about the
    // sign-in.
    if (player->getRoleDayClearInfo(kDaySignIn) != 0)
        return showTipText(kTextSignedInToday);
    if (!hasFreeBagCell())
        return showTipText(kTextBagFull);
    sendMessage(NET_SIC_get_sign_reward{});
}

void RewardMgr::sendSerialReward(const std::string& code) {
    if (!code.empty())
        sendMessage(NET_SIC_receive_serial_reward{.code = code});
}

void RewardMgr::getSubReward(E_REWARDFROM source) {
    sendMessage(NET_SIC_receive_reward{.source = source});
}

void RewardMgr::getServerActivityReward(int reward) {
    sendMessage(NET_SIC_get_server_acitvity_receive{.reward = reward});
}

void RewardMgr::getYBConsumeReplyReward(uint8_t tier) {
    // Tiers 0 to 8 are sent; a higher one is dropped without a tip.
    if (tier <= kLastSpendingTier)
        sendMessage(NET_SIC_get_totalyuanbao_consume_reward{.tier = tier});
}

unsigned RewardMgr::onFretchReward(const NET_SIS_update_reward_data& msg) {
    // Both positions come from the server and are checked before the write: source 8 or index 12
    // changes nothing.
    if (RewardList* list = msg.source.in(lists_)) {
        if (tagRewardEntry* entry = msg.index.in(*list))
            *entry = msg.entry;
    }
    return 0;
}

unsigned RewardMgr::onGetSubReward(const NET_SIS_receive_reward&) {
    return 0;
}

unsigned RewardMgr::onGetRewardItems(const NET_SIS_get_reward_data& msg) {
    // Replaces all lists, so an entry missing from the message disappears here too.
    lists_ = msg.lists;
    return 0;
}

unsigned RewardMgr::onSignReward(const NET_SIS_get_sign_reward&) {
    if (hudHooks().miniMap.isShown()) {
        refreshWelfare();
        hudHooks().miniMap.del_groupBtnLights_N();
    }
    return 0;
}

unsigned RewardMgr::onGetOnlineRewardData(const NET_SIS_new_role_gift& msg) {
    // The seconds to go count towards the last gift that has a row. Signed 64 bits keep a time that the server has
    // already passed from wrapping round into a long wait.
    const auto last = std::ranges::find_if(onlineGifts_.rbegin(), onlineGifts_.rend(), &OnlineRewardData::loaded);
    // If the last gift takes 3600 seconds and 600 are to go, 3000 have passed: a gift of 1800 is
    // due, and the last has 600 left. With no rows loaded, the loop below skips every slot.
    const int64_t elapsed = last == onlineGifts_.rend() ? 0 : int64_t{last->time} - int64_t{msg.secondsToGo};
    for (OnlineRewardData& gift : onlineGifts_) {
        if (!gift.loaded())
            continue;
        // Tested before the time, because a claimed gift is also past its time. nextGift counts
        // from 0 like index: a value of 2 marks gifts 0 and 1 as claimed.
        if (msg.nextGift == kNoGiftLeft || gift.index < msg.nextGift) {
            gift.state = OnlineRewardData::kClaimed;
        } else if (int64_t{gift.time} > elapsed) {
            // Overwrites the local countdown, so each report corrects any drift.
            gift.state = OnlineRewardData::kCounting;
            gift.secondsLeft = static_cast<float>(int64_t{gift.time} - elapsed);
        } else {
            // When gifts 2 and 3 are both due and 2 is next, 2 becomes claimable and 3 waits.
            gift.state = gift.index == msg.nextGift ? OnlineRewardData::kClaimable : OnlineRewardData::kWaiting;
        }
    }
    // Once all gifts are claimed, this stops both update and getOnlineReward.
    onlineActive_ = msg.nextGift != kNoGiftLeft;
    if (msg.clockStarted == 0)
        sendMessage(NET_SIC_begin_role_gift_time{});
    refreshWelfare();
    return 0;
}

unsigned RewardMgr::onOnlineReward(const NET_SIS_get_new_role_gift&) {
    return 0;
}

unsigned RewardMgr::onGetSerialReward(const NET_SIS_receive_serial_reward& msg) {
    switch (msg.result) {
    case SerialResult::Ok:
        showTip(kSerialAccepted);
        break;
    case SerialResult::Unknown:
        showTipText(kTextCodeUnknown);
        break;
    case SerialResult::Used:
        showTipText(kTextCodeUsed);
        break;
    default:
        break;
    }
    return 0;
}

unsigned RewardMgr::onGetActivityReward(const NET_SIS_role_active_receive& msg) {
    // Other results bring no tip, but the welfare window is refreshed in each case.
    if (msg.result == 1)
        showTipText(kTextVitalityTooLow);
    else if (msg.result == 2)
        showTipText(kTextVitalityTaken);
    refreshWelfare();
    return 0;
}

unsigned RewardMgr::onUpdateSigneLevel(const NET_SIS_update_sign_level& msg) {
    if (LocalPlayer* player = localPlayer())
        player->signInLevel = msg.signInLevel;
    return 0;
}

// This method and onLevelServerActivity take the same message: one keeps the day in the world, the
// other the ranks in the player. Each emits the signal after its own store, so a listener may run
// when only one of the two is new. A day that comes while the world is not open is dropped.
unsigned RewardMgr::onUpdateServerActivityDay(const NET_SIS_get_server_acitvity& msg) {
    World* world = World::getInstance();
    if (!world->isOpen())
        return 0;
    world->serverActivityDay = msg.day;
    serverActivityChanged.emit();
    return 0;
}

unsigned RewardMgr::onLevelServerActivity(const NET_SIS_get_server_acitvity& msg) {
    LocalPlayer* player = localPlayer();
    if (!player)
        return 0;
    player->serverActivityRanks = msg.ranks.toArray();
    serverActivityChanged.emit();
    return 0;
}

unsigned RewardMgr::onGetServerActivityReward(const NET_SIS_get_server_acitvity_receive& msg) {
    // The result is the position in this array: 0 is claimed, 1 refused, 4 no rank. Inserting a
    // text in the middle would shift the meaning of those after it. Results outside 0 to 4 show
    // nothing.
    static constexpr std::array kTexts{kTextContestClaimed, kTextRewardRefused, kTextContestNotYet, kTextContestTaken,
                                       kTextContestNoRank};
    if (msg.result >= 0 && static_cast<size_t>(msg.result) < kTexts.size())
        showTipText(kTexts[static_cast<size_t>(msg.result)]);
    return 0;
}

unsigned RewardMgr::onGetYBConsumeReplyReward(const NET_SIS_get_totalyuanbao_consume_reward& msg) {
    switch (msg.result) {
    case 0:
        showTipText(kTextSpendingClaimed);
        break;
    case 1:
        showTipText(kTextRewardRefused);
        break;
    case 4:
        showTipText(kTextSpendingTooLow);
        break;
    default:
        break;
    }
    return 0;
}
