// The four queues of unsent requests, and the rules for which queue a request joins and which request leaves next.
#pragma once

#include "foundation/net/CmdAdapter.h"

#include <array>

enum class e_network_priority;

/// Safe on any thread. No lock is held while a message is on its way out, so a stalled peer cannot stall the game.
class SendQueues {
public:
    /// Appends to the queue that the id chooses. A movement request replaces the oldest unsent one of its kind.
    void push(PooledMessage message);

    /// The oldest skill request, which never waits for a turn; null if there is none.
    PooledMessage popSkill();
    /// The request whose turn it is: walk before normal before low.
    PooledMessage popPaced();

    void remove(uint32_t id, e_network_priority from);
    void clear();
    size_t size();

private:
    using Queue = c_safe_list<PooledMessage>;

    Queue& queue(e_network_priority priority) { return queues_[static_cast<size_t>(priority)]; }
    PooledMessage pop(e_network_priority from);

    std::array<Queue, 4> queues_;
};
