/*
 * Drives the game frame by frame: time goes to the actions, then the timers, then the fade, and
 * after these a requested scene takes over and the result is drawn. Requests wait in nextScene_,
 * so a callback can ask for a change while the running scene is still in use. Touches arrive in
 * frame pixels and go on to the dispatcher in world points.
 */
#include "scene/Director.h"

#include "core/Log.h"
#include "render/Renderer.h"
#include "scene/SceneFade.h"

namespace engine {

Director::Director() = default;
Director::~Director() = default;

float Director::pixelsPerPoint() const {
    const Size design = designSize();
    // The smaller ratio fits the whole design area: an 800x480 frame with a 400x320 design gives
    // min(2, 1.5) = 1.5. Zero sizes lead to zero, infinity or NaN, which the next line turns into
    // 1 so that frameToWorld() can divide by it.
    const float scale = std::min(frameSize_.width / design.width, frameSize_.height / design.height);
    return scale > 0 && std::isfinite(scale) ? scale : 1;
}

Vec2 Director::frameToWorld(Vec2 pixel) const {
    const Vec2 fromMiddle = (pixel - frameSize_.center()) / pixelsPerPoint();
    return designSize().center() + Vec2(fromMiddle.x, -fromMiddle.y);
}

Vec2 Director::worldToFrame(Vec2 point) const {
    const Vec2 fromMiddle = (point - designSize().center()) * pixelsPerPoint();
    return frameSize_.center() + Vec2(fromMiddle.x, -fromMiddle.y);
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (!ensure(scene))
        return;
    nextScene_ = scene;
    nextFadeSeconds_ = fadeSeconds;
}

void Director::changeScene() {
    // Emptied before onEnter() runs, so that a replaceScene() called there stays queued for the
    // next frame.
    const Ref<Scene> incoming = std::exchange(nextScene_, nullptr);
    if (incoming == runningScene_)
        return;
    fade_.reset();
    if (nextFadeSeconds_ > 0)
        fade_ = std::make_unique<SceneFade>(runningScene_, nextFadeSeconds_);
    else
        retireScene(runningScene_);
    runningScene_ = incoming;
    incoming->onEnter();
}

void Director::runFrame(float seconds) {
    if (paused_)
        return;
    // Each of the two is a dispatch of its own, so that what the update let go (a scene that was replaced, with its
    // textures) has gone before the next scene's first frame is drawn.
    advance(seconds);
    draw();
}

void Director::advance(float seconds) {
    const DispatchScope scope;
    // The exchange comes first, so the flag is cleared whatever the time is. The negated test also
    // turns NaN into 0.
    if (std::exchange(justResumed_, false) || !(seconds > 0))
        seconds = 0;
    ++frameCount_;
    actionRunner_.update(seconds);
    scheduler_.update(seconds);
    if (fade_) {
        fade_->advance(seconds);
        if (fade_->isDone())
            fade_.reset();
    }
    if (nextScene_)
        changeScene();
}

void Director::draw() {
    const DispatchScope scope;
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame(frameSize_, designSize());
    // A fade is made only in changeScene(), which then sets a non-null running scene, so the
    // dereference holds.
    if (fade_)
        fade_->draw(*runningScene_);
    else if (runningScene_)
        runningScene_->visit();
    renderer.endFrame();
}

void Director::pause() {
    const DispatchScope scope;
    paused_ = true;
    touchDispatcher_.cancelAllTouches();
    // The context may be lost while the game is away.
    Renderer::instance().keepDrawnPictures();
}

void Director::resume() {
    if (std::exchange(paused_, false))
        justResumed_ = true;
}

void Director::shutDown() {
    const DispatchScope scope;
    fade_.reset();
    retireScene(runningScene_);
    runningScene_.reset();
    nextScene_.reset();
}

void Director::handleTouches(TouchPhase phase, std::span<const TouchPoint> pixels) {
    // Only new touches are refused. Moves and ends still pass, so a touch begun before the fade
    // can finish.
    if (phase == TouchPhase::Began && (paused_ || fade_))
        return;
    std::vector<TouchPoint> points;
    for (const TouchPoint& pixel : pixels)
        points.push_back({pixel.id, frameToWorld(pixel.position)});
    touchDispatcher_.dispatch(phase, points);
}

void Director::handleTouch(TouchPhase phase, int id, Vec2 pixel) {
    const TouchPoint point{id, pixel};
    handleTouches(phase, {&point, 1});
}

void Director::handleBackKey() {
    const DispatchScope scope;
    keypadDispatcher_.dispatchBackKey();
}

void Director::handleText(std::string_view text) {
    const DispatchScope scope;
    textInput_.insertText(text);
}

void Director::handleDeleteBackward() {
    const DispatchScope scope;
    textInput_.deleteBackward();
}

} // namespace engine
