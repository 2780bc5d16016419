// Runs the frames: keeps the current scene, advances time, draws, and passes the host's input on.
#pragma once

#include "actions/ActionRunner.h"
#include "core/Singleton.h"
#include "input/KeypadDispatcher.h"
#include "input/TextInput.h"
#include "input/TouchDispatcher.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

namespace engine {

class SceneFade;

class Director {
public:
    static Director& instance() { return singleton<Director>(); }

    Director();
    ~Director();

    // The screen. The whole design area is shown, centred and as large as the frame allows.

    /// The drawing surface, in pixels.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size pixels) { frameSize_ = pixels; }

    /// The size of world space, in points. Until it is set it is the frame size.
    Size designSize() const { return designSize_ == Size() ? frameSize_ : designSize_; }
    void setDesignSize(Size points) { designSize_ = points; }

    float pixelsPerPoint() const;
    /// Frame pixels count from the top left, world points from the bottom left.
    Vec2 frameToWorld(Vec2 pixel) const;
    Vec2 worldToFrame(Vec2 point) const;

    // Scenes.

    Scene* runningScene() const { return runningScene_; }
    /// Makes `scene` the running one at the next frame; also for the first scene. With `fadeSeconds` the old scene
    /// stays on screen while it darkens for half that time and the new one then brightens; no touch begins meanwhile.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    bool isFading() const { return fade_ != nullptr; }

    // The frame loop, which the host drives.

    /// One frame: advance(), then draw(). It does nothing while paused.
    void runFrame(float seconds);
    /// Advances actions, updates and timers and changes the scene. It needs no GL context.
    void advance(float seconds);
    void draw();

    /// Stops the frame loop and cancels the touches in progress, and reads back what was drawn into textures, since the
    /// context may be lost in the background. The first frame after resume() takes no time.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    /// How many frames have been advanced.
    uint64_t frameCount() const { return frameCount_; }

    /// Takes the scene down, before the host destroys the GL context.
    void shutDown();

    // Input from the host. Positions are frame pixels.

    void handleTouches(TouchPhase phase, std::span<const TouchPoint> pixels);
    void handleTouch(TouchPhase phase, int id, Vec2 pixel);
    void handleBackKey();
    /// UTF-8; the Enter key is "\n".
    void handleText(std::string_view text);
    void handleDeleteBackward();

    Scheduler& scheduler() { return scheduler_; }
    ActionRunner& actionRunner() { return actionRunner_; }
    TouchDispatcher& touchDispatcher() { return touchDispatcher_; }
    KeypadDispatcher& keypadDispatcher() { return keypadDispatcher_; }
    TextInputDispatcher& textInput() { return textInput_; }

private:
    void changeScene();

    Size frameSize_{800, 480};
    Size designSize_;
    Ref<Scene> runningScene_;
    Ref<Scene> nextScene_;
    float nextFadeSeconds_ = 0;
    std::unique_ptr<SceneFade> fade_;
    bool paused_ = false;
    bool justResumed_ = false;
    uint64_t frameCount_ = 0;

    Scheduler scheduler_;
    ActionRunner actionRunner_;
    TouchDispatcher touchDispatcher_;
    KeypadDispatcher keypadDispatcher_;
    TextInputDispatcher textInput_;
};

/// The size of the screen in world points.
inline Size screenSize() {
    return Director::instance().designSize();
}

} // namespace engine
