/*
 * Keeps one borrowed table of services and one optional observer in a single shared object, and
 * walks the table from front to back whenever a moment is run. The table is held as a span, so the
 * array behind it must outlive every later run. With no table installed, a run only tells the
 * observer that the moment began.
 */
#include "world/WorldServices.h"

#include "world/WorldHooks.h"

#include "foundation/EngineNames.h"

#include <array>

namespace {

struct Services {
    std::span<const WorldService> table;
    std::function<void(WorldMoment, std::string_view)> observer;
};

Services& services() {
    return singleton<Services>();
}

constexpr auto kMomentNames = std::to_array<std::string_view>({
    "FrameStarted",
    "FrameEnding",
    "Entering",
    "SceneCreated",
    "HandlersAdded",
    "StateRequested",
    "Loaded",
    "NamesFollowed",
    "LeaveExpAsked",
    "Entered",
    "WorldFrame",
    "WorldFrameBehindMapChange",
    "Leaving",
    "Closing",
    "MapClosing",
    "SceneReleased",
    "NamesLeft",
});
// NamesLeft is the last moment, with value 16, so there must be 17 names. Only the count is
// checked, so a new moment needs its name at the same position.
static_assert(kMomentNames.size() == static_cast<size_t>(WorldMoment::NamesLeft) + 1);

} // namespace

WorldHooks& worldHooks() {
    return singleton<WorldHooks>();
}

namespace worldServices {

void install(std::span<const WorldService> table) {
    services().table = table;
}

void run(WorldMoment moment, float seconds) {
    Services& all = services();
    if (all.observer)
        all.observer(moment, {});
    for (const WorldService& service : all.table) {
        if (service.moment != moment)
            continue;
        if (all.observer)
            all.observer(moment, service.name);
        service.run(seconds);
    }
}

void observe(std::function<void(WorldMoment, std::string_view)> observer) {
    services().observer = std::move(observer);
}

std::string_view nameOf(WorldMoment moment) {
    return kMomentNames.at(static_cast<size_t>(moment));
}

} // namespace worldServices
