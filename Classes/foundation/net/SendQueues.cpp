/*
 * Sorts unsent requests into queues by a fixed table of ids and hands them out again oldest first.
 * Each queue has its own lock, held for one operation on that queue, and messages change owner by
 * being moved in and out. Skill requests leave by a way of their own, and the other three queues
 * share popPaced().
 */
#include "foundation/net/SendQueues.h"

#include "foundation/net/TcpClient.h"

#include <algorithm>

namespace {

using enum e_network_priority;

struct QueueRule {
    uint32_t id = 0;
    e_network_priority queue = Normal;
    bool replacesOlder = false;
};

// The names are hashed at compile time, so a lookup compares only numbers. An id without a row
// joins the normal queue and replaces nothing.
constexpr QueueRule kQueueRules[] = {
    {message_id_crc("NET_SIC_skill"), Skill},
    {message_id_crc("NET_SIC_mouse_walk"), Walk, true},
    {message_id_crc("NET_SIC_keyboar_walk"), Walk, true},
    {message_id_crc("NET_SIC_stop_walk"), Walk, true},
    {message_id_crc("NET_SIC_delete_role"), Walk, true},
    {message_id_crc("NET_SIC_use_item"), Walk},
    {message_id_crc("NET_SIC_swap_weapon"), Walk},
    {message_id_crc("NET_SIC_role_map_trigger"), Walk},
    {message_id_crc("NET_SIC_get_remote_role_state"), Low},
    {message_id_crc("NET_SIC_role_set_some_name"), Low},
};

QueueRule ruleFor(uint32_t id) {
    const auto* rule = std::ranges::find(kQueueRules, id, &QueueRule::id);
    return rule != std::end(kQueueRules) ? *rule : QueueRule{id};
}

auto hasId(uint32_t id) {
    return [id](const PooledMessage& message) { return message->id == id; };
}

} // namespace

void SendQueues::push(PooledMessage message) {
    const QueueRule rule = ruleFor(message->id);
    Queue& messages = queue(rule.queue);
    const std::lock_guard lock(messages);
    if (rule.replacesOlder) {
        // As each push takes out the older one, at most one request of such an id waits at a time.
        // The new one joins at the back, not in the old place, so it stays behind walk requests
        // that were pushed before it.
        if (const auto older = std::ranges::find_if(messages, hasId(rule.id)); older != messages.end())
            messages.erase(older);
    }
    messages.push_back(std::move(message));
}

PooledMessage SendQueues::popSkill() {
    return pop(Skill);
}

PooledMessage SendQueues::popPaced() {
    // A lower queue is asked only when those before it are empty, so a low request waits as long
    // as walk or normal ones keep coming.
    for (const e_network_priority from : {Walk, Normal, Low}) {
        if (PooledMessage message = pop(from))
            return message;
    }
    return nullptr;
}

PooledMessage SendQueues::pop(e_network_priority from) {
    Queue& messages = queue(from);
    const std::lock_guard lock(messages);
    if (messages.empty())
        return nullptr;
    PooledMessage message = std::move(messages.front());
    messages.pop_front();
    return message;
}

void SendQueues::remove(uint32_t id, e_network_priority from) {
    Queue& messages = queue(from);
    const std::lock_guard lock(messages);
    messages.remove_if(hasId(id));
}

void SendQueues::clear() {
    for (Queue& messages : queues_) {
        const std::lock_guard lock(messages);
        messages.clear();
    }
}

size_t SendQueues::size() {
    size_t total = 0;
    // The queues are locked one after another, so while other threads push and pop the sum may
    // match no single moment.
    for (Queue& messages : queues_) {
        const std::lock_guard lock(messages);
        total += messages.size();
    }
    return total;
}
