/*
 * Feeds hand-made SDL events to the window loop and compares what a layer in the running scene and
 * the log of Java calls received. The other tests look at the desktop platform itself: what it
 * prints of a call, where it keeps its secret, and when it renews its copy of the sample pack. The
 * last of them launches no game and works in a temporary folder, but it reads build/brworld.opk by
 * a relative path, so the pack must be built and the tests started beside the build folder.
 */
#include "desktop/WindowLoop.h"
#include "journeys/Journey.h"
#include "platform/FileUtils.h"
#include "platform/TemporaryFolder.h"
#include "scene/Director.h"
#include "scene/Layer.h"

#include <SDL.h>

#include <filesystem>

using engine::Director;
using testing::ElementsAre;

using DesktopJourney = Journey;

namespace {

// Touches, text and deletions go into one list, so a test checks their order across all kinds of
// input.
class InputRecorder : public engine::Layer, public engine::TextInputDelegate {
public:
    // Returning true claims the touch; a layer that declines it is not sent the moves and the end
    // that follow.
    bool ccTouchBegan(const engine::Touch& touch) override {
        note("down", touch);
        return true;
    }
    void ccTouchMoved(const engine::Touch& touch) override { note("move", touch); }
    void ccTouchEnded(const engine::Touch& touch) override { note("up", touch); }
    void insertText(std::string_view text) override { events.emplace_back(text); }
    void deleteBackward() override { events.emplace_back("delete"); }
    std::string getContentText() const override { return {}; }

    std::vector<std::string> events;

private:
    void note(std::string_view what, const engine::Touch& touch) {
        events.push_back(fmt::format("{} #{} {:.0f} {:.0f}", what, touch.id, touch.location.x, touch.location.y));
    }
};

SDL_Event key(SDL_Keycode code) {
    return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}};
}

SDL_Event windowEvent(uint8_t what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

} // namespace

TEST_F(DesktopJourney, MouseFingersAndKeysReachTheGame) {
    launch(1600, 960);
    const Ref<InputRecorder> recorder = make<InputRecorder>();
    recorder->enableTouch(0);
    // Makes the recorder the receiver of typed text and of the backspace key.
    recorder->attachWithIME();
    Director::instance().runningScene()->addChild(recorder);

    // The first two events, a movement with no button held and a press of the right button, must
    // leave no trace in the record.
    const SDL_Event events[] = {
        {.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 10}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 200, .y = 160}},
        {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 4, .x = 0.5F, .y = 0.25F}},
        {.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 400, .y = 160}},
        {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 400, .y = 160}},
        {.text = {.type = SDL_TEXTINPUT, .text = "你好"}},
        key(SDLK_BACKSPACE),
        key(SDLK_RETURN),
        key(SDLK_ESCAPE),
        windowEvent(SDL_WINDOWEVENT_MINIMIZED),
    };
    WindowLoop loop(session());
    for (const SDL_Event& event : events)
        loop.handle(event);

    // The window is twice the game's 800 by 480, and the game counts y from the bottom: the mouse
    // at (200, 160) becomes (100, 480 - 80 = 400). The finger's place is a fraction: 0.5 * 800 =
    // 400 and 480 - 0.25 * 480 = 360. The mouse is touch 0, so finger 4 becomes touch 5.
    EXPECT_THAT(recorder->events, ElementsAre("down #0 100 400", "down #5 400 360", "move #0 200 400", "up #0 200 400",
                                              "你好", "delete", "\n"));
    EXPECT_THAT(javaCalls, ElementsAre("backKeyPressed"));
    EXPECT_TRUE(Director::instance().isPaused());
    loop.handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(Director::instance().isPaused());
}

TEST_F(DesktopJourney, NoPartOfAPasswordIsPrinted) {
    // The password has an underscore of its own. All that follows the second underscore is masked,
    // since a cut at the last one would print "open".
    java().call({"", "loginAcountJniRilku", "", {"2_hero_open_sesame"}});
    java().call({"", "pay2", "", {"6", 7}});
    EXPECT_THAT(javaCalls, ElementsAre("loginAcountJniRilku 2_hero_***", "pay2 6 7"));
}

TEST_F(DesktopJourney, TheSecretIsStableAndKeptPrivatelyOutsideTheWritableFolder) {
    const Bytes secret = platform().installationSecret();
    EXPECT_EQ(secret.size(), 32U);
    EXPECT_EQ(platform().installationSecret(), secret);
    const std::string file = engine::siblingPath(platform().writableFolder(), "../secret");
    EXPECT_EQ(engine::readFile(file), secret);
    // Equality rather than a test of single bits: the owner may read and write, and group and
    // others have no rights at all.
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
}

TEST(DesktopHome, TakesTheSamplePackAndKeepsItCurrentButLeavesAPackOfItsOwn) {
    namespace fs = std::filesystem;
    const engine::TemporaryFolder user;
    const std::string home = user.path() + "home/";
    // A missing pack reads as empty text.
    const auto packText = [&] {
        return std::string(engine::asText(engine::readFile(home + "brworld.opk").value_or(Bytes())));
    };
    // Each call builds a new platform object, as a new run of the program would, so only the files
    // in the home carry over.
    const auto prepareHome = [&] { return DesktopPlatform(Options{.home = home}, user.path()).prepareHome(); };
    const std::string sample(engine::asText(engine::readFile("build/brworld.opk").value_or(Bytes())));
    // Without this, a missing sample and a missing copy would both read as empty and compare
    // equal.
    ASSERT_FALSE(sample.empty());

    ASSERT_TRUE(prepareHome());
    EXPECT_TRUE(packText() == sample);

    // The copy that an earlier run made of an earlier sample pack.
    ASSERT_TRUE(engine::replaceFile(home + "brworld.opk", engine::asBytes("older")));
    // The stamp holds the copy's time of writing and its size, as "time size". While it matches
    // the pack in the home, that pack counts as an untouched copy and may be replaced.
    const std::string earlierStamp =
        fmt::format("{} {}", fs::last_write_time(home + "brworld.opk").time_since_epoch().count(),
                    fs::file_size(home + "brworld.opk"));
    ASSERT_TRUE(engine::replaceFile(home + "sample-pack.stamp", engine::asBytes(earlierStamp)));
    ASSERT_TRUE(prepareHome());
    EXPECT_TRUE(packText() == sample);

    // The stamp is not rewritten this time, so it no longer describes the pack, which therefore
    // counts as the user's own and stays.
    ASSERT_TRUE(engine::replaceFile(home + "brworld.opk", engine::asBytes("mine")));
    ASSERT_TRUE(prepareHome());
    EXPECT_EQ(packText(), "mine");
}
