/*
 * Drives the engine's shared director, renderer and caches for one test. The constructor sets the
 * screen and an empty scene; the test then moves time and sends touches through the director, with
 * world points turned into frame points on the way. render() makes the GL context if there is none
 * and keeps the pixels that colorAt() reads, so colorAt() tells of the last render() and not of
 * changes since.
 */
#include "engine/support/EngineTest.h"

#include "platform/FileUtils.h"
#include "render/Renderer.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"

using namespace engine;

void engine::PrintTo(ColorRGBA color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

void engine::PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", color.r, color.g, color.b);
}

namespace {

MATCHER_P2(IsNearColor, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <=
           tolerance;
}

} // namespace

testing::Matcher<Color> IsColor(Color expected, int tolerance) {
    return IsNearColor(expected, tolerance);
}

EngineTest::EngineTest() {
    setScreen({800, 480}, {800, 480});
    director().replaceScene(make<Scene>());
    step(0);
}

EngineTest::~EngineTest() {
    // The GL context is a member, so it outlives this body and still stands while the scene and
    // caches go. Errors are checked last, so that those logged on the way down count too.
    director().shutDown();
    SpriteFrameCache::instance().clear();
    TextureCache::instance().clear();
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

void EngineTest::setScreen(Size framePixels, Size designPoints) {
    director().setFrameSize(framePixels);
    director().setDesignSize(designPoints);
    // A context keeps the size it was made with, so a live one is replaced.
    if (context_)
        loseGlContext();
}

void EngineTest::step(float seconds) {
    director().advance(seconds);
}

void EngineTest::runFor(float seconds) {
    // Rounding keeps float error from losing a frame: 0.5 seconds is 30 steps.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames)
        step();
}

void EngineTest::touchDown(Vec2 point, int id) {
    director().handleTouch(TouchPhase::Began, id, director().worldToFrame(point));
}

void EngineTest::touchMove(Vec2 point, int id) {
    director().handleTouch(TouchPhase::Moved, id, director().worldToFrame(point));
}

void EngineTest::touchUp(Vec2 point, int id) {
    director().handleTouch(TouchPhase::Ended, id, director().worldToFrame(point));
}

void EngineTest::tap(Vec2 point) {
    touchDown(point);
    touchUp(point);
}

void EngineTest::drag(Vec2 from, Vec2 to) {
    constexpr float kMoves = 4;
    touchDown(from);
    for (float move = 1; move <= kMoves; ++move) {
        touchMove(from + (to - from) * (move / kMoves));
        step();
    }
    touchUp(to);
}

void EngineTest::requireGl() {
    if (!context_)
        loseGlContext();
}

void EngineTest::loseGlContext() {
    context_.emplace(director().frameSize());
    Renderer::instance().restoreContext();
}

const Image& EngineTest::render() {
    requireGl();
    director().draw();
    frame_ = Renderer::instance().readPixels();
    return frame_;
}

Color EngineTest::colorAt(Vec2 point) const {
    const Vec2 pixel = director().worldToFrame(point);
    const int x = static_cast<int>(std::floor(pixel.x));
    // A point on the edge between two rows belongs to the upper one: frame y 460 gives row 459, as
    // 459.5 does.
    const int y = static_cast<int>(std::ceil(pixel.y)) - 1;
    if (x < 0 || x >= frame_.width() || y < 0 || y >= frame_.height()) {
        ADD_FAILURE() << "no rendered pixel at " << point.x << ", " << point.y;
        return {};
    }
    return frame_.pixel(x, y).rgb();
}

void EngineTest::addImage(const std::string& name, const Image& image) {
    const std::string scratch = platform.addWritable("scratch.png", "");
    ASSERT_TRUE(image.savePng(scratch));
    platform.addAsset(name, readFile(scratch).value());
}

std::vector<std::string> EngineTest::takeErrors() {
    const std::vector<std::string> errors = log_.errors();
    // The exchange yields the old count and stores the new one: with 3 taken and 5 logged, the
    // last 2 are returned.
    return {errors.begin() + std::exchange(errorsTaken_, errors.size()), errors.end()};
}
