/*
 * Hands each call to the director's touch dispatcher, which holds all the listening state;
 * destroying a delegate takes its pointer out of there.
 */
#include "input/TouchDelegate.h"

#include "scene/Director.h"

namespace engine {

TouchDelegate::~TouchDelegate() {
    stopListeningForTouches();
}

void TouchDelegate::listenForTouches(int priority, TouchMode mode) {
    Director::instance().touchDispatcher().add(this, priority, mode);
}

void TouchDelegate::stopListeningForTouches() {
    Director::instance().touchDispatcher().remove(this);
}

bool TouchDelegate::isListeningForTouches() const {
    return Director::instance().touchDispatcher().contains(this);
}

} // namespace engine
