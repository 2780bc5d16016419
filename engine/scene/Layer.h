// A node of the size of the screen that can take touches.
#pragma once

#include "input/TouchDelegate.h"
#include "scene/Node.h"

namespace engine {

/// There are two ways to get touches. enableTouch() and setTouchEnabled() listen whenever the layer is in the running
/// scene. listenForTouches() starts at once, in a scene or not. Leaving the scene ends both.
class Layer : public Node, public TouchDelegate {
public:
    static Ref<Layer> create() { return make<Layer>(); }

    Layer();

    /// Sets the priority and the mode and switches touches on.
    void enableTouch(int priority, TouchMode mode = TouchMode::Swallowing);

    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool enabled);

    /// Lower priorities are asked first. It can be set at any time.
    int touchPriority() const { return touchPriority_; }
    virtual void setTouchPriority(int priority);

    TouchMode touchMode() const { return touchMode_; }
    void setTouchMode(TouchMode mode);

    void listenForTouches(int priority, TouchMode mode = TouchMode::Swallowing) override;

    void onEnter() override;
    void onExit() override;

private:
    bool touchEnabled_ = false;
    int touchPriority_ = 0;
    TouchMode touchMode_ = TouchMode::Swallowing;
};

} // namespace engine
