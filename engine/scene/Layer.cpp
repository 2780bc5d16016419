/*
 * Keeps a touch setting that outlasts a stay in the scene: the flag, priority and mode are stored
 * here, and the registration made through TouchDelegate is renewed from them on entering and on
 * each change while listening.
 */
#include "scene/Layer.h"

#include "scene/Director.h"

namespace engine {

Layer::Layer() {
    setAnchor(kAnchorCenter);
    setIgnoresAnchorForPosition(true);
    Node::setContentSize(screenSize());
}

void Layer::enableTouch(int priority, TouchMode mode) {
    // Stored before switching on, since setTouchEnabled() registers with the stored mode and
    // priority.
    touchMode_ = mode;
    setTouchPriority(priority);
    setTouchEnabled(true);
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled)
        stopListeningForTouches();
    else if (isRunning() && !isListeningForTouches())
        listenForTouches(touchPriority_, touchMode_);
}

void Layer::setTouchPriority(int priority) {
    touchPriority_ = priority;
    if (isListeningForTouches())
        listenForTouches(touchPriority_, touchMode_);
}

void Layer::setTouchMode(TouchMode mode) {
    touchMode_ = mode;
    if (isListeningForTouches())
        listenForTouches(touchPriority_, touchMode_);
}

void Layer::listenForTouches(int priority, TouchMode mode) {
    touchPriority_ = priority;
    touchMode_ = mode;
    TouchDelegate::listenForTouches(priority, mode);
}

void Layer::onEnter() {
    // Before the children enter, so that at equal priority they are asked first.
    if (touchEnabled_)
        listenForTouches(touchPriority_, touchMode_);
    Node::onEnter();
}

void Layer::onExit() {
    // touchEnabled_ stays as it is, so entering again resumes listening; without that flag, a
    // direct listenForTouches() must be repeated.
    stopListeningForTouches();
    Node::onExit();
}

} // namespace engine
