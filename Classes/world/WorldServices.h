// The moments of a frame and of a stay in the world at which the features start, run and end. The world controller
// and the main loop name no feature: each runs the services of a moment, and app/ServiceTable.cpp lists them, in the
// order in which they must run, when the application starts.
#pragma once

#include <functional>
#include <span>
#include <string_view>

/// In the order in which a stay in the world meets them.
enum class WorldMoment {
    // Every frame, in every game state.
    FrameStarted, // after the messages have been dispatched
    FrameEnding,  // also behind the map-change screen
    // Entering the world, between the world controller's own steps.
    Entering,       // nothing is built yet
    SceneCreated,   // the world's scene exists: the resident windows and the heads-up display
    HandlersAdded,  // the world hears its messages
    StateRequested, // the initial state has been asked for
    Loaded,         // the server knows that the world has been loaded
    NamesFollowed,  // the world hears the names that arrive
    LeaveExpAsked,  // the offline experience has been asked for
    Entered,        // the world's own steps are done
    // Each frame in the world.
    WorldFrame,                // while no map changes
    WorldFrameBehindMapChange, // while the map-change screen is up
    // Leaving the world: the main loop's steps, around the world controller's close.
    Leaving,
    // The world controller's close, between its own steps.
    Closing,       // nothing is released yet
    MapClosing,    // what has something on the map, and then the map
    SceneReleased, // the scene and the heads-up display are gone
    NamesLeft,     // the world no longer hears names: the last of the managers, before the handlers go
};

/// One call of a moment, such as {WorldMoment::Loaded, "ChatMgr::Init", ...}.
struct WorldService {
    WorldMoment moment;
    std::string_view name;
    void (*run)(float seconds);
};

namespace worldServices {

/// The table that `run` walks. The application installs its own at start-up; until then there is none.
void install(std::span<const WorldService> table);
/// Runs every service of the moment in table order. Takes the frame's seconds where the moment is a frame's.
void run(WorldMoment moment, float seconds = 0);
/// Hears each moment as it begins, with an empty name, and then each of its services as it runs; empty to stop. Tests
/// pin the order with it.
void observe(std::function<void(WorldMoment moment, std::string_view service)> observer);
std::string_view nameOf(WorldMoment moment);

} // namespace worldServices
