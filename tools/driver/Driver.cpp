#include "driver/Driver.h"

#include "controls/Control.h"
#include "driver/Screen.h"
#include "foundation/Random.h"
#include "foundation/time/Clock.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "ui/windows/UiMgr.h"
#include "world/animation/AnimationCache.h"

#include <fmt/format.h>

#include <filesystem>
#include <ranges>
#include <thread>

using engine::Director;
using engine::Renderer;
using engine::TouchPhase;
using std::chrono::steady_clock;

namespace {

/// Drawing is most of a frame's cost. This much of it still takes every screen through the draw code.
constexpr uint64_t kFramesPerDraw = 15;
constexpr int kMeasuredFrames = 120;
/// What never comes to rest, such as a pulsing button, is touched after this long.
constexpr float kLongestSlideSeconds = 1;
// Design points between two frames: at 60 frames a second, anything slower than 6 points a second
// counts as resting.
constexpr float kAtRestDistance = 0.1F;
constexpr unsigned kRandomSeed = 1;

/// Wednesday 12 June 2024, 10:00 local time: activities and daily gifts must not depend on when a run takes place.
std::time_t startOfEveryRun() {
    // Months count from 0 and years from 1900; the -1 lets mktime() find out whether daylight
    // saving applies.
    std::tm moment{.tm_hour = 10, .tm_mday = 12, .tm_mon = 6 - 1, .tm_year = 2024 - 1900, .tm_isdst = -1};
    return std::mktime(&moment);
}

// Searches from the end of the list, so of several equal texts the topmost wins. The whole text
// must match.
std::optional<Vec2> findText(const std::vector<screen::Text>& texts, std::string_view wanted) {
    const auto found = std::ranges::find(texts.rbegin(), texts.rend(), wanted, &screen::Text::text);
    return found == texts.rend() ? std::nullopt : std::optional(found->area.center());
}

std::optional<Vec2> findNode(const std::function<bool(const Node&)>& matches) {
    const std::vector<screen::Sighting> nodes = screen::nodes();
    for (const screen::Sighting& sighting : nodes | std::views::reverse) {
        if (matches(*sighting.node))
            return sighting.area.center();
    }
    return std::nullopt;
}

/// A disabled button would take the touch and do nothing, so it is waited for as one that is not yet in sight.
bool isBoundTo(const Node& node, std::string_view selector) {
    const auto* control = dynamic_cast<const engine::Control*>(&node);
    return control && control->selectorName() == selector && control->isEnabled();
}

} // namespace

// The temporary folder is declared before the session, so it exists when the session receives its
// path and is removed only after the session is gone.
Driver::Driver(const Options& options)
    : session_(options, options.home.empty() ? scratch_.path() : DesktopPlatform::defaultUserFolder()) {
    if (session_.usesStandInServer()) {
        Clock::freeze();
        Clock::setUnixTime(startOfEveryRun());
        seedRandom(kRandomSeed);
    }
}

bool Driver::launch(int width, int height, Where where) {
    if (session_.isLaunched() || !session_.launch(width, height, GlWindow::Mode::Offscreen))
        return fail("the client did not start", where);
    // Set before the first step, because with a real server passTime() measures from it.
    lastFrame_ = steady_clock::now();
    step();
    return true;
}

bool Driver::fail(const std::string& reason, Where where) {
    // The flag is set before the report, so onFailure() runs with the driver already stopped and a
    // failure inside it is not reported again. The constant false lets callers write "return
    // fail(...)".
    if (!std::exchange(failed_, true))
        onFailure(reason, where);
    return false;
}

void Driver::step(float frameSeconds) {
    if (!session_.isLaunched())
        fail("the client has not been launched", Where::current());
    // After a failure neither the clock nor the server moves. The loops that call this must
    // therefore test failed_ themselves, as elapsedSeconds_ no longer grows.
    if (failed_)
        return;
    const float seconds = passTime(frameSeconds);
    elapsedSeconds_ += seconds;
    // While the director is paused, time and messages still pass, so a wait can still run out.
    if (Director::instance().isPaused())
        return;
    Director::instance().advance(seconds);
    if (Director::instance().frameCount() % kFramesPerDraw == 0)
        draw(/*rasterizing=*/false);
}

