/*
 * Drives the client from one thread: events are taken one at a time until the queue is empty, and
 * then one frame is run and shown. Mouse and finger events both end in the director's handleTouch,
 * in pixels and with touch ids that cannot collide. Window events move the client to the
 * background and back, and the director's paused state decides whether the loop polls or sleeps.
 */
#include "desktop/WindowLoop.h"

#include "app/ClientApp.h"
#include "desktop/Session.h"
#include "scene/Director.h"

#include <SDL.h>

using engine::Director;
using engine::TouchPhase;

namespace {

constexpr int kMouseTouchId = 0;
constexpr int kFirstFingerTouchId = 1;
// Keeps the touch id inside an int: the largest is 1 + (2^30 - 1) = 2^30. The smallest is 1, so no
// finger gets the mouse's id.
constexpr uint64_t kFingerIds = 1 << 30;

} // namespace

void WindowLoop::run() {
    using std::chrono::steady_clock;
    Director& director = Director::instance();
    steady_clock::time_point previous = steady_clock::now();
    while (!closed_) {
        SDL_Event event;
        // While paused the loop sleeps until an event comes, so no frames are drawn and the
        // processor rests. Otherwise each event starts the loop again, and a frame runs only when
        // none is waiting.
        if (director.isPaused() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
            handle(event);
            continue;
        }
        const steady_clock::time_point now = steady_clock::now();
        // The exchange stores the new time while it hands out the old one, so time spent on events
        // counts towards the next frame.
        const float seconds = std::chrono::duration<float>(now - std::exchange(previous, now)).count();
        if (session_.usesStandInServer())
            session_.server().pump(seconds);
        // Read anew for each frame, so a resized window needs no event of its own.
        director.setFrameSize(session_.window().pixelSize());
        director.runFrame(seconds);
        session_.window().present();
    }
}

void WindowLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        return;
    case SDL_WINDOWEVENT:
        return handleWindow(event.window);
    case SDL_KEYDOWN:
        return handleKey(event.key);
    case SDL_TEXTINPUT:
        return Director::instance().handleText(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return handleMouseButton(event.button);
    case SDL_MOUSEMOTION:
        // Moving the mouse without the left button held is no touch.
        if (event.motion.state & SDL_BUTTON_LMASK)
            touchWithMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        return;
    case SDL_FINGERDOWN:
        return touchWithFinger(TouchPhase::Began, event.tfinger);
    case SDL_FINGERMOTION:
        return touchWithFinger(TouchPhase::Moved, event.tfinger);
    case SDL_FINGERUP:
        return touchWithFinger(TouchPhase::Ended, event.tfinger);
    default:
        return;
    }
}

void WindowLoop::handleWindow(const SDL_WindowEvent& event) {
    const bool inBackground = Director::instance().isPaused();
    // Focus also comes to a window that was never minimized, so these events count only while the
    // director is paused.
    const bool shownAgain = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
                            event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    if (event.event == SDL_WINDOWEVENT_MINIMIZED && !inBackground)
        ClientApp::instance()->onEnterBackground();
    else if (shownAgain && inBackground)
        ClientApp::instance()->onEnterForeground();
}

void WindowLoop::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_BACKSPACE)
        Director::instance().handleDeleteBackward();
    else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !event.repeat)
        Director::instance().handleText("\n");
    else if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.repeat)
        Director::instance().handleBackKey();
}

void WindowLoop::handleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT)
        return;
    // Should this click focus a field, the input method's candidates appear beside it.
    const SDL_Rect clicked{event.x, event.y, 1, 1};
    SDL_SetTextInputRect(&clicked);
    touchWithMouse(event.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.x, event.y);
}

void WindowLoop::touchWithMouse(TouchPhase phase, int x, int y) {
    // SDL gives the mouse in window units, which differ from pixels on a high-density display.
    Director::instance().handleTouch(phase, kMouseTouchId, Vec2(x, y) * session_.window().pixelsPerUnit());
}

void WindowLoop::touchWithFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // A touch pad reports fingers too, but moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return;
    const int id = kFirstFingerTouchId + static_cast<int>(static_cast<uint64_t>(event.fingerId) % kFingerIds);
    // Finger positions run from 0 to 1 across the window: 0.5 in a window 1280 pixels wide is
    // pixel 640.
    Director::instance().handleTouch(phase, id, Vec2(event.x, event.y) * session_.window().pixelSize().toVec2());
}
