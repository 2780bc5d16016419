/*
 * Delegates enter and leave one list in the director's dispatcher, and a back key press tells them
 * in turn.
 */
#include "input/KeypadDispatcher.h"

#include "scene/Director.h"

#include <algorithm>

namespace engine {

KeypadDelegate::~KeypadDelegate() {
    stopListeningForBackKey();
}

void KeypadDelegate::listenForBackKey() {
    Director::instance().keypadDispatcher().add(this);
}

void KeypadDelegate::stopListeningForBackKey() {
    Director::instance().keypadDispatcher().remove(this);
}

void KeypadDispatcher::add(KeypadDelegate* delegate) {
    if (std::ranges::count(delegates_, delegate) == 0)
        delegates_.push_back(delegate);
}

void KeypadDispatcher::remove(KeypadDelegate* delegate) {
    std::erase(delegates_, delegate);
}

void KeypadDispatcher::dispatchBackKey() {
    // The copy keeps this walk valid while handlers add or remove delegates; one that an earlier
    // handler removed, perhaps by destroying it, is skipped.
    for (KeypadDelegate* delegate : std::vector(delegates_)) {
        const bool stillListening = std::ranges::count(delegates_, delegate) > 0;
        if (stillListening)
            delegate->onBackKey();
    }
}

} // namespace engine