float Driver::passTime(float frameSeconds) {
    if (session_.usesStandInServer()) {
        // Game time does not wait for the decoding thread, so a frame must: it then shows the same on a loaded machine.
        AnimationCache::getInstance()->finishLoading();
        // The clock moves before the exchange, so messages are handled at the new frame's time.
        Clock::advanceSeconds(frameSeconds);
        server().exchange(frameSeconds);
        return frameSeconds;
    }
    // Holds a quick frame back to 1/60 second. After a frame that took 50 ms this does not sleep,
    // and about 0.05 is returned.
    std::this_thread::sleep_until(lastFrame_ + std::chrono::duration<double>(kFrameSeconds));
    const steady_clock::time_point now = steady_clock::now();
    return std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count();
}

void Driver::draw(bool rasterizing) {
    Renderer::instance().setRasterizing(rasterizing);
    Director::instance().draw();
    // Offscreen, nothing presents the frame: the software GL driver would go on collecting the draws of frame after
    // frame, with the textures that they use, for as long as tens of megabytes allow.
    session_.window().finishDrawing();
}

// Runs whole frames, so it may last up to one frame longer than asked: 0.04 seconds take three
// frames of 1/60. Zero seconds take none.
bool Driver::wait(float seconds) {
    const double end = elapsedSeconds_ + seconds;
    while (!failed_ && elapsedSeconds_ < end)
        step();
    return !failed_;
}

// The condition is tested before the first frame, so one that already holds costs no time, and
// before the deadline, so one that comes true on the last frame still counts. The patience is
// about 1200 frames of 1/60 second.
bool Driver::waitUntil(const std::function<bool()>& done, std::string_view what, Where where) {
    const double deadline = elapsedSeconds_ + kPatienceSeconds;
    while (!failed_ && !done()) {
        if (elapsedSeconds_ >= deadline)
            return fail(fmt::format("gave up waiting for {}; the screen shows: {}", what, fmt::join(texts(), " | ")),
                        where);
        step();
    }
    return !failed_;
}

bool Driver::waitText(std::string_view part, Where where) {
    return waitUntil([&] { return hasText(part); }, fmt::format("the text \"{}\"", part), where);
}

bool Driver::waitTextGone(std::string_view part, Where where) {
    return waitUntil([&] { return !hasText(part); }, fmt::format("the text \"{}\" to go", part), where);
}

void Driver::waitForFade() {
    waitUntil([] { return !Director::instance().isFading(); }, "the fade to end");
}

// The event is handled before the frame, so that frame shows its effect. Before launch the event
// is skipped and step() reports the failure.
void Driver::touch(TouchPhase phase, Vec2 point, int finger) {
    if (isRunning())
        Director::instance().handleTouch(phase, finger, Director::instance().worldToFrame(point));
    step();
}

// The finger is down for one whole frame, because each touch() ends with a step. The point is
// taken as it is, without waiting for anything there to come to rest.
bool Driver::tap(Vec2 point) {
    waitForFade();
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
    return !failed_;
}

bool Driver::doubleTap(Vec2 point) {
    tap(point);
    return tap(point);
}

// Taps what `locate` finds once it has been found on two frames running and has hardly moved
// between them. A button sliding in by 5 points a frame is left alone until it slows below 0.1, or
// until it has been in sight for a second.
bool Driver::tapWhenAtRest(const Locator& locate, std::string_view what, Where where) {
    std::optional<Vec2> point;
    double foundAt = elapsedSeconds_;
    const auto isAtRest = [&] {
        // Swaps in this frame's point and keeps the last one for comparison. A fade counts as out
        // of sight, so the search starts over after it.
        const std::optional<Vec2> before =
            std::exchange(point, Director::instance().isFading() ? std::nullopt : locate());
        if (!point || !before) {
            foundAt = elapsedSeconds_;
            return false;
        }
        return glm::distance(*point, *before) < kAtRestDistance || elapsedSeconds_ - foundAt > kLongestSlideSeconds;
    };
    // The condition holds only with a point found on this very frame, so the dereference is valid
    // and the position is current.
    return waitUntil(isAtRest, what, where) && tap(*point);
}

bool Driver::tap(const Node* node, Where where) {
    if (!node)
        return fail("there is no node to tap", where);
    // Compares addresses and never reads through `node`, so a node that has left the scene is
    // simply not found.
    const auto isTheNode = [&](const Node& candidate) { return &candidate == node; };
    return tapWhenAtRest([&] { return findNode(isTheNode); }, "the node to come into sight", where);
}

