/*
 * Tells the time as the real clocks plus a stored offset, or as the offset alone while frozen. The
 * functions here share one ClockState, which they reach only through withState() and so only under
 * its mutex. Moving the time therefore means changing the offset, never a real clock.
 */
#include "foundation/time/Clock.h"

#include "core/Singleton.h"

#include <mutex>

namespace {

using std::chrono::duration_cast;

struct Reading {
    Clock::Duration steady{};
    Clock::Duration calendar{};
};

// While frozen, `offset` is a whole reading, so advance() can add to it the same way in both
// states.
struct ClockState {
    std::mutex mutex;
    bool frozen = false;
    /// Added to the real clocks; the whole reading while frozen.
    Reading offset;

    Reading read() const {
        if (frozen)
            return offset;
        return {offset.steady + duration_cast<Clock::Duration>(std::chrono::steady_clock::now().time_since_epoch()),
                offset.calendar + duration_cast<Clock::Duration>(std::chrono::system_clock::now().time_since_epoch())};
    }
};

template <class Function>
auto withState(Function function) {
    auto& state = engine::singleton<ClockState>();
    // The lock is held for the whole callback and isn't recursive, so a callback must not call a
    // Clock function that comes back here.
    const std::lock_guard lock(state.mutex);
    return function(state);
}

} // namespace

Clock::Duration Clock::now() {
    return withState([](ClockState& state) { return state.read().steady; });
}

std::time_t Clock::unixTime() {
    const Duration calendar = withState([](ClockState& state) { return state.read().calendar; });
    return duration_cast<std::chrono::seconds>(calendar).count();
}

std::tm Clock::localTime() {
    const std::time_t time = unixTime();
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

void Clock::freeze() {
    withState([](ClockState& state) {
        // The reading is taken before `frozen` is set, as read() would otherwise return the bare
        // offset. A second freeze() stores the same reading again and changes nothing.
        state.offset = state.read();
        state.frozen = true;
    });
}

bool Clock::isFrozen() {
    return withState([](ClockState& state) { return state.frozen; });
}

void Clock::advance(Duration elapsed) {
    withState([elapsed](ClockState& state) {
        state.offset.steady += elapsed;
        state.offset.calendar += elapsed;
    });
}

void Clock::advanceSeconds(double elapsed) {
    advance(std::chrono::round<Duration>(std::chrono::duration<double>(elapsed)));
}

void Clock::setUnixTime(std::time_t time) {
    // Adds only the difference: with the calendar at 100 s, setting 130 adds 30 s. The steady part
    // stays, so now() doesn't jump.
    withState(
        [time](ClockState& state) { state.offset.calendar += std::chrono::seconds(time) - state.read().calendar; });
}
