// Runs the game in a window: SDL's events become touches, keys and lifecycle calls.
#pragma once

#include "input/Touch.h"

class Session;
union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

class WindowLoop {
public:
    explicit WindowLoop(Session& session) : session_(session) {}

    /// Draws frames until the window is closed. The game must have been launched.
    void run();

    void handle(const SDL_Event& event);

private:
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void touchWithMouse(engine::TouchPhase phase, int x, int y);
    void touchWithFinger(engine::TouchPhase phase, const SDL_TouchFingerEvent& event);

    Session& session_;
    bool closed_ = false;
};
