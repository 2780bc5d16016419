/*
 * Tracks ids in two places: in unsent_ until a batch takes them, and in ages_ until they are
 * answered or more than five seconds old. add() goes by ages_ alone, so an id that was sent but
 * not answered is refused until it expires. update() ages the ids first and then sends what is
 * waiting.
 */
#include "world/roles/RoleStateRequests.h"

#include "world/roles/RoleMessages.h"

namespace {

constexpr float kRetrySeconds = 5;
constexpr float kBatchSeconds = 1;
constexpr size_t kBatchSize = 100;

} // namespace

void RoleStateRequests::add(RoleId id) {
    if (ages_.try_emplace(id, 0.0F).second)
        unsent_.insert(id);
}

void RoleStateRequests::cancel(RoleId id) {
    ages_.erase(id);
    unsent_.erase(id);
}

void RoleStateRequests::cancelIf(const std::function<bool(RoleId)>& isObsolete) {
    std::erase_if(ages_, [&](const auto& entry) { return isObsolete(entry.first); });
    std::erase_if(unsent_, isObsolete);
}

void RoleStateRequests::update(float seconds) {
    for (auto& [id, age] : ages_)
        age += seconds;
    std::erase_if(ages_, [](const auto& entry) { return entry.second > kRetrySeconds; });

    secondsSinceBatch_ += seconds;
    if (secondsSinceBatch_ > kBatchSeconds) {
        secondsSinceBatch_ = 0;
        sendBatch();
    }
}

void RoleStateRequests::sendBatch() {
    const size_t count = std::min(unsent_.size(), kBatchSize);
    if (count == 0)
        return;
    MessageWriter request(NET_SIC_get_remote_role_state{.count = static_cast<uint32_t>(count)});
    // The set yields its lowest ids first; 250 waiting ids leave in batches of 100, 100 and 50.
    for (size_t i = 0; i < count; ++i)
        request.append(unsent_.extract(unsent_.begin()).value());
    sendMessage(request);
}
