// The map of 256 x 256 tiles: opening it, crossing it, and its frames against those of a small one.
#include "benchmarks/Measuring.h"
#include "benchmarks/Scenarios.h"
#include "benchmarks/TimedClient.h"
#include "world/World.h"
#include "world/map/MapManager.h"

namespace {

/// The woods are free this far in from each corner.
constexpr float kCornerInset = 112;
constexpr int kSearches = 15;
constexpr int kVisits = 7;
constexpr int kFramesPerVisit = 100;

/// Every step of the change of map, and the first picture of the new one. Drawing the loading screen is left out.
double timeTravel(TimedClient& client, MapNumber map) {
    client.world().teleport(map, kGlade);
    double milliseconds = client.timeUpdate();
    while (World::getInstance()->isChangingMap())
        milliseconds += client.timeUpdate();
    if (MapManager::getInstance()->getCurMapNumber() != map)
        abandon("the map did not change");
    return milliseconds + client.timeDraw(Drawing::Rasterised);
}

double timePath(Vec2 from, Vec2 to, int searches) {
    Samples times;
    std::vector<pathNode> path;
    for (int search = 0; search < searches; ++search)
        times.push_back(millisecondsOf([&] { path = MapManager::getInstance()->findPath(from, to, kCurrentMap); }));
    if (path.size() < 2 || path.back() != to)
        abandon("there is no winding path between the corners");
    return median(times);
}

double timeFramesOn(TimedClient& client, MapNumber map, Drawing drawing, int count) {
    client.travelTo(map, kGlade);
    Samples frames;
    for (int frame = 0; frame < count; ++frame)
        frames.push_back(client.timeFrame(drawing));
    return median(frames);
}

/// The maps take turns, so that whatever else the machine does falls on both.
double largeAgainstSmall(TimedClient& client, Drawing drawing, const Run& run) {
    Samples ratios;
    for (int visit = 0; visit < run.repeats(kVisits); ++visit) {
        const double small = timeFramesOn(client, kSmallWood, drawing, run.repeats(kFramesPerVisit));
        ratios.push_back(timeFramesOn(client, kLargeWood, drawing, run.repeats(kFramesPerVisit)) / small);
    }
    return median(ratios);
}

} // namespace

void measureLargeMap(const Run& run) {
    TimedClient client;
    client.enterWorld();
    client.timeFrame(Drawing::Rasterised);
    printRow("map_open_ms", timeTravel(client, kLargeWood));

    const float near = kCornerInset;
    const float far = MapManager::getInstance()->getMapSize().width - kCornerInset;
    const int searches = run.repeats(kSearches);
    printRow("path_ms",
             std::max(timePath({near, near}, {far, far}, searches), timePath({near, far}, {far, near}, searches)));
}

void measureMapScale(const Run& run) {
    TimedClient client;
    client.enterWorld();
    const double submitted = largeAgainstSmall(client, Drawing::Submitted, run);
    const double rasterised = largeAgainstSmall(client, Drawing::Rasterised, run);
    printRow("map_scale_ratio", std::max(submitted, rasterised));
    printRemark(fmt::format("large map against small: {:.2f} submitted, {:.2f} rasterised", submitted, rasterised));
}
