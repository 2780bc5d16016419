// An SDL window with a current OpenGL ES 2 context, on the display or offscreen.
#pragma once

#include "core/Geometry.h"

#include <chrono>
#include <memory>

struct SDL_Window;

class GlWindow {
public:
    enum class Mode { OnDisplay, Offscreen };

    /// Null, after one error line, when there is no display or no GL.
    static std::unique_ptr<GlWindow> open(int width, int height, Mode mode);

    explicit GlWindow(Mode mode) : mode_(mode) {}
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    /// Of the drawing surface. On a high-density screen there are several pixels to a unit of the window.
    engine::Size pixelSize() const;
    float pixelsPerUnit() const;

    /// Throws the GL context away and makes a new one current, as a phone does behind the game's back.
    void replaceContext();

    /// Waits until the graphics driver has drawn all that it was given.
    void finishDrawing() const;
    /// Shows the finished frame and waits until it is time for the next.
    void present();

private:
    std::chrono::nanoseconds chooseFramePeriod() const;

    Mode mode_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::chrono::nanoseconds shortestFrame_{};
    std::chrono::steady_clock::time_point nextFrame_;
};