bool Driver::tapText(std::string_view text, Where where) {
    const auto locate = [&] {
        const std::optional<Vec2> label = findText(screen::texts(), text);
        // Links are searched only when no label has the text, even if a link is drawn above that
        // label.
        return label ? label : findText(screen::links(), text);
    };
    return tapWhenAtRest(locate, fmt::format("a text equal to \"{}\"", text), where);
}

bool Driver::press(std::string_view selector, Where where) {
    const auto isTheButton = [&](const Node& node) { return isBoundTo(node, selector); };
    return tapWhenAtRest([&] { return findNode(isTheButton); }, fmt::format("an enabled button for {}", selector),
                         where);
}

bool Driver::press(std::string_view selector, int tag, Where where) {
    const auto isTheButton = [&](const Node& node) { return node.tag() == tag && isBoundTo(node, selector); };
    return tapWhenAtRest([&] { return findNode(isTheButton); },
                         fmt::format("an enabled button for {} with the tag {}", selector, tag), where);
}

bool Driver::drag(Vec2 from, Vec2 to, float seconds) {
    waitForFade();
    touch(TouchPhase::Began, from);
    // At least one frame, so a drag of zero seconds still moves once. The default 0.3 seconds give
    // 18 moves, the last of them exactly on `to`.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrameSeconds)));
    for (int frame = 1; frame <= frames; ++frame) {
        // A finger that stays put sends no Moved events; the frames pass all the same, which makes
        // the press long.
        if (from == to)
            step();
        else
            touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    touch(TouchPhase::Ended, to);
    return !failed_;
}

bool Driver::type(std::string_view text, Where where) {
    Director& director = Director::instance();
    if (!waitUntil([&] { return director.textInput().attachedField(); }, "a field to take the keyboard", where))
        return false;
    while (!text.empty()) {
        // Enter and Backspace are keys of their own; the text between them comes at once, as from an input method.
        const std::string_view piece = text.substr(0, std::max<size_t>(text.find_first_of("\n\b"), 1));
        text.remove_prefix(piece.size());
        if (piece == "\b")
            director.handleDeleteBackward();
        else
            director.handleText(piece);
        step();
    }
    return !failed_;
}

bool Driver::back() {
    if (isRunning())
        Director::instance().handleBackKey();
    step();
    return !failed_;
}

bool Driver::openWindow(int tag, Where where) {
    if (isRunning()) {
        // Covers only the opening and ends with this block, before the next frame is stepped.
        const engine::DispatchScope scope;
        if (!UiMgr::getInstance()->openUi(static_cast<eWroldChildTag>(tag)))
            return fail(fmt::format("the window {} did not open", tag), where);
    }
    step();
    return !failed_;
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> found;
    for (screen::Text& text : screen::texts())
        found.push_back(std::move(text.text));
    return found;
}

bool Driver::hasText(std::string_view part) const {
    return std::ranges::any_of(texts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

bool Driver::shot(const std::string& path, Where where) {
    waitForFade();
    if (!isRunning())
        return fail("the client is not running", where);
    // With a real server passTime() does not wait for the decoding thread, so it is done here; the
    // step after it lets the scene take up what was loaded.
    AnimationCache::getInstance()->finishLoading();
    step();
    return saveScreen(path) || fail("cannot write " + path, where);
}

bool Driver::saveScreen(const std::string& path) {
    // Does not look at failed_, so that onFailure() can still save a picture of what went wrong.
    draw(/*rasterizing=*/true);
    std::error_code ignored;
    // An error is ignored because a folder that is really missing makes savePng() fail, and a bare
    // file name has no folder to create.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return Renderer::instance().readPixels().savePng(path);
}

Driver::FrameStats Driver::measureFrames() {
    FrameStats stats;
    for (int frame = 0; frame < kMeasuredFrames && isRunning(); ++frame) {
        // Passed outside the timed part, so neither the sleep nor the server's work counts towards
        // the frame.
        const float seconds = passTime();
        elapsedSeconds_ += seconds;
        // The steady clock keeps running while the game's Clock is frozen.
        const steady_clock::time_point start = steady_clock::now();
        Director::instance().advance(seconds);
        draw(/*rasterizing=*/true);
        const double milliseconds = std::chrono::duration<double, std::milli>(steady_clock::now() - start).count();
        stats.meanMilliseconds += milliseconds / kMeasuredFrames;
        stats.worstMilliseconds = std::max(stats.worstMilliseconds, milliseconds);
    }
    stats.drawCalls = Renderer::instance().stats().drawCalls;
    stats.quads = Renderer::instance().stats().quadsDrawn;
    return stats;
}
