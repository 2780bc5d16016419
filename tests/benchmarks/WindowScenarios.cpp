// Opening whatever is in the window table. One process finds out which sheets the windows' layouts use, so that another
// can load those and nothing else beforehand: its layouts are still unread, its glyphs not yet made, its pictures that
// are files of their own not yet decoded and the sheets that stand for picture files not yet loaded.
#include "benchmarks/Measuring.h"
#include "benchmarks/Scenarios.h"
#include "benchmarks/TimedClient.h"
#include "render/SpriteFrameCache.h"
#include "render/Texture.h"
#include "ui/layout/UiLoaders.h"
#include "ui/layout/UiResourceMgr.h"
#include "ui/windows/UiMgr.h"

#include <fstream>
#include <set>

namespace {

constexpr auto kSheetList = "sheets.txt";
/// Loading the sheets may make a shared page grow, and the driver lets go of the page's old storage (50 MiB) only as
/// the second frame after it is drawn. The game draws frames between loading and the next opening, so these come first
/// here too, rather than leaving that to whichever window happens to open first.
constexpr int kFramesAfterLoading = 2;

struct Opening {
    double milliseconds = 0;
    std::string window;
};

/// From the call until its first frame has been submitted. Leaves the screen as it was.
Opening timeOpening(TimedClient& client, eWroldChildTag tag) {
    UiMgr& windows = *UiMgr::getInstance();
    const bool resident = isUiOpen(tag);
    windows.closeUi(tag);
    client.timeFrame(Drawing::Submitted);

    const UiInterface* controller = nullptr;
    const double building = millisecondsOf([&] {
        const engine::DispatchScope scope;
        controller = windows.openUi(tag);
    });
    if (!controller)
        abandon(fmt::format("the window {} did not open", static_cast<int>(tag)));
    const Opening opening{building + client.timeFrame(Drawing::Submitted), classNameOf(typeid(*controller))};
    if (!resident)
        windows.closeAllOpendUi();
    return opening;
}

Opening slowestOpening(TimedClient& client) {
    std::vector<Opening> openings;
    for (const eWroldChildTag tag : UiMgr::getInstance()->registeredTags())
        openings.push_back(timeOpening(client, tag));
    return std::ranges::max(openings, {}, &Opening::milliseconds);
}

void loadForGood(const std::string& sheet) {
    engine::SpriteFrameCache::instance().addSheet(sheet);
    UiResourceMgr::getInstance()->retainPlistFile({sheet});
    // A texture goes to GL when it is first bound.
    if (engine::Texture* texture = engine::SpriteFrameCache::instance().textureOf(sheet))
        texture->bind();
}

} // namespace

void listWindowSheets(const Run& run) {
    TimedClient client;
    client.enterWorld();
    const Opening slowest = slowestOpening(client);
    printRemark(fmt::format("the slowest window with its sheets still to load: {}, {:.2f} ms", slowest.window,
                            slowest.milliseconds));
    // Only the layouts' sheets: the game loads a sheet that stands for picture files, such as the item icons, when a
    // window first shows one of its pictures, so that cost belongs to that window's first opening.
    std::set<std::string> sheets;
    for (const auto& [sheet, uses] : UiResourceMgr::getInstance()->useCounts())
        sheets.insert(sheet);
    std::ofstream list(run.folder + kSheetList);
    for (const std::string& sheet : sheets)
        list << sheet << '\n';
}

void measureWindows(const Run& run) {
    TimedClient client;
    client.enterWorld();
    std::ifstream list(run.folder + kSheetList);
    for (std::string sheet; std::getline(list, sheet);)
        loadForGood(sheet);
    for (int frame = 0; frame < kFramesAfterLoading; ++frame)
        client.timeFrame(Drawing::Submitted);

    const Opening first = slowestOpening(client);
    const Opening again = slowestOpening(client);
    printRow("window_open_ms", first.milliseconds);
    printRemark(fmt::format("the slowest window: {}, {:.2f} ms; opened again: {}, {:.2f} ms", first.window,
                            first.milliseconds, again.window, again.milliseconds));
}
