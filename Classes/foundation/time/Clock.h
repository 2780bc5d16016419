// The one clock behind throttles, send pacing and the time of day. A test rig can stop it and move it by hand.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <ratio>

/// Tables and the server count durations in milliseconds, and the game in seconds.
inline constexpr float kMillisecondsInASecond = 1000;

/// Safe on any thread. Game code reads no other clock.
class Clock {
public:
    using Duration = std::chrono::microseconds;

    /// Time since some moment well in the past. It never goes back; only differences mean anything.
    static Duration now();
    static double seconds() { return std::chrono::duration<double>(now()).count(); }

    /// The device's calendar clock, which its owner may set back or forward.
    static std::time_t unixTime();
    static std::tm localTime();
    /// The calendar clock's whole seconds as milliseconds in 32 bits, the stamps that chat pacing and refresh throttles
    /// keep. It wraps, so only differences mean anything.
    static uint32_t unixMilliseconds() { return static_cast<uint32_t>(unixTime()) * std::milli::den; }

    /// Stops following the real clocks: from now on time passes only through advance().
    static void freeze();
    static bool isFrozen();
    /// Moves now() and the calendar clock forward, frozen or not.
    static void advance(Duration elapsed);
    static void advanceSeconds(double elapsed);
    /// Sets the calendar clock alone.
    static void setUnixTime(std::time_t time);
};
