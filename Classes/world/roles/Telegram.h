// The messages that tell a role what happens to it, and their delivery.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"

#include <initializer_list>
#include <map>
#include <variant>

struct s_net_cmd;
class GameEntity;

/// After each, what it carries.
enum eMessage : uint32_t {
    kMsgSteer = 0, ///< The direction.
    kMsgStop = 1,
    kMsgRunTo = 2,   ///< The point.
    kMsgStandAt = 3, ///< The point.
    kMsgSit = 4,
    kMsgStandUp = 5,
    kMsgAttack = 6, ///< An AttackOrder; for the local player, the target's id.
    kMsgAttackFinished = 7,
    kMsgHit = 8,
    kMsgHitFinished = 9, ///< Never sent.
    kMsgReserved = 10,   ///< Never sent.
    kMsgAssault = 11,    ///< The point.
    kMsgRepel = 12,      ///< The point.
    kMsgDead = 13,
    kMsgRunPath = 14, ///< The point.
    kMsgRevive = 15,
    kMsgIdle = 16, ///< Taken, with no effect.
    kMsgDizzy = 17,
    kMsgDizzyOver = 18,
    kMsgTie = 19,
    kMsgUnTie = 20,
    kMsgUpdateDisplay = 21,
    kMsgUnRide = 22,
    kMsgSearch = 23, ///< The skill's id, as a uint32_t.
    kMsgForceStand = 24,
};

/// A set of messages, a bit for each.
using MessageMask = uint32_t;

constexpr MessageMask maskOf(std::initializer_list<eMessage> messages) {
    MessageMask mask = 0;
    for (const eMessage message : messages)
        mask |= 1U << message;
    return mask;
}

constexpr bool accepts(MessageMask mask, eMessage message) {
    return message < 32 && (mask >> message & 1U) != 0;
}

struct AttackOrder {
    uint32_t skillId = kNoId;
    RoleId targetId = kNoId;
};

using TelegramInfo = std::variant<std::monostate, Vec2, uint32_t, AttackOrder>;

struct Telegram {
    GameEntity* sender = nullptr;
    GameEntity* receiver = nullptr;
    eMessage msg = kMsgIdle;
    double dispatchTime = 0;
    TelegramInfo extraInfo;

    /// What the telegram carries; null when that is not a T.
    template <class T>
    const T* info() const {
        return std::get_if<T>(&extraInfo);
    }
};

/// Anything that can receive a telegram.
class GameEntity {
public:
    GameEntity() = default;
    GameEntity(const GameEntity&) = delete;
    GameEntity& operator=(const GameEntity&) = delete;
    virtual ~GameEntity();

    virtual bool HandleMessage(const Telegram&) { return false; }
    virtual unsigned HandleNetCmd(const s_net_cmd*) { return 0; }
};

class MessageDispatcher {
public:
    static constexpr double kAtOnce = -1;

    static MessageDispatcher* Instance();

    /// Delivers the telegram before it returns, unless `delay` is positive: that is then the time for which it waits.
    void DispatchMsg(double delay, GameEntity* sender, GameEntity* receiver, eMessage msg, TelegramInfo extraInfo = {});

    /// Delivers the waiting telegrams whose time is before `now`.
    void DispatchDelayedMessages(float now);

    /// Drops the waiting telegrams for an entity that goes away, and its name as the sender of others.
    void forget(const GameEntity* entity);

private:
    static bool Discharge(const Telegram& telegram);
    bool isWaiting(const Telegram& telegram) const;

    std::multimap<double, Telegram> waiting_;
};
