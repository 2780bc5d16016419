/*
 * Passes pictures through two locked lists: request() fills the first, the thread decodes from it
 * in order, and takeResult() empties the second.
 */
#include "world/animation/SheetDecoder.h"

namespace {

/// What the thread answers when it ends, as the network's threads do.
constexpr uintptr_t kThreadResult = 0xDEAD;

template <class T>
std::optional<T> takeFirst(c_safe_list<T>& list) {
    // One lock spans the test and the removal, so the list can't change between them.
    const std::lock_guard lock(list);
    if (list.empty())
        return std::nullopt;
    std::optional<T> first = std::move(list.front());
    list.pop_front();
    return first;
}

} // namespace

void SheetDecoder::request(AnimsUsed file, Bytes encoded) {
    const std::lock_guard lock(requests_);
    requests_.push_back({std::move(file), std::move(encoded)});
}

std::optional<DecodedSheet> SheetDecoder::takeResult() {
    return takeFirst(results_);
}

void* SheetDecoder::run(void* thread) {
    c_thread& self = *static_cast<c_thread*>(thread);
    auto* decoder = static_cast<SheetDecoder*>(self.lock_user_data());
    self.unlock_user_data();
    while (self.is_running()) {
        decoder->decodeNext();
        c_thread::yield();
    }
    return reinterpret_cast<void*>(kThreadResult);
}

void SheetDecoder::decodeNext() {
    // The lock ends with this statement. Only this thread adds results, so the list stays empty
    // until the push below.
    if (const std::lock_guard lock(results_); !results_.empty())
        return;
    const std::optional<Request> request = takeFirst(requests_);
    if (!request)
        return;
    // Decoded with neither list locked, so callers of request() and takeResult() don't wait for
    // it.
    DecodedSheet sheet{request->file, engine::Image::decode(request->encoded, request->file.name)};
    const std::lock_guard lock(results_);
    results_.push_back(std::move(sheet));
}
