// Asks the server, in batches and not too often, for the state of roles that the client has only heard of.
#pragma once

#include "foundation/GameTypes.h"

#include <functional>
#include <map>
#include <set>

class RoleStateRequests {
public:
    /// Does nothing for an id that was added in the last five seconds and has not been answered.
    void add(RoleId id);

    /// The role's state has arrived: its id may be added again at once.
    void cancel(RoleId id);

    bool isAwaited(RoleId id) const { return ages_.contains(id); }

    /// cancel() for every id whose answer is of no use any more.
    void cancelIf(const std::function<bool(RoleId)>& isObsolete);
    /// Keeps an id out of the next batch.
    void dropUnsent(RoleId id) { unsent_.erase(id); }

    /// Sends a batch every second.
    void update(float seconds);
    void sendBatch();

private:
    std::set<RoleId> unsent_;
    std::map<RoleId, float> ages_;
    float secondsSinceBatch_ = 0;
};
