// The fixture for anything that lives in a scene: files, a running scene, frames, touches and the pixels drawn.
#pragma once

#include "engine/support/OffscreenContext.h"
#include "render/Image.h"
#include "scene/Director.h"
#include "support/LogCapture.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace engine {

void PrintTo(ColorRGBA color, std::ostream* out);
void PrintTo(Color color, std::ostream* out);

} // namespace engine

/// Matches a Color whose channels are all within `tolerance` of the expected ones.
testing::Matcher<engine::Color> IsColor(engine::Color expected, int tolerance = 2);

/// The screen is 800 x 480 at one pixel a point. The GL context is made when first needed, so a test that never draws
/// does not pay for it. An error line that the test has not taken with takeErrors() fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.0F / 60;

    EngineTest();
    ~EngineTest() override;

    static engine::Director& director() { return engine::Director::instance(); }
    static engine::Scene& scene() { return *director().runningScene(); }

    /// Adds a node to the running scene and returns it.
    template <class T>
    T* show(engine::Ref<T> node, engine::Vec2 position) {
        node->setPosition(position);
        return show(node);
    }
    template <class T>
    T* show(engine::Ref<T> node) {
        scene().addChild(node);
        return node;
    }

    void setScreen(engine::Size framePixels, engine::Size designPoints);

    /// Advances time without drawing: by one frame, or by as many sixtieths of a second as it takes.
    void step(float seconds = kFrameSeconds);
    void runFor(float seconds);

    /// Positions are world points.
    void touchDown(engine::Vec2 point, int id = 0);
    void touchMove(engine::Vec2 point, int id = 0);
    void touchUp(engine::Vec2 point, int id = 0);
    void tap(engine::Vec2 point);
    /// Moves there in a few frames and lets go.
    void drag(engine::Vec2 from, engine::Vec2 to);

    /// For what needs GL outside a frame: building shaders and drawing into textures.
    void requireGl();
    /// Replaces the context with a new one and tells the renderer.
    void loseGlContext();

    /// Draws a frame and returns its pixels, top row first.
    const engine::Image& render();
    /// The colour of the latest render() in the pixel that holds a world point.
    engine::Color colorAt(engine::Vec2 point) const;

    /// Puts an image into the package as a PNG.
    void addImage(const std::string& name, const engine::Image& image);

    /// The error lines since the previous call.
    std::vector<std::string> takeErrors();

    TestPlatform platform;

private:
    LogCapture log_;
    size_t errorsTaken_ = 0;
    std::optional<OffscreenContext> context_;
    engine::Image frame_;
};
