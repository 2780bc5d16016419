#include "desktop/GlWindow.h"

#include "core/Log.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr auto kTitle = "Qivo";
constexpr int kFallbackRate = 60;
/// SDL's display drivers without Wayland, in SDL's own order.
constexpr auto kDriversWithoutWayland = "x11,KMSDRM";

bool isAbsolutePath(const char* path) {
    return path && path[0] == '/';
}

/// Without a runtime folder Wayland cannot be reached, and its library would print a line of its own before ours.
bool waylandIsOutOfReach() {
    return !isAbsolutePath(std::getenv("XDG_RUNTIME_DIR")) && !isAbsolutePath(std::getenv("WAYLAND_DISPLAY"));
}

void setHints(GlWindow::Mode mode) {
    if (mode == GlWindow::Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && waylandIsOutOfReach()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, kDriversWithoutWayland);
    }
    // Mouse and fingers are passed on separately, so neither may echo the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// Without a display SDL settles for a driver that shows nothing, which is wanted only when it was asked for.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

} // namespace

std::unique_ptr<GlWindow> GlWindow::open(int width, int height, Mode mode) {
    setHints(mode);
    auto result = std::make_unique<GlWindow>(mode);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || fellBackToNoDisplay()) {
        engine::logError("there is no display to open a window on (--script runs without one)");
        return nullptr;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, CHAR_BIT);
    // Offscreen the driver stays loaded to the end, or a leak check would report its caches.
    if (mode == Mode::Offscreen)
        SDL_GL_LoadLibrary(nullptr);
    result->window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    result->context_ = result->window_ ? SDL_GL_CreateContext(result->window_) : nullptr;
    if (!result->context_) {
        engine::logError("OpenGL ES 2 is not available: {}", SDL_GetError());
        return nullptr;
    }
    result->shortestFrame_ = result->chooseFramePeriod();
    SDL_StopTextInput();
    return result;
}

GlWindow::~GlWindow() {
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (mode_ == Mode::OnDisplay)
        SDL_Quit();
}

/// Some drivers accept vsync and then do not wait, so there is a cap even with it, a little above the display's rate.
std::chrono::nanoseconds GlWindow::chooseFramePeriod() const {
    SDL_DisplayMode display{};
    const bool vsync = SDL_GL_SetSwapInterval(1) == 0 &&
                       SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &display) == 0 &&
                       display.refresh_rate > 0;
    return std::chrono::nanoseconds(1s) / (vsync ? display.refresh_rate + 2 : kFallbackRate);
}

engine::Size GlWindow::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

float GlWindow::pixelsPerUnit() const {
    int width = 0;
    SDL_GetWindowSize(window_, &width, nullptr);
    return pixelSize().width / static_cast<float>(std::max(width, 1));
}

void GlWindow::replaceContext() {
    SDL_GL_DeleteContext(context_);
    context_ = SDL_GL_CreateContext(window_);
}

void GlWindow::finishDrawing() const {
    glFinish();
}

void GlWindow::present() {
    SDL_GL_SwapWindow(window_);
    nextFrame_ = std::max(nextFrame_ + shortestFrame_, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame_);
}
