/*
 * Delivers telegrams to their receivers, at once or from a map ordered by time. One without a
 * positive delay goes straight to HandleMessage; the others stay in waiting_ until
 * DispatchDelayedMessages is called with a later time. Each entity's destructor calls forget, so
 * that the map keeps no pointer to it.
 */
#include "world/roles/Telegram.h"

#include <algorithm>
#include <cmath>

namespace {

/// Telegrams that are alike and due within this many seconds of each other are delivered once.
constexpr double kSmallestDelay = 0.25;

} // namespace

GameEntity::~GameEntity() {
    MessageDispatcher::Instance()->forget(this);
}

MessageDispatcher* MessageDispatcher::Instance() {
    return &singleton<MessageDispatcher>();
}

void MessageDispatcher::DispatchMsg(double delay, GameEntity* sender, GameEntity* receiver, eMessage msg,
                                    TelegramInfo extraInfo) {
    if (!receiver)
        return;
    const Telegram telegram{sender, receiver, msg, delay > 0 ? delay : 0, extraInfo};
    if (telegram.dispatchTime == 0)
        Discharge(telegram);
    else if (!isWaiting(telegram))
        waiting_.emplace(delay, telegram);
}

void MessageDispatcher::DispatchDelayedMessages(float now) {
    // The entry is taken out before it is delivered, and the loop starts again from the front, so
    // a receiver may dispatch or forget telegrams meanwhile.
    while (!waiting_.empty() && waiting_.begin()->first < now)
        Discharge(waiting_.extract(waiting_.begin()).mapped());
}

void MessageDispatcher::forget(const GameEntity* entity) {
    std::erase_if(waiting_, [entity](const auto& entry) { return entry.second.receiver == entity; });
    for (auto& [time, telegram] : waiting_) {
        // The telegram itself is still delivered, so a receiver must expect a null sender.
        if (telegram.sender == entity)
            telegram.sender = nullptr;
    }
}

bool MessageDispatcher::Discharge(const Telegram& telegram) {
    return telegram.receiver->HandleMessage(telegram);
}

bool MessageDispatcher::isWaiting(const Telegram& telegram) const {
    return std::ranges::any_of(waiting_, [&](const auto& entry) {
        const Telegram& other = entry.second;
        return std::abs(other.dispatchTime - telegram.dispatchTime) < kSmallestDelay &&
               other.sender == telegram.sender && other.receiver == telegram.receiver && other.msg == telegram.msg;
    });
}
